/// The game's asset store: files, composed icons and composed figures, by the first word of the key.
#pragma once

#include <filesystem>

#include "engine/asset_store.h"
#include "look/figure_kit.h"
#include "look/icon_composer.h"

namespace quorvane {

class GameAssets final : public AssetStore {
public:
    /// Throws when a folder of assets is missing.
    GameAssets();

    [[nodiscard]] std::string Svg(Sprite sprite) const override;
    [[nodiscard]] std::filesystem::path File(AudioClip clip) const override;
    [[nodiscard]] std::filesystem::path File(Font font) const override;

private:
    std::filesystem::path sources_;
    std::filesystem::path built_;
    FigureKit figures_;
    IconComposer icons_;
};

}  // namespace quorvane
