#include "skills/active/summon_skill.h"

#include "enemies/ai/enemy_ai.h"
#include "skills/active/skill_kit.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

void SummonSkill::DoCast(int /*aimId*/) { DoCast(Cell{}); }

void SummonSkill::DoCast(Cell pos) {
    Summon(*this, pos);
    StartCooldown();
    EndTurn();
}

RoleProperty SummonSkill::SummonProperty(const Properties<float>& own, int level) {
    RoleProperty property;
    property += kDefaultProperties<float>;
    property += own;
    property.level = level;
    return property;
}

RoleProperty SummonSkill::CloneProperty() const {
    const RoleProperty& source = Caster().role->roleStatus.roleProperty;
    RoleProperty property;
    property += source;
    property.dod = 0;
    property.level = source.level;
    return property;
}

std::shared_ptr<Role> SummonSkill::CloneRole(const RoleProperty& property) const {
    const Role& source = *Caster().role;
    auto clone = std::make_shared<Role>();
    FillRole(*clone, source.name, source.profession, property, source.rsp);
    for (auto& skill : clone->rsp.activeSkillList) skill = skill->CopyActiveSkillForRoleFromRole(*clone);
    for (auto& passive : clone->rsp.passiveSkillList) passive = passive->CopySkill();
    if (source.enemyAI) clone->enemyAI = source.enemyAI->CreateFresh();
    return clone;
}

CharacterPtr SummonSkill::PlaceUnit(std::shared_ptr<Role> summoned, Cell pos) const {
    return BringIntoBattle(std::move(summoned), pos, {.summonerId = characterId});
}

void SummonSkill::PlaceUnitAnywhere(std::shared_ptr<Role> summoned) const {
    if (const std::optional<Cell> pos = BattleDataHolder::GetRandomFreePos())
        PlaceUnit(std::move(summoned), *pos);
}

std::optional<std::string> SummonSkill::RefusalOnFullBoard() {
    if (BattleDataHolder::GetFreePos().empty()) return "空地不足";
    return std::nullopt;
}

void SummonSkill::FillRole(Role& made, std::string_view name, Profession profession,
                           const RoleProperty& property, RoleStandardProperty rsp) {
    made.name = name;
    made.profession = profession;
    made.roleStatus = RoleStatus(0, property, rsp.energyType);
    made.rsp = std::move(rsp);
}

}  // namespace quorvane
