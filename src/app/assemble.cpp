/*
 * Fills the scene's root in one pass, and the order of the calls decides what covers what: the
 * confirm panel lies over the screens and panels added before it, and the tips come after the
 * adverts so that nothing added here hides them.
 */
#include "app/assemble.h"

#include "battle/battle_screen.h"
#include "camp/camp_screen.h"
#include "engine/scene/scene.h"
#include "foundation/logger_controller.h"
#include "foundation/sound_players.h"
#include "journey/journey_screen.h"
#include "journey/settlement/settlement_panels.h"
#include "journey/team/team_panels.h"
#include "look/shared_screens.h"
#include "platform/local/local_platform.h"
#include "platform/store_init_controller.h"
#include "settings.h"

namespace quorvane {

void AssembleScene() {
    Node& root = Scene::Current().Root();
    root.Attach<LoggerController>(settings::kDevelopment);
    root.Attach<MusicPlayerController>();
    root.Attach<SoundEffectController>();

    AddBackdrop(root);
    AddCampScreen(root);
    AddJourneyScreen(root);
    AddBattleScreen(root);
    AddSkillEnhancementPanel(root);
    AddRuneDetailPanel(root);
    AddJourneyResultPanel(root);
    AddConfirmPanel(root);
    UseLocalPlatform(root.Add("Adverts", Fill()));
    AddTipPanel(root);

    // Attached last, when the screens and the platform's node already stand in the tree.
    root.Attach<StoreInitController>();
}

}  // namespace quorvane
