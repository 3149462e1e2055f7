/// A picture in memory that scenes can be drawn into without a display.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/desktop/pace.h"
#include "engine/desktop/typesetter.h"
#include "engine/scene/draw_list.h"

namespace quorvane {

class Offscreen {
public:
    Offscreen(int width, int height, const AssetStore& assets, Typesetter& typesetter);
    ~Offscreen();

    void Paint(const DrawList& list, Vec2 screen, Pace pace);
    void Prefetch(Sprite sprite, float scale, Vec2 screen);
    /// Rows count from the top.
    [[nodiscard]] Color Pixel(int x, int y) const;
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Target;

    std::unique_ptr<Target> target_;
};

}  // namespace quorvane
