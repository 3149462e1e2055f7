/// Puts the game together.
#pragma once

namespace quorvane {

/// Adds every screen and service to the current scene, from the bottom of the picture to its top.
void AssembleScene();

}  // namespace quorvane
