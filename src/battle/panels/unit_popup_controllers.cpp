/*
 * Fills the popups that describe one unit, each opened by an event that carries the unit's ID. The
 * three unit popups share a base that looks the ID up in the registry, shows the node and hands
 * the unit to `PanelOpened`. The summary keeps the ID and broadcasts it again from its buttons to
 * open the others. The threat ranking listens for itself and reads `ThreatService`. Contents are
 * written only at an opening.
 */
#include "battle/panels/unit_popup_controllers.h"

#include <fmt/format.h>

#include "battle/character_controller.h"
#include "battle/threat_service.h"
#include "foundation/event_center.h"

namespace quorvane {
namespace {

/// The rows that the summary and the full table share.
void ShowCommonProperties(PropertyTable& table, const CharacterStatus& status) {
    // The energy caption is left to the callers, because the two tables word it differently.
    table.SetValue("TxtEnergy", status.curEnergy);
    table.SetValue("TxtSpd", status.GetSpd());
    table.SetValue("TxtDef", status.GetDef());
    table.SetValue("TxtMgr", status.GetMgr());
}

}  // namespace

// The handler calls the virtual `PanelOpened` only when an event arrives, so the derived class and
// its view must be complete by then.
UnitPopupController::UnitPopupController(Node& node, Event<int> opening, Node& btnClose) : Component(node) {
    btnClose.onClick = [&node] { node.Hide(); };
    EventCenter::AddListener(opening, *this, [this](int id) {
        // An ID without an active unit leaves the popup as it was, hidden or still showing the
        // unit before.
        if (const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id)) {
            GetNode().Show();
            PanelOpened(*unit);
        }
    });
}

CharacterDetailPanelController::CharacterDetailPanelController(Node& node, const CharacterDetailView& view)
    : UnitPopupController(node, EventDefine::OpenCharacterDetailPanel, view.btnClose), view_(view) {
    // `characterId_` is read at the click, not here, so handlers set once serve whichever unit was
    // opened last.
    const auto opens = [this](Event<int> event) {
        return [this, event] { EventCenter::Broadcast(event, characterId_); };
    };
    view_.btnDetail.onClick = opens(EventDefine::OpenPropertyDetailPanel);
    view_.btnThreat.onClick = opens(EventDefine::OpenThreatPanel);
    view_.btnBuffDetail.onClick = view_.buffLine.onClick = opens(EventDefine::OpenBuffDeatilPanel);
    // Replaces the handler that the base constructor set, so it has to hide the node itself as
    // well as clear the flag raised in `PanelOpened`.
    view_.btnClose.onClick = [&node] {
        node.Hide();
        BattleDataHolder::CharacterDeatilOpened() = false;
    };
}

void CharacterDetailPanelController::PanelOpened(const CharacterController& unit) {
    BattleDataHolder::CharacterDeatilOpened() = true;
    characterId_ = unit.id;
    const CharacterStatus& status = unit.status;
    view_.txtName.text = unit.characterName;
    view_.imgPortrait.Set(unit.csp.portrait, unit.isEnemy ? Profession::Other : unit.profession);

    PropertyTable& table = view_.properties;
    ShowCommonProperties(table, status);
    // 120 hit points read "120" without a shield and "120+30" with a shield of 30.
    table.SetValue("TxtHP", status.curShield == 0 ? std::to_string(status.curHP)
                                                  : fmt::format("{}+{}", status.curHP, status.curShield));
    // Both captions depend on the unit and are empty in the layout, so each opening sets them.
    table.SetCaption("TxtEnergy", EnergyCaption(unit.csp.energyType));
    table.SetCaption("TxtMain", MainPropertyCaption(unit.csp.mainProperty));
    table.SetValue("TxtMain", status.GetMain(unit.csp.mainProperty));

    view_.SetBuffs(status.buffs);
    view_.activeSkillArea.SetItems(unit.csp.activeSkillList);
    view_.passiveSkillArea.SetItems(unit.csp.passiveSkillList);
    view_.OfferThreat(unit.isEnemy);
}

void PropertyDetailPanelController::PanelOpened(const CharacterController& unit) {
    const CharacterStatus& status = unit.status;
    PropertyTable& table = view_.properties;
    // Every energy type other than `Mana` is captioned as 怒气.
    const bool usesMana = unit.csp.energyType == EnergyType::Mana;
    table.SetCaption("TxtEnergy", usesMana ? "当前魔法" : "当前怒气");
    table.SetCaption("TxtEnergyMax", usesMana ? "最大魔法" : "最大怒气");
    ShowCommonProperties(table, status);
    // With the four shared rows these fill all 19 entries of `kAllEntries`; the names must match
    // those there.
    const std::pair<const char*, int> values[] = {
        {"TxtHP", status.curHP},
        {"TxtMaxHP", status.GetMaxHP()},
        {"TxtShield", status.curShield},
        {"TxtEnergyMax", status.GetMaxEnergy()},
        {"TxtStr", status.GetStr()},
        {"TxtMag", status.GetMag()},
        {"TxtHel", status.GetHel()},
        {"TxtAgi", status.GetAgi()},
        {"TxtDod", status.GetDod()},
        {"TxtCri", status.GetCri()},
        {"TxtCdb", status.GetCdb()},
        {"TxtLowerDam", status.GetLowerDam()},
        {"TxtUpperDam", status.GetUpperDam()},
        {"TxtMov", status.GetMove()},
        {"TxtRange", status.GetRange()},
    };
    for (const auto& [entry, value] : values) table.SetValue(entry, value);
}

void BuffDetailController::PanelOpened(const CharacterController& unit) {
    const auto count = std::ssize(unit.status.buffs);
    // Nine buffs fit and keep the plain title; a tenth adds the count and the hint to scroll.
    view_.txtBuffTitle.text = count <= BuffDetailView::kLinesShown
                                  ? "Buff列表"
                                  : fmt::format("Buff列表（共{}个），滑动查看", count);
    view_.SetBuffs(unit.status.buffs);
}

ThreatPanelController::ThreatPanelController(Node& node, const ThreatPanelView& view)
    : Component(node), view_(view) {
    view_.btnClose.onClick = [&node] { node.Hide(); };
    EventCenter::AddListener(EventDefine::OpenThreatPanel, this, &ThreatPanelController::PanelOpened);
}

void ThreatPanelController::PanelOpened(int id) const {
    GetNode().Show();
    const ThreatService& threat = ThreatService::GetInstance();
    const std::vector<int> ranking = threat.GetThreatListOfEnemy(id);
    for (std::size_t i = 0; i < view_.threats.size(); ++i) {
        RankingRow& row = *view_.threats[i];
        row.Reset();
        // Not a `break`: the rows past the end of the ranking still have to be reset, or they
        // would keep the last enemy's units.
        if (i >= ranking.size()) continue;
        // The leader's threat is the full share, so 50 against 200 gives 0.25. At least 1 keeps
        // the division defined while all threat is 0.
        const int top = std::max(threat.GetThreatValue(id, ranking.front()), 1);
        const int value = threat.GetThreatValue(id, ranking[i]);
        // The ranking holds only IDs that the registry has just resolved, hence the direct
        // dereference.
        row.Set(*BattleDataHolder::GetActiveCharacterById(ranking[i]), value);
        row.SetShare(static_cast<float>(value) / static_cast<float>(top));
    }
}

}  // namespace quorvane
