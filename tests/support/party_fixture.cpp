/*
 * Builds runes by effect name and puts a party into a journey where it can trade. The constructor
 * assembles the scene and then starts a journey with three heroes, so a test begins with
 * `Journey()` filled. `Restart` assembles the scene again but takes the journey from the saved
 * record instead of starting one.
 */
#include "support/party_fixture.h"

#include <algorithm>

#include "gamedata/game_data_holder.h"
#include "gamedata/global_data_holder.h"
#include "gamedata/records/storage.h"
#include "gamedata/team_service.h"
#include "journey/stops/rune_shop.h"
#include "journey/team/team_panels.h"
#include "look/shared_screens.h"

namespace quorvane {

const RuneEffect* EffectNamed(std::string_view name) {
    const auto effects = RuneEffect::GetAllRuneEffects();
    const auto found = std::ranges::find(effects, name, &RuneEffect::name);
    // An unknown name throws here, so `MakeRune` never puts a null effect into a rune.
    if (found == effects.end()) throw std::invalid_argument(std::string(name) + " is no rune effect");
    return &*found;
}

std::shared_ptr<Rune> MakeRune(int quality, const Texts& effects, std::vector<int> bonuses) {
    Rune rune{.quality = quality, .listProperty = std::move(bonuses)};
    for (const std::string& name : effects) rune.runeEffects.push_back(EffectNamed(name));
    return std::make_shared<Rune>(std::move(rune));
}

PartyTest::PartyTest(const HeadlessOptions& options, void (*addPanels)(Node&))
    : GameTest(options), addPanels_(addPanels) {
    // `Launch` needs the host, which the base class has made by now, and `addPanels_`, which is
    // set just above.
    Launch();
    SetParty({"铁戟", "澄星", "若溪"});
}

void PartyTest::AddShopAndTeam(Node& root) {
    for (const auto add : {AddRuneShopPanel, AddTeamDetailPanel, AddTeamRuneManagePanel, AddRoleDetailPanel,
                           AddRuneDetailPanel}) {
        add(root);
    }
}

void PartyTest::Launch() const {
    GlobalDataHolder::GetInstance().UserId = "tester";
    GameDataHolder::GetInstance().AddMissingFigures();
    for (const auto add : {AddBackdrop, addPanels_, AddConfirmPanel}) add(Root());
}

void PartyTest::SetParty(const Texts& names) {
    TeamService::StartNewJourney(1, names);
    // Every grid becomes a rune shop, so the party stands at one whichever grid it is on.
    for (int i = 0; i < JourneyDataHolder::kGridCount; ++i)
        Journey().dicMapGridType[i] = MapGridType::RuneShop;
    Journey().eventProcessing = true;
    Journey().gold = 100;
}

std::shared_ptr<Rune> PartyTest::GiveRune(std::shared_ptr<Rune> rune) {
    Journey().AddNewRune(rune);
    return rune;
}

void PartyTest::GiveRunes(int count, int quality) {
    for (int i = 0; i < count; ++i) GiveRune(Rune::GetNewRune(quality));
}

void PartyTest::Restart() {
    Relaunch();
    Launch();
    // A failed assertion leaves only this function; the test that called `Restart` goes on.
    ASSERT_TRUE(Storage::LoadJourneyJsonFromFile());
}

void PartyTest::Press(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) host.Press(path);
}

std::string PartyTest::Answer(std::string_view button) {
    // The text is read before the press, since the press closes the dialog. If no dialog is shown,
    // `TextOf` throws.
    std::string text = TextOf("ConfirmPanel/TxtConfirmContent");
    host.Press(button);
    return text;
}

}  // namespace quorvane
