/*
 * Asks the player for a reserve when a hero has fallen, and puts the chosen one on the board. The
 * OpenBenchPanel event brings the fallen unit's id to PanelOpened, which fills the entries. A
 * click on an entry's button runs SelectRole, which places the reserve and then reopens the panel
 * for the next waiting hero, or broadcasts that the selecting is over. deadCharacterId_ links the
 * two steps.
 */
#include "battle/panels/bench_panel_controller.h"

#include <fmt/format.h>

#include "battle/character_controller.h"
#include "foundation/event_center.h"
#include "gamedata/role.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

std::string NameAndProfession(const Role& role) {
    return fmt::format("{}({})", role.name, GetProfessionStr(role.profession));
}

// Strength is the fallback for every main property other than MAG and HEL.
std::string MainPropertyText(const Role& role) {
    switch (role.rsp.mainProperty) {
        case MainProperty::MAG: return fmt::format("法伤：{}", role.roleStatus.GetMag());
        case MainProperty::HEL: return fmt::format("治疗：{}", role.roleStatus.GetHel());
        default: return fmt::format("力量：{}", role.roleStatus.GetStr());
    }
}

}  // namespace

BenchPanelController::BenchPanelController(Node& node, const BenchPanelView& view)
    : Component(node), view_(view) {
    EventCenter::AddListener(EventDefine::OpenBenchPanel, this, &BenchPanelController::PanelOpened);
}

void BenchPanelController::PanelOpened(int characterId) {
    const CharacterPtr deadCharacter = BattleDataHolder::GetDeadPlayerById(characterId);
    if (!deadCharacter) return;
    deadCharacterId_ = characterId;
    GetNode().Show();
    view_.txtTitle.text = NameAndProfession(*deadCharacter->role) + "受到重伤，选择一个替补";
    const RoleList& benches = BattleDataHolder::GetBenches();
    view_.FitTo(benches.size());
    // Goes through the entries, not the reserves: with one reserve, the second and third entry get
    // null and are switched off.
    for (std::size_t i = 0; i < view_.entries.size(); ++i) {
        FillAreaRoleSelect(view_.entries[i], i < benches.size() ? benches[i] : nullptr);
    }
}

void BenchPanelController::FillAreaRoleSelect(const BenchPanelView::Entry& entry,
                                              const std::shared_ptr<Role>& role) {
    entry.root.SetActive(role != nullptr);
    entry.btnConfirm.onClick = nullptr;
    if (!role) return;
    const RoleStatus& status = role->roleStatus;
    entry.imgPortrait.Set(role->rsp.portrait, role->profession);
    entry.txtName.text = NameAndProfession(*role);
    entry.txtHP.text = fmt::format("{}/{}", status.curHP, status.GetMaxHP());
    entry.txtMainProperty.text = MainPropertyText(*role);
    entry.txtSpd.text = fmt::format("速度：{}", status.GetSpd());
    // The handler shares ownership of the role, which SelectRole still needs after RemoveBench has
    // taken it off the bench.
    entry.btnConfirm.onClick = [this, role] { SelectRole(role); };
}

void BenchPanelController::SelectRole(const std::shared_ptr<Role>& role) {
    GetNode().Hide();
    // The hero leaves the waiting list before NextCharacterToTransform is asked, or the same hero
    // could come up again.
    BattleDataHolder::RemoveCharacterToTransform(deadCharacterId_);
    const Cell fallenAt = BattleDataHolder::GetDeadPlayerById(deadCharacterId_)->status.pos;
    // Without a free cell nobody enters and the reserve stays on the bench, but the next waiting
    // hero still gets a turn.
    if (const std::optional<Cell> pos = BattleDataHolder::GetNearestFreePos(fallenAt)) {
        BattleDataHolder::RemoveBench(*role);
        BattleDataHolder::AddCharacterToStatistics(BringIntoBattle(role, *pos)->id);
    }
    if (const CharacterPtr next = BattleDataHolder::NextCharacterToTransform()) return PanelOpened(next->id);
    // The turn-order bar has kept the signal of the action in which the hero fell, and goes on by itself.
    EventCenter::Broadcast(EventDefine::SetBenchSelectingFasle);
}

}  // namespace quorvane
