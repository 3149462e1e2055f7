/// Composes the pictures of every unit kind, as SVG text, from the pieces described in
/// assets/figures/FORMAT.md.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

/// Reads each file on first need, and may be called from several threads. An unknown kind, a frame that the
/// kind does not have or an unreadable file throws std::runtime_error.
class FigureKit {
public:
    static constexpr int kFigureFrames = 128;
    static constexpr int kTotemFrames = 8;

    explicit FigureKit(std::filesystem::path folder);
    ~FigureKit();

    /// One animation frame. Its width and height are screen units; its viewBox has (0, 0) between the feet.
    std::string Frame(std::string_view kind, int index) const;

    /// The head and shoulders, square, on a transparent background.
    std::string Portrait(std::string_view kind) const;

private:
    class Files;
    class Composer;

    std::unique_ptr<Files> files_;
};

}  // namespace quorvane
