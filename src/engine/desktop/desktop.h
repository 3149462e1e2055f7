/// Runs a scene in a window.
#pragma once

#include <functional>
#include <string>

#include "engine/asset_store.h"

namespace quorvane {

struct DesktopOptions {
    std::string name;  ///< The window's title, and the name of the data folder.
    Sprite icon;
};

/// Opens the window, has `assemble` build the scene, and runs it until the player closes the window.
/// Throws when there is no display.
void RunOnDesktop(const DesktopOptions& options, const AssetStore& assets,
                  const std::function<void()>& assemble);

}  // namespace quorvane
