#include "skills/active/totem_skills.h"

#include "skills/active/priest_skills.h"
#include "skills/active/skill_kit.h"
#include "skills/active/tank_skills.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane {

RoleProperty TotemSkill::TotemProperty() const {
    const auto hel = static_cast<float>(CasterStatus().GetHel());
    RoleProperty property;
    property.level = CasterStatus().level;
    property.spd = std::trunc(hel * (Has(Extra2) ? 1.0f : 0.75f));
    property.maxHP = hel * (Has(Extra4) ? 4.0f : 3.0f);
    property.def = property.mgr = Has(Extra4) ? 15.0f : 0.0f;
    property.maxEnergy = 100;
    property.range = 3;
    return property;
}

RoleStandardProperty TotemSkill::TotemLooks(Sprite portrait, SpriteList sprites) const {
    return {.portrait = portrait,
            .sprites = sprites,
            .energyType = EnergyType::Mana,
            .mainProperty = MainProperty::HEL,
            .passiveSkillList = PassiveSkillManager::CopyPassiveSkillListFromSummoner(characterId)};
}

template <class LifeBuff>
void TotemSkill::Raise(std::shared_ptr<Role> totem, Cell pos) const {
    for (const CharacterPtr& old : BattleDataHolder::GetAllActiveTeammatesByName(totem->name, characterId)) {
        ShowChange(old->id, {.hpChange = -old->status.curHP});
        old->status.StatusChange({.hpChange = -(old->status.curHP + old->status.curShield)});
    }
    const CharacterPtr unit =
        BringIntoBattle(std::move(totem), pos, {.summonerId = characterId, .isTotem = true});
    unit->status.AddBuff(std::make_shared<LifeBuff>(LifeTurns(), unit->id));
}

void HealTotem::DoSummon(Cell pos) {
    RoleProperty property = TotemProperty();
    property.hel = std::trunc(static_cast<float>(CasterStatus().GetHel()) * (Has(Extra) ? 2.0f : 1.5f));
    const auto totem = MakeRole<quorvane::Heal, Defend>(
        "治疗图腾", Profession::Priest, property,
        TotemLooks(SkinsManager::HealTotemPortrait, SkinsManager::SkinsHealTotem));
    Raise<BuffHealTotem>(totem, pos);
}

std::string HealTotem::Describe() const { return fmt::format("：召唤一个治疗图腾，存在{}回合", LifeTurns()); }

void EnergyTotem::DoSummon(Cell pos) {
    const auto totem = MakeRole<EnergyRecover, Defend>(
        "能量图腾", Profession::Priest, TotemProperty(),
        TotemLooks(SkinsManager::EnergyTotemPortrait, SkinsManager::SkinsEnergyTotem));
    if (Has(Extra)) totem->rsp.activeSkillList.front()->AddSkillEnhancement(Extra);
    Raise<BuffEnergyTotem>(totem, pos);
}

std::string EnergyTotem::Describe() const {
    return fmt::format("：召唤一个能量图腾，存在{}回合", LifeTurns());
}

std::optional<StatusChangeEntity> EnergyRecover::RecoverySkills(int aimId) const {
    return Recovery(aimId, {.energyChange = 10});
}

void EnergyRecover::Resolve(int aimId) { SingelRecover(*this, aimId); }

std::string EnergyRecover::Describe() const {
    return fmt::format("：为友方单位回复10点{}", Has(Extra) ? "能量" : "魔法");
}

}  // namespace quorvane
