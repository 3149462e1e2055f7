/// Short ways to tell or ask the player something.
#pragma once

#include <string>

#include "engine/assets.h"
#include "foundation/callback.h"
#include "foundation/enums.h"

namespace quorvane {

void ShowTip(std::string text);
void PlaySound(AudioClip clip);
void PlayMusic(MusicType type);

/// Asks a question with Confirm and Cancel.
void Confirm(std::string question, CallBack<> onConfirm);
/// Shows a notice with a single Continue.
void Inform(std::string notice, CallBack<> onContinue = {});
/// Withdraws the open question or notice, if any, without running its callback.
void DismissQuestion();

}  // namespace quorvane
