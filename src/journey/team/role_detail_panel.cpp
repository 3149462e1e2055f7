/// The journey's hero sheet, with the popup in which a rune slot is filled or emptied.
#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/tweens.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "journey/team/team_panels.h"
#include "journey/team/team_views.h"

namespace quorvane {
namespace {

// After construction it is driven by events and clicks: PanelOpened stores the hero and draws the
// sheet, and the rune popup then edits that same hero in place. The figures and slot images on the
// sheet are drawn again when the popup closes, not after each change of rune.
class RoleDetailPanelController final : public Component {
public:
    explicit RoleDetailPanelController(Node& node);

private:
    /// The sheet of a hero who is not hired can only be read.
    void PanelOpened(std::shared_ptr<Role> role, bool hired);
    void RefreshProperty();
    void RefreshRuneEquip(bool canEquip);
    void OpenTrainChoosePanel() const;
    void OpenRuneDetail(const RuneEffect* effect) const;

    void OpenRuneEquipPanel(std::size_t pos);
    void RefreshRuneEquipPanel();
    /// What the slot held becomes spare. None empties it.
    void EquipRune(const std::shared_ptr<Rune>& rune);
    void CloseRuneEquipPanel();

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    RoleDetailView view_;
    // Null until the first PanelOpened. The other methods dereference it unchecked, so they must
    // run after that. Holding a share keeps the hero alive while the sheet shows him.
    std::shared_ptr<Role> role_;
    // Index into the hero's runeArray of the slot being edited. OpenRuneEquipPanel sets it before
    // the popup is filled.
    std::size_t equipedPos_ = 0;
};

RoleDetailPanelController::RoleDetailPanelController(Node& node) : Component(node), view_(node) {
    view_.btnClose.onClick = [&node] {
        node.Hide();
        // The team sheet listens for this and redraws its cards, since the hero may have changed
        // here.
        EventCenter::Broadcast(EventDefine::CloseRoleDetailPanel);
    };
    view_.btnLevelUp.onClick = [this] { OpenTrainChoosePanel(); };
    view_.runeEquipMask.onClick = view_.btnRuneEquipClose.onClick = [this] { CloseRuneEquipPanel(); };
    view_.runeEffect.onEffect = [this](const RuneEffect* effect) { OpenRuneDetail(effect); };
    view_.runeEquiped.onEffect = view_.runeEffect.onEffect;
    // Given as a function that returns a copy of the list, so a caller can walk it while EquipRune
    // changes the original.
    view_.runeFree.items = [this] { return journey_.unEquipedRunes; };
    view_.runeFree.fill = [this](RuneActionCard& card, const std::shared_ptr<Rune>& rune) {
        card.onEffect = view_.runeEffect.onEffect;
        // The closure copies the shared pointer, so it does not depend on the reference passed to
        // `fill`.
        card.Offer(rune, "装备", [this, rune] { EquipRune(rune); });
    };
    // Both events run the same method, so a refresh also closes the rune popup and may bring
    // another hero.
    for (const auto& event : {EventDefine::OpenRoleDetailPanel, EventDefine::RefreshRoleDetailPanel}) {
        EventCenter::AddListener(event, this, &RoleDetailPanelController::PanelOpened);
    }
    node.Hide();
}

void RoleDetailPanelController::PanelOpened(std::shared_ptr<Role> role, bool hired) {
    // Comes first, as all the drawing below reads role_.
    role_ = std::move(role);
    GetNode().Show();
    view_.runeEquipMask.Hide();
    view_.sheet.title.text = role_->name;
    view_.btnLevelUp.SetActive(hired);
    view_.imgDot.SetActive(role_->skillLeft > 0);
    view_.body.stand.Set(role_->rsp.sprites);
    view_.body.areaSkill.Set(role_->rsp);
    RefreshProperty();
    RefreshRuneEquip(hired);
}

void RoleDetailPanelController::RefreshProperty() {
    const RoleStatus& status = role_->roleStatus;
    const Properties<int> properties = status.GetProperties();
    PropertyBlock& block = view_.body.areaProperty;
    block.Set(properties, role_->rsp.energyType, static_cast<int>(status.runeArray.size()));
    // These two rows show current and maximum together, such as 45/60, and follow Set so that they
    // have the last word.
    block.SetValue("TxtHP", fmt::format("{}/{}", status.curHP, properties.maxHP));
    block.SetValue("TxtEnergy", fmt::format("{}/{}", status.curEnergy, properties.maxEnergy));
}

void RoleDetailPanelController::RefreshRuneEquip(bool canEquip) {
    const RuneList& worn = role_->roleStatus.runeArray;
    view_.runeEffect.Set(role_->roleStatus.GetRuneEffects());
    // There is an image for each possible slot, but a hero may have fewer. With a runeArray of
    // size 3, images 0 to 2 show a rune or a blank and the rest show RuneForbiden.
    for (std::size_t i = 0; i < view_.runeSlots.size(); ++i) {
        Image& slot = *view_.runeSlots[i];
        const bool exists = i < worn.size();
        const bool empty = exists && !worn[i];
        slot.sprite = !exists ? VarsManager::RuneForbiden
                      : empty ? VarsManager::RuneBlank
                              : worn[i]->GetSprite();
        slot.color = {};
        // A slot flashes only if a press could fill it now: it is empty, the hero may be changed
        // and a spare rune exists.
        slot.GetComponent<FlashController>()->enabled = empty && canEquip && !journey_.unEquipedRunes.empty();
        // The images are reused for every hero, so the previous hero's handler must go before a
        // new one is considered.
        slot.onClick = nullptr;
        // An occupied slot opens the popup too, so that its rune can be swapped or taken off.
        if (exists && canEquip) slot.onClick = [this, i] { OpenRuneEquipPanel(i); };
    }
}

void RoleDetailPanelController::OpenTrainChoosePanel() const {
    if (role_->skillLeft <= 0) return ShowTip("没有剩余的技能点");
    EventCenter::Broadcast(EventDefine::OpenTrainChoosePanel, role_);
}

void RoleDetailPanelController::OpenRuneDetail(const RuneEffect* effect) const {
    // The counts go along so that the popup can grey the tiers this hero has not reached.
    EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromRole, effect,
                           role_->roleStatus.GetRuneEffects());
}

void RoleDetailPanelController::OpenRuneEquipPanel(std::size_t pos) {
    equipedPos_ = pos;
    view_.runeEquipMask.Show();
    RefreshRuneEquipPanel();
    EventCenter::Broadcast(EventDefine::RuneEquipPanelOpened);
}

void RoleDetailPanelController::RefreshRuneEquipPanel() {
    view_.runeEquiped.Offer(role_->roleStatus.runeArray.at(equipedPos_), "卸下",
                            [this] { EquipRune(nullptr); });
    // The spare list has changed length after a swap, so the view returns to its first page.
    view_.runeFree.ShowPage(0);
}

void RoleDetailPanelController::EquipRune(const std::shared_ptr<Rune>& rune) {
    // With A in the slot and B chosen, B leaves the spare list, takes the slot, and A becomes
    // spare. Only a rune that came off can have lowered the maximum, so hit points are fitted in
    // that case alone.
    journey_.RemoveRune(rune);
    if (auto old = std::exchange(role_->roleStatus.runeArray.at(equipedPos_), rune)) {
        journey_.AddNewRune(std::move(old));
        role_->roleStatus.FitHPToMax();
    }
    // Refilling the cards may replace the callback that owns `rune`, so the parameter is not read
    // past this point.
    RefreshRuneEquipPanel();
    view_.body.areaSkill.Redraw();
    Storage::SaveJourneyAsJsonToFile();
    EventCenter::Broadcast(EventDefine::RefreshRuneArea);
}

void RoleDetailPanelController::CloseRuneEquipPanel() {
    view_.runeEquipMask.Hide();
    RefreshProperty();
    // True holds here because slots get a click handler only when the hero may be changed, so the
    // popup was opened for such a hero.
    RefreshRuneEquip(true);
}

}  // namespace

void AddRoleDetailPanel(Node& parent) {
    parent.Add("RoleDetailPanel", Fill()).Attach<RoleDetailPanelController>();
}

}  // namespace quorvane
