/*
 * Plays the map and its stops through the buttons a player would press, and reads the journey's
 * data to decide which. Travel tends the party, rolls and waits for the walk to end; the other
 * public functions each deal with one kind of stop. Choices left to chance come from the run's own
 * draws. Training and settlement also check the game, by comparing the data after the presses with
 * what was expected.
 */
#include "playtest/journey_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/deployment.h"
#include "engine/ui/label.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "journey/journey_controller.h"
#include "playtest/game_run.h"

namespace quorvane::playtest {
namespace {

// What the player reckons a hire to cost. NeedsRecruit tests for it, and BuyBestRune leaves this
// much gold unspent.
constexpr int kHirePrice = 20;
constexpr int kWhimChance = 20;
constexpr int kRoads = 3;
constexpr int kEvents = 3;

const JourneyDataHolder& Journey() { return JourneyDataHolder::GetInstance(); }
int PartySize() { return static_cast<int>(Journey().roleList.size()); }

bool HasSkillPoints(const std::shared_ptr<Role>& role) { return role->skillLeft > 0; }
bool HasEmptySlot(const std::shared_ptr<Role>& role) {
    return std::ranges::count(role->roleStatus.runeArray, nullptr) > 0;
}
bool IsBadlyHurt(const std::shared_ptr<Role>& role) {
    return role->roleStatus.curHP < role->roleStatus.GetMaxHP() / 2;
}
bool NeedsRecruit() { return PartySize() < Deployment::kMaxOnField && Journey().gold >= kHirePrice; }

void PressAndAgree(GameRun& run, std::string_view path) {
    run.Press(path);
    run.Agree();
}

// Trains in a random one of the offers until no point is left.
void SpendSkillPoints(GameRun& run, const Role& role) {
    while (role.skillLeft > 0) {
        const int before = role.skillLeft;
        // The panel may still be open from the point before, and then the sheet's button is not
        // needed.
        if (!GameRun::IsShown("TrainChoosePanel")) run.Press("RoleDetailPanel/BtnLevelUp");
        PressAndAgree(run, fmt::format("TrainChoosePanel/ImgTrainItem{}/BtnTrain",
                                       run.Draw(0, TrainItemEntity::kOffered) + 1));
        // Each round must use up exactly one point. This also keeps the loop from running on when
        // a press changes nothing.
        if (role.skillLeft != before - 1) throw Fault("a skill point could not be spent");
    }
    // The panel may have closed by itself after the last point, so its absence is accepted.
    run.TryPress("TrainChoosePanel/BtnClose");
}

/// Turns the team sheet's pages, and opens the sheet of every hero who has points.
void TrainParty(GameRun& run) {
    // A copy, so that the loop does not depend on the journey's list while panels are worked.
    const RoleList party = Journey().roleList;
    for (int card = 1; const auto& role : party) {
        // Cards are numbered from 1 on each page. If a page held four, the fifth hero would find
        // no RoleAbstract5, turn the page and become card 1.
        if (!GameRun::IsShown(fmt::format("TeamDetailPanel/RoleAbstract{}", card))) {
            run.Press("TeamDetailPanel/DownArrow");
            card = 1;
        }
        // The card number advances here even for a hero without points, who still takes up a place
        // on the page.
        const std::string button = fmt::format("TeamDetailPanel/RoleAbstract{}/BtnDetail", card++);
        if (!HasSkillPoints(role)) continue;
        run.Press(button);
        SpendSkillPoints(run, *role);
        run.Press("RoleDetailPanel/BtnClose");
    }
}

void DistributeRunes(GameRun& run, bool anew) {
    run.Press("TeamDetailPanel/BtnRune");
    if (anew) run.Press("TeamRuneManagePanel/TogAutoEquip");
    PressAndAgree(run, "TeamRuneManagePanel/BtnAutoEquip");
    run.Press("TeamRuneManagePanel/BtnClose");
}

/// Runes are dealt out anew at the start of a page and after a level; otherwise empty slots are filled.
void TendParty(GameRun& run) {
    const JourneyDataHolder& journey = Journey();
    const bool train = std::ranges::any_of(journey.roleList, HasSkillPoints);
    // Worked out before any training, since afterwards the points that call for a new deal are
    // spent.
    const bool anew = train || journey.currentGridIndex == 0;
    const bool equip =
        !journey.unEquipedRunes.empty() && (anew || std::ranges::any_of(journey.roleList, HasEmptySlot));
    if (!train && !equip) return;
    run.Press("JourneyPanel/BtnTeamDetail");
    if (train) TrainParty(run);
    if (equip) DistributeRunes(run, anew);
    run.Press("TeamDetailPanel/BtnClose");
}

void SellWorstRunes(GameRun& run) {
    constexpr std::size_t kSparesKept = 4;
    run.Press("RuneShopPanel/BtnSell");
    // The spares are counted once and then reckoned down, one press for each above four: seven
    // spares give three presses.
    for (std::size_t spares = Journey().unEquipedRunes.size(); spares > kSparesKept; --spares)
        run.Press("RuneTradePanel/BtnTrade");
    run.Press("RuneTradePanel/BtnClose");
}

void BuyBestRune(GameRun& run) {
    run.Press("RuneShopPanel/BtnBuy");
    if (run.Chance(kWhimChance)) PressAndAgree(run, "RuneTradePanel/BtnRefresh");
    // Read after the refresh, which may have changed the stock. value() throws if the shop holds
    // no stock at all.
    const RuneList stock = Journey().runeForBuyList.value();
    const std::size_t shown = std::min<std::size_t>(stock.size(), JourneyDataHolder::kShopOffers);
    // Goes from the last card shown to the first and buys at most one rune. Cards count from 1 and
    // the stock from 0, hence card - 1.
    for (std::size_t card = shown; card > 0; --card) {
        const Rune& rune = *stock[card - 1];
        // With 100 gold a rune may cost up to 80, as the price of a hire is held back.
        if (rune.sold || rune.GetPrice(RunePriceType::Buy) > Journey().gold - kHirePrice) continue;
        run.Press(fmt::format("RuneTradePanel/RuneShow{}/BtnTrade", card));
        break;
    }
    run.Press("RuneTradePanel/BtnClose");
}

/// The shop refuses what does not match and what cannot be paid, so the player simply tries.
void MergeBestRunes(GameRun& run) {
    constexpr int kEffectChoices = 8;
    constexpr int kPropertyChoices = 6;
    // A merge takes two runes, and with fewer the second slot could not be filled.
    if (Journey().unEquipedRunes.size() < 2) return;
    run.Press("RuneShopPanel/BtnMerge");
    for (const char* slot : {"RuneMergePanel/RuneShow1", "RuneMergePanel/RuneShow2"}) {
        run.Press(slot);
        run.Press("RuneSelectPanel/BtnRuneOperate");
    }
    for (int i = 1; i <= kEffectChoices; ++i) run.TryPress(fmt::format("RuneMergePanel/RuneEffect{}", i));
    for (int i = 1; i <= kPropertyChoices; ++i) run.TryPress(fmt::format("RuneMergePanel/RuneProperty{}", i));
    PressAndAgree(run, "RuneMergePanel/BtnDoMerge");
    // A refused merge brings no result to confirm, so the merge panel is closed by its own button
    // instead.
    if (!run.TryPress("RuneResultPanel/BtnRuneResultConfirm")) run.Press("RuneMergePanel/BtnRuneMergeClose");
}

void UpgradeBestRune(GameRun& run) {
    run.Press("RuneShopPanel/BtnUpdate");
    if (run.TryPress("RuneUpdatePanel/BtnRuneOperate")) run.Agree();
    run.Press("RuneUpdatePanel/BtnRuneUpdateClose");
}

/// A road's text ends with its danger.
std::string DangerOfRoad(int road) {
    // The road's text must be on screen, as the lookup's result is used without a test. The cast
    // throws if the object is not a label.
    const std::string& text =
        dynamic_cast<Label&>(*GameRun::Shown(fmt::format("WayChoosePanel/ImgWay{}/TxtDesc", road))).text;
    // Cuts from the last occurrence of the marker to the end. A text without the marker makes
    // substr throw.
    return text.substr(text.rfind("难度"));
}

int AccountPieces() {
    int pieces = 0;
    for (const auto& [name, hero] : GameDataHolder::GetInstance().dicFigures) pieces += hero->piece;
    return pieces;
}

}  // namespace

// Needs the map's panel to be shown. While an event is being processed it lets one frame pass and
// returns, so the caller has to call again.
void Travel(GameRun& run) {
    const JourneyController& map = *GameRun::Shown("JourneyPanel")->GetComponent<JourneyController>();
    if (Journey().eventProcessing) return run.Step();
    // A walk that has already begun is waited for without rolling a second time.
    if (!map.IsUnderWay()) {
        TendParty(run);
        run.Press("JourneyPanel/BtnRollDice");
    }
    run.WaitUntil("the end of a walk", [&map] { return !map.IsUnderWay(); });
}

void VisitTown(GameRun& run) {
    // The later lines overrule the earlier ones: a recruit comes before healing, and healing
    // before the random pick. The pick is drawn in any case, so the number of draws does not
    // depend on the party's state.
    const char* facility = run.Pick(std::array{"RuneShop", "Trainer", "Tavern"});
    if (std::ranges::any_of(Journey().roleList, IsBadlyHurt)) facility = "Rebirth";
    if (NeedsRecruit()) facility = "Tavern";
    run.Press(fmt::format("TownPanel/ImgChoice{}/BtnChoose", facility));
}

void VisitRuneShop(GameRun& run) {
    // Clears away panels that may still lie over the shop, the rune picker and the result before
    // the merge panel. Those not shown are passed over.
    for (const char* close : {"RuneSelectPanel/BtnRuneSelectClose", "RuneResultPanel/BtnRuneResultConfirm",
                              "RuneTradePanel/BtnClose", "RuneMergePanel/BtnRuneMergeClose",
                              "RuneUpdatePanel/BtnRuneUpdateClose"}) {
        run.TryPress(close);
    }
    SellWorstRunes(run);
    BuyBestRune(run);
    if (PartySize() >= Deployment::kMaxOnField) {
        MergeBestRunes(run);
        UpgradeBestRune(run);
    }
    PressAndAgree(run, "RuneShopPanel/BtnContinue");
}

void VisitTavern(GameRun& run) {
    if (Journey().gold > 2 * kHirePrice && run.Chance(kWhimChance))
        PressAndAgree(run, "TavernPanel/BtnRefresh");
    PressAndAgree(run, fmt::format("TavernPanel/RoleSelect{}/BtnHire",
                                   run.Draw(0, JourneyDataHolder::kTavernOffers) + 1));
    // The panel may already have gone after the hire. If it is still there, it is closed so that
    // the stop ends.
    if (GameRun::IsShown("TavernPanel")) run.Press("TavernPanel/BtnClose");
}

void VisitTrainer(GameRun& run) {
    // The draw is limited to the heroes present: a party of three gives 1 to 3, and a larger one
    // stops at kMaxOnField.
    PressAndAgree(run, fmt::format("TrainPanel/ImgRoleDetail{}",
                                   run.Draw(0, std::min(PartySize(), Deployment::kMaxOnField)) + 1));
}

void TakeEvent(GameRun& run) {
    // These areas are numbered from 0, so the draw of 0 to 2 is used without adding one.
    PressAndAgree(run, fmt::format("JourneyEventPanel/AreaSelect{}/BtnSelect", run.Draw(0, kEvents)));
}

void ChooseRoad(GameRun& run) {
    // One time in five the road is random. Otherwise the road whose danger text sorts first is
    // taken, and among equal texts the lowest number.
    const int road =
        run.Chance(kWhimChance) ? run.Draw(0, kRoads) + 1 : std::ranges::min({1, 2, 3}, {}, DangerOfRoad);
    PressAndAgree(run, fmt::format("WayChoosePanel/ImgWay{}/BtnChoose", road));
}

// Works out what the account should hold before leaving the journey, and compares it afterwards.
// The journey is counted in the tally only if both sums agree.
void Settle(GameRun& run) {
    const JourneyDataHolder& journey = Journey();
    const GameDataHolder& account = GameDataHolder::GetInstance();
    if (run.Chance(kWhimChance)) run.Press("JourneyResultPanel/BtnAd");
    run.WatchAdvert();

    // Copied before the journey is ended, because its data may no longer stand when the tally is
    // written.
    const bool won = journey.journeySuccess;
    if (won && journey.currentMap != journey.maxMap) throw Fault("a journey was won before its last page");
    // Reckoned after the advert, so that whatever it changes in the loot is included.
    const int diamonds = account.diamond + journey.GetPaidLoot(journey.diamondCount);
    int pieces = AccountPieces();
    // The paid share is taken for each figure separately and then added up. The comparison is of
    // the total over all heroes, not of each hero's pieces.
    for (const auto& [name, gathered] : journey.figurePieces) pieces += journey.GetPaidLoot(gathered);

    run.Press("JourneyResultPanel/BtnEndJourney");
    // A journey that still has its pages after the first press has not ended yet, so the button is
    // pressed once more.
    if (journey.maxMap > 0) run.Press("JourneyResultPanel/BtnEndJourney");
    if (account.diamond != diamonds || AccountPieces() != pieces)
        throw Fault("the account did not receive the journey's loot");
    ++run.tally.journeys;
    run.tally.won += won ? 1 : 0;
}

}  // namespace quorvane::playtest
