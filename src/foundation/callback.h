/// The game's one callable type: listeners, and the completions of tweens and dialogs. Empty means none.
#pragma once

#include <functional>

namespace quorvane {

template <class... Args>
using CallBack = std::function<void(Args...)>;

}  // namespace quorvane
