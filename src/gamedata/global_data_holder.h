/// Who is signed in.
#pragma once

#include <string>

#include "engine/run_state.h"

namespace quorvane {

struct GlobalDataHolder {
    /// Names the player's record folder and goes with every upload. Empty before sign-in.
    std::string UserId;

    static GlobalDataHolder& GetInstance() { return RunState<GlobalDataHolder>(); }
};

}  // namespace quorvane
