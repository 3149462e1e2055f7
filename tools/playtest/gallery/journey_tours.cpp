/// The gallery's pictures of the map, the party's sheets, the stops and the settlement.
#include <fmt/format.h>

#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "playtest/camp_play.h"
#include "playtest/gallery/staging.h"
#include "playtest/gallery/tour.h"
#include "playtest/player.h"

namespace quorvane::playtest {
namespace {

/// Offers are drawn at random, so a panel of them is inspected this often.
constexpr int kRedraws = 40;

// Returned for writing, because the tours here clear stored offers and move the page as well as
// read the journey.
JourneyDataHolder& Journey() { return JourneyDataHolder::GetInstance(); }

// Unlike Press, a tap does not throw when it closes nothing, so a panel that stays open would show
// up only in what follows.
void CloseByCorner(Tour& tour) { tour.Tap({1, 1}); }

// The sheets are opened by event, which reaches every hero without turning the pages of the team
// panel. Nothing is photographed here; flaws are looked for on each page of both skill lists and
// on each active skill's enhancement panel.
void InspectEverySkill(Tour& tour) {
    for (const auto& role : Journey().roleList) {
        EventCenter::Broadcast(EventDefine::OpenRoleDetailPanel, role, true);
        tour.InspectPages("RoleDetailPanel", "AreaActiveSkill/ActiveSkillDownArrow");
        tour.InspectPages("RoleDetailPanel", "AreaPassiveSkill/PassiveSkillDownArrow");
        for (const auto& skill : role->rsp.activeSkillList) {
            EventCenter::Broadcast(EventDefine::OpenSkillEnhancementPanel, skill);
            tour.Inspect("SkillEnhancementMask");
            // The enhancement panel goes before the next one is asked for, and before the next
            // hero's sheet is inspected.
            CloseByCorner(tour);
        }
    }
}

// Inspects the panel for each effect in the game, then shoots it once more as opened from a hero,
// with the counts of the runes worn.
void VisitRuneEffects(Tour& tour) {
    for (const RuneEffect& effect : RuneEffect::GetAllRuneEffects()) {
        EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromTeam, &effect);
        tour.Inspect("RuneDetailPanel");
    }
    // The first hero must wear a rune with an effect, or worn.front() has nothing to return.
    // StageLateJourney fills the rune slots of the whole party beforehand.
    const RuneEffectCounts worn = Journey().roleList.front()->roleStatus.GetRuneEffects();
    EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromRole, worn.front().effect, worn);
    tour.Shoot("rune-effect", "RuneDetailPanel");
    CloseByCorner(tour);
}

// Takes the last hero, the one whom StageLateJourney leaves untrained. A trained hero might have
// nothing left to be offered.
void VisitTraining(Tour& tour) {
    const std::shared_ptr<Role> pupil = Journey().roleList.back();
    EventCenter::Broadcast(EventDefine::OpenRoleDetailPanel, pupil, true);
    tour.Visit("training", "RoleDetailPanel/BtnLevelUp", "TrainChoosePanel");
    for (int i = 0; i < kRedraws; ++i) {
        // Drops the stored offers before the panel is opened again. Without this the rounds could
        // go on inspecting one and the same draw.
        pupil->trainItemEntityList.reset();
        EventCenter::Broadcast(EventDefine::OpenTrainChoosePanel, pupil);
        tour.Inspect("TrainChoosePanel");
    }
}

/// Shoots a stop, and takes its panel away without the consequences of a choice.
void PassStop(Tour& tour, std::string_view title, MapGridType type, std::string_view front) {
    StageStop(type);
    tour.Shoot(title, front);
    // The lookup needs no null test: Shoot has just inspected this panel, and Inspect throws when
    // it is not shown.
    Tour::Shown(front)->Hide();
}

// Opens the event stop again and again with its stored events cleared. The panel is hidden after
// the last round only. A flaw that recurs in several draws still counts once, since the album
// remembers it.
void InspectEvents(Tour& tour) {
    for (int i = 0; i < kRedraws; ++i) {
        Journey().journeyEvents.reset();
        StageStop(MapGridType::JourneyEvent);
        tour.Inspect("JourneyEventPanel");
    }
    Tour::Shown("JourneyEventPanel")->Hide();
}

// Needs the rune shop in front and two spare runes to merge. The first slot is filled by the
// closing button of the picker's visit, the second by the two presses after it.
void VisitMerge(Tour& tour) {
    tour.Visit("rune-merge-empty", "RuneShopPanel/BtnMerge", "RuneMergePanel");
    tour.Visit("rune-merge-help", "RuneMergePanel/BtnRuneMergeHelp", "ConfirmPanel", "BtnContinue");
    tour.Visit("rune-picker", "RuneMergePanel/RuneShow1", "RuneSelectPanel", "BtnRuneOperate");
    tour.Press("RuneMergePanel/RuneShow2");
    tour.Press("RuneSelectPanel/BtnRuneOperate");
    // One counter serves both lists, and the properties stop at their own count. The property
    // count must therefore not exceed the effect count, or the last properties would go untried.
    // TryPress passes over a choice that cannot be pressed.
    for (int choice = 1; choice <= Rune::EffectCount(Rune::kMaxQuality); ++choice) {
        tour.TryPress(fmt::format("RuneMergePanel/RuneEffect{}", choice));
        if (choice <= Rune::PropertyCount(Rune::kMaxQuality)) {
            tour.TryPress(fmt::format("RuneMergePanel/RuneProperty{}", choice));
        }
    }
    tour.Shoot("rune-merge", "RuneMergePanel");
    tour.Press("RuneMergePanel/BtnDoMerge");
    tour.Agree();
    tour.Shoot("rune-merged", "RuneResultPanel");
    tour.Press("RuneResultPanel/BtnRuneResultConfirm");
}

}  // namespace

