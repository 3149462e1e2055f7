/// The command that fights every encounter, with parties drawn from all the heroes.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/deployment.h"
#include "enemies/encounters/encounter_catalogue.h"
#include "enemies/encounters/enemy_group_dispatcher.h"
#include "foundation/event_center.h"
#include "gamedata/figure_service.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/team_service.h"
#include "playtest/camp_play.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"
#include "playtest/player.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane::playtest {
namespace {

/// The heroes that only a stored account can bring.
constexpr std::array<std::string_view, 5> kFurtherHeroes{"岩锋", "鸣镝", "昭衡", "修远", "赤霄"};
constexpr int kSmallestParty = 3;
// The page of the journey's map is drawn from 6 to 10, both included.
constexpr int kFirstPage = 6;
constexpr int kLastPage = 10;
// An upper limit, not a promise: a draw that hits a passive already known teaches nothing.
constexpr int kTrainedPassives = 3;
constexpr int kFavouriteEffects = 3;
/// The party is grown to between these multiples of the enemies' power.
constexpr double kLeastOdds = 0.05;
// Below 1, so the party is never grown on purpose to the full power of its enemies.
constexpr double kMostOdds = 0.8;

// Draws a party without repeats and returns the names. Each hero is also created at a random level
// and written into the account under that name, replacing any entry there, because the journey is
// then started from the names alone.
std::vector<std::string> DrawHeroes(GameRun& run) {
    std::vector<std::string> unchosen(GameDataHolder::kFigureNames.begin(),
                                      GameDataHolder::kFigureNames.end());
    unchosen.insert(unchosen.end(), kFurtherHeroes.begin(), kFurtherHeroes.end());
    std::vector<std::string> chosen(run.Draw(kSmallestParty, JourneyDataHolder::kMaxPartySize + 1));
    for (std::string& name : chosen) {
        name = run.Pick(unchosen);
        // Taking the name out of the pool is what keeps a hero from being drawn twice.
        std::erase(unchosen, name);
        GameDataHolder::GetInstance().dicFigures[name] =
            FigureService::CreateFigureByName(name, run.Draw(1, kMaxLevel + 1), 0);
    }
    return chosen;
}

/// Effects come from a few favourites, or no set would ever be complete.
void WearRunes(GameRun& run, Role& role) {
    // Each favourite is the first effect of a freshly made rune. The three draws are independent,
    // so two favourites may be the same.
    std::array<const RuneEffect*, kFavouriteEffects> favourites{};
    for (const RuneEffect*& effect : favourites) effect = Rune::GetNewRune(0)->runeEffects.front();
    for (auto& rune : role.roleStatus.runeArray) {
        // The new rune settles how many effects there are; the loop below only swaps each of them
        // for a favourite.
        rune = Rune::GetNewRune(run.Draw(0, Rune::kMaxQuality + 1));
        for (const RuneEffect*& effect : rune->runeEffects) effect = run.Pick(favourites);
    }
}

void LearnSkills(GameRun& run, Role& role) {
    PassiveSkillList& known = role.rsp.passiveSkillList;
    for (int count = run.Draw(0, kTrainedPassives + 1); count > 0; --count) {
        const auto passive = run.Pick(PassiveSkillManager::GetPassiveSkillsCanTrained(role));
        // Passives are compared by class name, since the list holds copies and not the object that
        // was picked.
        if (std::ranges::count(known, passive->GetClassName(), &PassiveSkill::GetClassName) == 0)
            known.push_back(passive->CopySkill());
    }
    for (const auto& skill : role.rsp.activeSkillList) {
        for (const SkillEnhancementType enhancement : skill->GetAllowedSkillEnhancements()) {
            if (run.Chance(50)) skill->AddSkillEnhancement(enhancement);
        }
    }
}

// Offence and defence are summed over the team before they are multiplied, so numbers weigh more
// than in a plain sum. One role with offence 10 and defence 5 has a power of 50, and two such
// roles have 20 * 10 = 200. An empty team has none.
double PowerOf(const RoleList& roles) {
    double offence = 0;
    double defence = 0;
    for (const auto& role : roles) {
        const auto has = ConvertProperties<float>(role->roleStatus.GetProperties(),
                                                  [](int value) { return static_cast<float>(value); });
        offence += RoleProperty::GetOffencePower(has.str, has.mag, has.hel, has.spd);
        defence += RoleProperty::GetDefencePower(has.def, has.mgr, has.maxHP);
    }
    return offence * defence;
}

/// Puts a random party on a journey's page, strong enough that the fight may go either way, and begins it.
void StageFight(GameRun& run, const Encounter& encounter) {
    // DrawHeroes runs first, as an argument, so the heroes are in the account by the time the
    // journey looks for their names.
    TeamService::StartNewJourney(1, DrawHeroes(run));
    EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::NewJourney);
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    journey.currentMap = run.Draw(kFirstPage, kLastPage + 1);
    journey.enemyGroupId = encounter.id;
    for (const auto& role : journey.roleList) {
        WearRunes(run, *role);
        LearnSkills(run, *role);
        role->Restore();
    }
    // Spreads the draw evenly over ratios rather than differences, so weak parties come up as
    // often as strong ones. The odds are 0.05 * 16^share: a share of 0 gives 0.05, one half gives
    // 0.2, and 1 would give 0.8.
    const double odds = kLeastOdds * std::pow(kMostOdds / kLeastOdds, run.DrawShare());
    // With enemies of power 1000 and odds of 0.2, the party must reach 200. The loop below adds
    // the experience for one more level at a time and measures again, so the party may end a
    // little above that, and one that is strong enough from the start gets nothing.
    const double wanted = odds * PowerOf(EnemyGroupDispatcher::EnemyGroupById(encounter.id)->GetEnemys());
    while (PowerOf(journey.roleList) < wanted) journey.AddExp(journey.GetNextExp());
    // Begins the fight as if a square with ordinary monsters had been chosen on the map.
    EventCenter::Broadcast(EventDefine::TownEventChoosed, MapGridType::NormalMonster);
}

