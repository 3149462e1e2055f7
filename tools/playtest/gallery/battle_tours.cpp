/// The gallery's pictures of the battle and its popups.
#include <algorithm>

#include "battle/character_controller.h"
#include "enemies/encounters/encounter_catalogue.h"
#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "playtest/battle_play.h"
#include "playtest/gallery/staging.h"
#include "playtest/gallery/tour.h"
#include "playtest/player.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"

namespace quorvane::playtest {
namespace {

/// The boss who brings most followers, and lends the heroes a skill.
constexpr int kCrowdedBoss = 51;
// The fight runs this long before the turn is pictured, so that the board no longer looks as it
// did at the start.
constexpr int kTurnsBeforePicture = 12;

// There may be no acting unit at all, which counts as not waiting.
bool HeroAwaitsInput() {
    const CharacterPtr unit = BattleDataHolder::GetActingCharacter();
    return unit && unit->AwaitsInput();
}

// Plays on until the named screen is the front one, and leaves that screen untouched for the
// caller.
void PlayUntilFront(Tour& tour, std::string_view front) {
    Player player(tour);
    player.PlayUntil([&] { return player.Front() == front; });
}

/// More buffs than a figure's line or a page of the list can hold, the wordiest among them.
void HeapBuffs(CharacterController& unit, int casterId) {
    // The buffs are made anew on each call, so no two units share one. The caster is meant to be
    // someone from the other side: the tour passes an enemy's id for the hero and the hero's id
    // for the enemies.
    unit.status.AddBuffs({
        std::make_shared<Poison>(casterId, 128),
        std::make_shared<BuffCurseOfPain>(1250, casterId, 3),
        std::make_shared<BuffShadowLord>(250),
        std::make_shared<BuffEvilRage>(3, true, true, true),
        std::make_shared<BuffMarkTarget>(30, 20, 20, true),
        std::make_shared<BuffBasicReinforcement>(50, true, true, 3),
        std::make_shared<BuffProtectingBlessing>(30, true, 3, casterId),
        std::make_shared<BuffDodging>(2, true, 30),
        std::make_shared<BuffBurn>(true),
        std::make_shared<BuffIceArrow>(2),
    });
}

// Opens the panel by event and not by a tap, so it works for any unit wherever it stands, and
// closes it again so that the next unit can follow.
void InspectUnit(Tour& tour, const CharacterController& unit) {
    EventCenter::Broadcast(EventDefine::OpenCharacterDetailPanel, unit.id);
    tour.InspectPages("CharacterDetailPanel", "ActiveSkillDownArrow");
    tour.InspectPages("CharacterDetailPanel", "PassiveSkillDownArrow");
    tour.Press("CharacterDetailPanel/BtnClose");
}

void VisitUnitPopups(Tour& tour, const CharacterController& hero, const CharacterController& boss) {
    EventCenter::Broadcast(EventDefine::OpenCharacterDetailPanel, hero.id);
    tour.Shoot("unit-hero", "CharacterDetailPanel");
    tour.Visit("unit-buffs", "CharacterDetailPanel/BtnBuffDetail", "BuffDetailPanel", "BtnClose");
    // The hero's panel is still open here. The event turns it to the boss, and the single press at
    // the end closes it.
    EventCenter::Broadcast(EventDefine::OpenCharacterDetailPanel, boss.id);
    tour.Shoot("unit-boss", "CharacterDetailPanel");
    tour.Visit("unit-properties", "CharacterDetailPanel/BtnDetail", "PropertyDetailPanel", "BtnClose");
    tour.Visit("unit-threat", "CharacterDetailPanel/BtnThreat", "ThreatPanel", "BtnClose");
    tour.Press("CharacterDetailPanel/BtnClose");
}

// Needs a hero who awaits input, and leaves the turn unspent: the press on Messagebox calls off
// the move and the aim, and the question about giving up is cancelled.
void VisitTurn(Tour& tour) {
    tour.Shoot("boss-battle", "BattlePanel");
    for (const auto& [title, button] : {std::pair{"moving", "btn_move"}, {"aiming", "btn_normalAttack"}}) {
        tour.Visit(title, button, "BattlePanel", "Messagebox");
    }
    tour.Visit("give-up", "BattlePanel/BtnGiveUp", "ConfirmPanel", "BtnCancel");
}

}  // namespace

void TourBossBattle(Tour& tour) {
    StageLateJourney(tour);
    StageBattle(tour, kCrowdedBoss);
    // Deploys by hand, before any play, so that the full board can be pictured while the fight has
    // not yet begun.
    Deploy(tour);
    tour.Shoot("deployment", "BattlePanel");
    for (const CharacterPtr& hero : BattleDataHolder::GetAllAlivePlayers()) InspectUnit(tour, *hero);
    // This list is kept for the pictures further down, which use its first entry as the boss.
    const auto enemies = BattleDataHolder::GetAllActiveEnemys();
    // They must outlast the pictures.
    for (const CharacterPtr& enemy : enemies) enemy->status.curShield = enemy->status.GetMaxHP() / 2;
    // Both conditions are needed: at the twelfth turn it may be an enemy who acts, and the
    // pictures of a turn need a hero's menu.
    Player(tour).PlayUntil(
        [&tour] { return tour.BattleTurns() >= kTurnsBeforePicture && HeroAwaitsInput(); });

    const CharacterPtr hero = BattleDataHolder::GetActingCharacter();
    HeapBuffs(*hero, enemies.front()->id);
    for (const CharacterPtr& enemy : enemies) HeapBuffs(*enemy, hero->id);
    VisitTurn(tour);
    VisitUnitPopups(tour, *hero, *enemies.front());

    // Comes after the pictures of the turn, as they need this hero alive and waiting. The fall
    // brings up the choice of a reserve.
    hero->status.curHP = 0;
    tour.Shoot("reserves", "BenchPanel");
    PickReserve(tour);
    // The enemies are asked for anew, since those on the field may have changed while the fight
    // was played.
    for (const CharacterPtr& enemy : BattleDataHolder::GetAllActiveEnemys()) enemy->status.curHP = 0;
    PlayUntilFront(tour, "BattleResultPanel");
    tour.Shoot("victory", "BattleResultPanel");
    // No closing button is given, so the tour ends with the trophy still open.
    tour.Visit("trophy", "BattleResultPanel/BtnContinue", "TrophyPanel");
}

void TourLostBattle(Tour& tour) {
    StageLateJourney(tour);
    // The priests come first, as it is one of them who is lent a skill.
    std::ranges::reverse(JourneyDataHolder::GetInstance().roleList);
    StageBattle(tour, kCrowdedBoss);
    // The order of the two tests matters: the acting unit is looked into only once it is known
    // that there is one.
    Player(tour).PlayUntil(
        [] { return HeroAwaitsInput() && BattleDataHolder::GetActingCharacter()->extraSkill; });
    tour.Shoot("lent-skill", "BattlePanel");
    // The condition acts as well as asks. Each time it is evaluated it fells every living hero and
    // confirms a reserve if the bench is open, because a reserve who steps in is alive and must
    // fall too. It ends when the result is shown.
    tour.WaitUntil("the fall of the last reserve", [&tour] {
        for (const CharacterPtr& hero : BattleDataHolder::GetAllAlivePlayers()) hero->status.curHP = 0;
        tour.TryPress("BenchPanel/BtnConfirm");
        return Tour::IsShown("BattleResultPanel");
    });
    tour.Shoot("defeat", "BattleResultPanel");
    PlayUntilFront(tour, "JourneyResultPanel");
    tour.Shoot("settlement-lost", "JourneyResultPanel");
}

// One staged journey serves all encounters. Each battle is staged over the one before, which is
// never played to its end; nothing is pressed on the board, and the screens are only inspected.
void TourEnemies(Tour& tour) {
    StageLateJourney(tour);
    for (const Encounter& encounter : AllEncounters()) {
        StageBattle(tour, encounter.id);
        tour.Inspect("BattlePanel");
        for (const CharacterPtr& enemy : BattleDataHolder::GetAllActiveEnemys()) InspectUnit(tour, *enemy);
    }
}

}  // namespace quorvane::playtest