void TourFirstJourney(Tour& tour) {
    SignIn(tour);
    SetOut(tour, 1);
    tour.Shoot("map", "JourneyPanel");
    tour.Visit("team-of-three", "JourneyPanel/BtnTeamDetail", "TeamDetailPanel");
    tour.Visit("member-new", "TeamDetailPanel/BtnDetail", "RoleDetailPanel", "BtnClose");
    tour.Visit("runes-none", "TeamDetailPanel/BtnRune", "TeamRuneManagePanel", "BtnClose");
    // The visit that opened the team panel named no closing button, so that the two visits after
    // it could start from there. It has to be closed before the map's own buttons are pressed.
    tour.Press("TeamDetailPanel/BtnClose");
    tour.Visit("loot-none", "JourneyPanel/BtnOpenBox", "JourneyBoxPanel", "BtnClose");
    StageStop(MapGridType::NormalMonster);
    tour.WaitFor("BattlePanel");
    tour.Linger(1);
    // Snap is used with a wait and one second of its own, since Shoot would let four seconds of
    // the battle go by.
    tour.Snap("first-battle", "BattlePanel");
    Player player(tour);
    player.PlayUntil([&player] { return player.Front() == "TrophyPanel"; });
    tour.Shoot("first-trophy", "TrophyPanel");
}

// Works inward from the map to the team, a hero's sheet and the panels above it. The helpers at
// the end open their panels by event and so do not depend on which hero's sheet is in front.
void TourTeam(Tour& tour) {
    StageLateJourney(tour);
    tour.Shoot("map-late", "JourneyPanel");
    tour.Visit("team-of-eight", "JourneyPanel/BtnTeamDetail", "TeamDetailPanel");
    tour.Visit("runes", "TeamDetailPanel/BtnRune", "TeamRuneManagePanel", "BtnClose");
    tour.Visit("member", "TeamDetailPanel/BtnDetail", "RoleDetailPanel");
    tour.Visit("enhancements", "RoleDetailPanel/SkillEnhancement", "SkillEnhancementMask");
    CloseByCorner(tour);
    tour.Visit("rune-equip", "RoleDetailPanel/RuneSlot1", "RuneEquipPanel", "BtnRuneEquipClose");
    VisitRuneEffects(tour);
    InspectEverySkill(tour);
    VisitTraining(tour);
}

void TourStops(Tour& tour) {
    StageLateJourney(tour);
    tour.Visit("loot", "JourneyPanel/BtnOpenBox", "JourneyBoxPanel");
    tour.Visit("loot-help", "JourneyBoxPanel/BtnHelp", "ConfirmPanel", "BtnContinue");
    tour.Press("JourneyBoxPanel/BtnClose");
    PassStop(tour, "town", MapGridType::Town, "TownPanel");
    PassStop(tour, "boss-town", MapGridType::BossMonster, "TownPanel");
    PassStop(tour, "trainer", MapGridType::Trainer, "TrainPanel");
    PassStop(tour, "event", MapGridType::JourneyEvent, "JourneyEventPanel");
    InspectEvents(tour);
    // The journey is staged on its last page, where a branch road leads to the settlement. One
    // page earlier the same stop offers the roads.
    --Journey().currentMap;
    PassStop(tour, "roads", MapGridType::BranchRoad, "WayChoosePanel");
    // The tavern does not go through PassStop, because a recruit's sheet is still to be opened
    // from its panel.
    StageStop(MapGridType::Tavern);
    tour.Shoot("tavern", "TavernPanel");
    tour.Visit("recruit", "TavernPanel/BtnDetail", "RoleDetailPanel", "BtnClose");
    tour.Press("TavernPanel/BtnClose");
    // Back to the last page, so that the next branch road opens the settlement.
    ++Journey().currentMap;
    StageStop(MapGridType::BranchRoad);
    tour.Shoot("settlement", "JourneyResultPanel");
}

void TourRuneShop(Tour& tour) {
    StageLateJourney(tour);
    StageStop(MapGridType::RuneShop);
    tour.Shoot("rune-shop", "RuneShopPanel");
    tour.Press("RuneShopPanel/BtnBuy");
    // The trade button is pressed on the panel that is then shot, so the picture shows the offers
    // after a purchase.
    tour.Visit("rune-buy", "RuneTradePanel/BtnTrade", "RuneTradePanel", "BtnClose");
    tour.Visit("rune-sell", "RuneShopPanel/BtnSell", "RuneTradePanel", "BtnClose");
    tour.Visit("rune-upgrade", "RuneShopPanel/BtnUpdate", "RuneUpdatePanel");
    tour.Visit("rune-upgrade-help", "RuneUpdatePanel/BtnRuneUpdateHelp", "ConfirmPanel", "BtnContinue");
    tour.Press("RuneUpdatePanel/BtnRuneUpdateClose");
    VisitMerge(tour);
}

}  // namespace quorvane::playtest
