/*
 * Writes a rich account and a late journey straight into the game's data holders, then broadcasts
 * the events that make the scene follow. StageLateJourney builds on StageAccount, while StageStop
 * and StageBattle expect a journey that is already under way. The order counts: the account is
 * filled after signing in, and the map is asked for once the party and its belongings are
 * complete.
 */
#include "playtest/gallery/staging.h"

#include <algorithm>

#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/team_service.h"
#include "playtest/camp_play.h"
#include "playtest/game_run.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane::playtest {
namespace {

constexpr int kDiamonds = 128450;
constexpr int kPieces = 1480;
constexpr int kPartyLevel = 40;
constexpr int kGold = 12345;
constexpr int kSpareRunesOfEachQuality = 3;
constexpr int kGatheredDiamonds = 4860;
constexpr int kGatheredPieces = 128;

void TeachEverything(Role& role) {
    PassiveSkillList& known = role.rsp.passiveSkillList;
    for (const auto& passive : PassiveSkillManager::GetPassiveSkillsCanTrained(role)) {
        // Passives are compared by class name, so one that the hero already has is not added a
        // second time.
        if (std::ranges::count(known, passive->GetClassName(), &PassiveSkill::GetClassName) > 0) continue;
        known.push_back(passive->CopySkill());
    }
    for (const auto& skill : role.rsp.activeSkillList) {
        for (const SkillEnhancementType enhancement : skill->GetAllowedSkillEnhancements()) {
            skill->AddSkillEnhancement(enhancement);
        }
    }
}

void GatherBelongings(JourneyDataHolder& journey) {
    journey.gold = kGold;
    journey.diamondCount = kGatheredDiamonds;
    journey.killedBoss = 2;
    for (const std::string_view name : GameDataHolder::kFigureNames) {
        journey.figurePieces[std::string(name)] = kGatheredPieces;
    }
    for (int quality = 0; quality <= Rune::kMaxQuality; ++quality) {
        // The spares matter to the rune shop's tour, which needs at least two of them for a merge.
        for (int i = 0; i < kSpareRunesOfEachQuality; ++i) journey.AddNewRune(Rune::GetNewRune(quality));
    }
}

}  // namespace

void StageAccount(GameRun& run, int level) {
    SignIn(run);
    GameDataHolder& account = GameDataHolder::GetInstance();
    account.diamond = kDiamonds;
    account.teamLevel = level;
    for (const auto& [name, hero] : account.dicFigures) {
        hero->level = level;
        hero->piece = kPieces;
    }
    UnlockDifficulty(JourneyDataHolder::kMaxJourneyLevel);
}

void StageLateJourney(GameRun& run) {
    StageAccount(run, kMaxLevel);
    // The party is taken from the end of the list of names, which must hold at least kMaxPartySize
    // of them.
    const auto names = GameDataHolder::kFigureNames;
    TeamService::StartNewJourney(JourneyDataHolder::kMaxJourneyLevel,
                                 {names.end() - JourneyDataHolder::kMaxPartySize, names.end()});
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    journey.currentMap = journey.maxMap;
    while (journey.level < kPartyLevel) journey.AddExp(journey.GetNextExp());
    for (const auto& role : journey.roleList) {
        // The last in line has yet to train, so that there is something to offer.
        if (role != journey.roleList.back()) TeachEverything(*role);
        for (auto& rune : role->roleStatus.runeArray) rune = Rune::GetNewRune(Rune::kMaxQuality);
        // Comes after the skills and runes, so that it works on the finished hero.
        role->Restore();
    }
    GatherBelongings(journey);
    // The journey was started through the service and not from the camp's own buttons, so the
    // camp's panel is put away by hand.
    GameRun::Shown("GamePanel")->Hide();
    EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::NewJourney);
}

void StageStop(MapGridType type) { EventCenter::Broadcast(EventDefine::TownEventChoosed, type); }

void StageBattle(GameRun& run, int encounterId) {
    JourneyDataHolder::GetInstance().enemyGroupId = encounterId;
    StageStop(MapGridType::NormalMonster);
    // WaitFor returns without a frame if a BattlePanel is already shown, so one frame is let pass
    // first.
    run.Step();
    run.WaitFor("BattlePanel");
}

}  // namespace quorvane::playtest
