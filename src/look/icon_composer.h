/// Composes skill, buff and button icons as SVG: a glyph, coloured by its school, in one of the frames.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace quorvane {

/// Driven by the tables in assets/icons, which it reads on first use. Safe to call from several threads.
class IconComposer {
public:
    /// `builtAssets` is the folder in which the build leaves the glyph outlines.
    IconComposer(std::filesystem::path assets, std::filesystem::path builtAssets);
    ~IconComposer();

    /// The SVG text, 64 by 64, of a key such as "skill/Active_IceArrow", "buff/Burn" or "glyph/close".
    /// Throws std::runtime_error for an unknown key or an unreadable source.
    std::string Compose(std::string_view key) const;

private:
    struct Tables;

    const Tables& LoadedTables() const;

    std::filesystem::path assets_;
    std::filesystem::path builtAssets_;
    mutable std::mutex loading_;
    mutable std::unique_ptr<const Tables> tables_;
};

}  // namespace quorvane