void FightOnce(const RunOptions& options, const Encounter& encounter, Tally& tally) {
    GameRun run(options, tally);
    SignIn(run);
    StageFight(run, encounter);
    // Must come before the panel is looked up, as the result of Shown is dereferenced at once. The
    // condition then keeps a reference to that panel and ends the play when it is hidden,
    // whichever side has won.
    run.WaitFor("BattlePanel");
    Player(run).PlayUntil([&battle = *GameRun::Shown("BattlePanel")] { return !battle.IsShown(); });
}

}  // namespace

void RunEncounters(Arguments& arguments, Tally& tally) {
    const int seeds = arguments.TakeNumber("--seeds", 1).value_or(1);
    const int firstSeed = arguments.TakeNumber("--seed", 0).value_or(1);
    const std::optional<int> only =
        arguments.TakeNumber("--encounter", 1, EnemyGroupDispatcher::kEnemyGroupCount);
    const int fps = arguments.TakeNumber("--fps", 1).value_or(RunOptions::kDefaultFps);
    // Called before the first fight, so that a mistyped option ends the command at once and not
    // after a long run.
    arguments.Finish();

    // The sum is made in 64 bits, as two large int options could overflow together. A first seed
    // of 5 with 3 seeds plays 5, 6 and 7.
    for (std::uint64_t seed = firstSeed; seed < std::uint64_t{0} + firstSeed + seeds; ++seed) {
        for (const Encounter& encounter : AllEncounters()) {
            // Without the option the encounter is compared with its own id, so none is skipped.
            if (only.value_or(encounter.id) != encounter.id) continue;
            // Gives each pair of seed and encounter a host seed of its own. With ids from 1 up to
            // the count, the last encounter of seed 1 gets twice the count, and the first of seed
            // 2 gets one more.
            const RunOptions options{
                .host = {.seed = seed * EnemyGroupDispatcher::kEnemyGroupCount + encounter.id}, .fps = fps};
            // The text is a command that plays this one fight again. It needs no --seeds, as the
            // host's seed depends only on the seed and the encounter.
            tally.Attempt(
                fmt::format("encounters --seed {} --encounter {} --fps {}", seed, encounter.id, fps),
                [&] { FightOnce(options, encounter, tally); });
        }
    }
}

}  // namespace quorvane::playtest
