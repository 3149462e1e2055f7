/*
 * Takes the player through the title and the camp by pressing buttons, and prepares accounts by
 * writing them directly. SetOut and SpendLoot begin with GamePanel in front, which SignIn waits
 * for. Their helpers each expect a certain panel to be open, and those that visit the boxes, the
 * mall or the level shop close it again, so that the next path can be pressed. MakeVeteran and
 * UnlockDifficulty press nothing: they change the account's fields, then save and reopen the camp.
 */
#include "playtest/camp_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "camp/hero_slot.h"
#include "camp/level_price.h"
#include "engine/ui/controls.h"
#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/team_service.h"
#include "playtest/game_run.h"

namespace quorvane::playtest {
namespace {

constexpr int kTradeChance = 30;
/// Longer than a daily box takes to open.
constexpr float kBoxTime = 2;

GameDataHolder& Account() { return GameDataHolder::GetInstance(); }

// Has to follow each change written straight into the account, or the camp would go on showing the
// old values.
void SaveAndShowAccount() {
    Account().LoadTeamProperty();
    TeamService::SaveGame();
    EventCenter::Broadcast(EventDefine::OpenGamePanel);
}

// The portrait pressed first decides which place of the party is filled. A random entry of the tab
// is tried, and if it cannot be pressed the choice falls to a path that names no entry.
void ChooseHero(GameRun& run, int slot, std::string_view professionTab) {
    run.Press(fmt::format("JourneyStartPanel/ImgSelect{}/ImgPortrait", slot));
    run.Press(fmt::format("SelectFigurePanel/{}", professionTab));
    if (run.TryPress(fmt::format("SelectFigurePanel/ImgSelect{}/BtnSelect", run.Draw(0, HeroSlot::kCount))))
        return;
    run.Press("SelectFigurePanel/BtnSelect");
}

// Options count from 0 and difficulties from 1, so difficulty 3 is Option2. The start panel must
// be shown already.
void ChooseDifficulty(GameRun& run, int difficulty) {
    constexpr const char* kDropdown = "JourneyStartPanel/DropdownLevel";
    const auto& dropdown = dynamic_cast<const Dropdown&>(*GameRun::Shown(kDropdown));
    if (dropdown.Value() == difficulty - 1) return;
    run.Press(kDropdown);
    run.Press(fmt::format("DropdownList/Option{}", difficulty - 1));
    if (dropdown.Value() != difficulty - 1)
        throw Fault(fmt::format("difficulty {} cannot be chosen", difficulty));
}

void OpenDailyBoxes(GameRun& run) {
    run.Press("GamePanel/BtnDaily");
    for (int box = 0; box < Account().maxBoxTimes; ++box) {
        run.Press("BoxPanel/BtnOpenBox");
        // Measured in the scene's time and captured by value, so the wait ends two units of that
        // time after the press.
        const double opened = Scene::Current().Time() + kBoxTime;
        run.WaitUntil("a daily box", [opened] { return Scene::Current().Time() > opened; });
        // Another box is had only by way of an advert. Where none is offered the round ends early,
        // even if maxBoxTimes is not reached.
        if (!run.TryPress("TreasurePanel/PlayAd")) break;
        run.WatchAdvert();
        run.Press("TreasurePanel/BtnClose");
    }
    run.Press("BoxPanel/BtnClose");
}

void VisitMall(GameRun& run) {
    run.Press("GamePanel/BtnMall");
    for (const char* button : {"AreaSell/Good0", "AreaBuy/Good0", "BtnRefresh"}) {
        if (run.Chance(kTradeChance) && run.TryPress(fmt::format("MallPanel/{}", button))) run.Agree();
    }
    run.Press("MallPanel/BtnClose");
}

// The price is a function because it changes with each level bought; a stored price would stay met
// for ever. The level must rise by exactly one, say from 4 to 5, which also keeps a refused sale
// from repeating without end. The level panel must be open, as it is closed here even when nothing
// was bought.
void BuyLevels(GameRun& run, const std::function<LevelPrice()>& price) {
    while (price().IsMet()) {
        const int level = price().level;
        run.Press("LevelUpPanel/BtnLevelUp");
        if (price().level != level + 1) throw Fault("a level that the account can pay for was not sold");
    }
    run.Press("LevelUpPanel/BtnClose");
}

}  // namespace

void SignIn(GameRun& run) {
    run.Press("GameStartPanel/BtnStoreLogin");
    run.WaitFor("GamePanel");
}

void MakeVeteran() {
    Account().teamLevel = kMaxLevel;
    for (const auto& [name, hero] : Account().dicFigures) hero->level = kMaxLevel;
    SaveAndShowAccount();
}

void UnlockDifficulty(int difficulty) {
    // The field holds one less than the highest open difficulty: opening 5 stores 4. An account
    // that is further already is left alone.
    if (Account().maxJourneyLevel >= difficulty - 1) return;
    Account().maxJourneyLevel = difficulty - 1;
    SaveAndShowAccount();
}

void SetOut(GameRun& run, int difficulty) {
    run.Press("GamePanel/BtnJourney");
    // No start panel means that a pending journey was continued, and then the difficulty asked for
    // has no effect.
    if (!GameRun::IsShown("JourneyStartPanel")) return;
    // Clears heroes left from an earlier choice. An empty place may have nothing to cancel, so a
    // failed press is accepted.
    for (int slot = 0; slot < HeroSlot::kCount; ++slot)
        run.TryPress(fmt::format("JourneyStartPanel/ImgSelect{}/BtnCancel", slot));
    ChooseHero(run, 0, "BtnTank");
    ChooseHero(run, 1, "BtnPriest");
    ChooseHero(run, 2, run.Pick(std::array{"BtnWarrier", "BtnArcher", "BtnMage"}));
    if (difficulty > 0) ChooseDifficulty(run, difficulty);
    run.Press("JourneyStartPanel/BtnStart");
}

void SpendLoot(GameRun& run) {
    OpenDailyBoxes(run);
    VisitMall(run);
    run.Press("GamePanel/BtnTeamUpdate");
    BuyLevels(run, LevelPrice::OfAccount);
    for (int slot = -1; const auto& hero : Account().GetAvailableFigures()) {
        // Counted before the price is looked at, so that a hero who is skipped still uses up a
        // number: if the second cannot be paid for, the third is still Figure2.
        ++slot;
        if (!LevelPrice::OfHero(*hero).IsMet()) continue;
        run.Press(fmt::format("GamePanel/Figure{}", slot));
        run.Press("FigureDetailPanel/BtnLevelUp");
        BuyLevels(run, [&hero] { return LevelPrice::OfHero(*hero); });
        run.Press("FigureDetailPanel/BtnClose");
    }
}

}  // namespace quorvane::playtest
