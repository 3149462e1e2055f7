#include "app/assemble.h"

#include "battle/battle_screen.h"
#include "engine/scene/scene.h"
#include "foundation/sound_players.h"
#include "look/shared_screens.h"

namespace quorvane {

void AssembleScene() {
    Node& root = Scene::Current().Root();
    root.Attach<MusicPlayerController>();
    root.Attach<SoundEffectController>();

    AddBackdrop(root);
    AddBattleScreen(root);
    AddConfirmPanel(root);
    AddTipPanel(root);
}

}  // namespace quorvane
