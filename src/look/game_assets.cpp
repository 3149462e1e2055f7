/*
 * Turns asset keys into SVG text and file paths. Svg splits a key at its first slash: figures and
 * portraits come from figures_, "ui" pictures are read from the source folder, and other families
 * go to icons_ with the key whole.
 */
#include "look/game_assets.h"

#include <stdexcept>

#include "engine/files.h"
#include "settings.h"

namespace quorvane {
namespace {

std::filesystem::path Existing(std::string_view folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the asset folder " + std::string(folder) + " is missing");
    return folder;
}

}  // namespace

// Members are built in their declared order, so sources_ and built_ must stay declared ahead of
// figures_ and icons_, which are built from them.
GameAssets::GameAssets()
    : sources_(Existing(settings::kAssets)),
      built_(Existing(settings::kBuiltAssets)),
      figures_(sources_ / "figures"),
      icons_(sources_, built_) {}

std::string GameAssets::Svg(Sprite sprite) const {
    const std::size_t slash = sprite.key.find('/');
    const std::string_view family = sprite.key.substr(0, slash);
    const std::string_view name = sprite.key.substr(slash + 1);
    if (family == "figure") return figures_.Frame(name, sprite.frame);
    if (family == "portrait") return figures_.Portrait(name);
    if (family != "ui") return icons_.Compose(sprite.key);

    // A closing "#" stands for the frame's number, counted from 1.
    std::string file(sprite.key);
    // Frame 0 of "ui/x#" reads "ui/x1.svg".
    if (file.ends_with('#')) file.replace(file.size() - 1, 1, std::to_string(sprite.frame + 1));
    return ReadFile(sources_ / (file + ".svg"));
}

std::filesystem::path GameAssets::File(AudioClip clip) const { return built_ / clip.key; }

std::filesystem::path GameAssets::File(Font font) const {
    return font == Font::Text ? settings::kTextFont : settings::kNumberFont;
}

}  // namespace quorvane
