/// A party that stands at a rune shop, in a scene that by default holds only the shop and the team panels.
#pragma once

#include <gmock/gmock.h>

#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "support/game_test.h"

namespace quorvane {

using Texts = std::vector<std::string>;

const RuneEffect* EffectNamed(std::string_view name);
constexpr int Bonus(PropertyCode code, int value) {
    return static_cast<int>(code) * Rune::kPropertyTimes + value;
}
std::shared_ptr<Rune> MakeRune(int quality, const Texts& effects, std::vector<int> bonuses = {});

class PartyTest : public GameTest {
protected:
    explicit PartyTest(const HeadlessOptions& options = {}, void (*addPanels)(Node&) = AddShopAndTeam);

    static JourneyDataHolder& Journey() { return JourneyDataHolder::GetInstance(); }
    static Role& Hero(int index) { return *Journey().roleList.at(index); }
    static void SetParty(const Texts& names);
    static std::shared_ptr<Rune> GiveRune(std::shared_ptr<Rune> rune);
    static void GiveRunes(int count, int quality);

    /// A new launch, with the journey read back from its record.
    void Restart();
    void Press(std::initializer_list<std::string_view> paths);
    /// Both answer the text of the dialog that they close.
    std::string Agree() { return Answer("ConfirmPanel/BtnConfirm"); }
    std::string ReadNotice() { return Answer("ConfirmPanel/BtnContinue"); }

private:
    static void AddShopAndTeam(Node& root);
    void Launch() const;
    std::string Answer(std::string_view button);

    void (*addPanels_)(Node&);
};

}  // namespace quorvane
