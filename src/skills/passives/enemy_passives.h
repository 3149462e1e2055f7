/// The passives of enemy kinds, bosses and their shadows.
#pragma once

#include "foundation/catalogues.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

// Holds only its traits and passes its own type to PassiveOf, the pattern of all the structs here.
// The text is a fixed literal, so a changed rule means editing it by hand. It promises critical
// hits above half HP and full lifesteal otherwise; exactly half, such as 100 of 200, falls under
// lifesteal.
struct AdvanceAndRetreatFreely final : PassiveOf<AdvanceAndRetreatFreely> {
    static constexpr PassiveTraits kTraits{.name = "进退自如",
                                           .text = ":生命值大于一半攻击会暴击，否则获得100%吸血",
                                           .icon = SkillSpriteManager::Passive_AdvanceAndRetreatFreely};
};

// The text describes a cut in both directions, for damage dealt to distant enemies and damage
// taken from ranged ones. At 10% for each further cell, 3 cells mean 30%.
struct BefriendingfarAttackingNear final : PassiveOf<BefriendingfarAttackingNear> {
    static constexpr PassiveTraits kTraits{
        .name = "远交近攻",
        .text = ":对远处的敌人造成的伤害，和受到远程敌人的伤害都下降，每多距离1格，则下降10%",
        .icon = SkillSpriteManager::Passive_BefriendingFarAttackingNear};
};

// The condition in the text is strictly below 50% HP. The icon comes from the Active_ group of
// sprites, not the Passive_ one.
struct Bloodrage final : PassiveOf<Bloodrage> {
    static constexpr PassiveTraits kTraits{.name = "血性狂暴",
                                           .text = "：生命小于50%则攻击间隔减少一半",
                                           .icon = SkillSpriteManager::Active_Bloodrage};
};

// Uses the same icon as Bloodrage, so only the name and text tell the two apart on screen.
struct DamageEcho final : PassiveOf<DamageEcho> {
    static constexpr PassiveTraits kTraits{.name = "伤害回响",
                                           .text = "：每次受到伤害的时候，对所有敌人造成伤害量的法伤",
                                           .icon = SkillSpriteManager::Active_Bloodrage};
};

// The text puts the growth at the end of each turn, so a fight's first turn is still played
// without it.
struct DamageGrowing final : PassiveOf<DamageGrowing> {
    static constexpr PassiveTraits kTraits{.name = "伤害成长",
                                           .text = ":每回合结束时成长，造成的所有伤害增加2%",
                                           .icon = SkillSpriteManager::Passive_DamageGrowing};
};

// The text gives different shares for HP and the main attribute: 300 HP and 90 of the attribute
// would leave 150 and 60.
struct Division final : PassiveOf<Division> {
    static constexpr PassiveTraits kTraits{.name = "分身",
                                           .text = "：死亡后分身，保留一半生命值和三分之二主属性",
                                           .icon = SkillSpriteManager::Passive_Division};
};

// The text speaks of current HP, not the maximum, so the drain shrinks as it repeats: 200 HP loses
// 20, then 180 loses 18.
struct EnergyAbsorption final : PassiveOf<EnergyAbsorption> {
    static constexpr PassiveTraits kTraits{.name = "精气吸收",
                                           .text = "：每回合开局吸收所有敌人10%的当前血量",
                                           .icon = SkillSpriteManager::Passive_EnergyAbsorption};
};

// The text states only the ceiling of the bonus, 300%, and not how it climbs as HP falls.
struct Fury final : PassiveOf<Fury> {
    static constexpr PassiveTraits kTraits{.name = "狂怒",
                                           .text = "：血量越少，伤害越高，最高提升300%伤害",
                                           .icon = SkillSpriteManager::Passive_Fury};
};

struct Irritability final : PassiveOf<Irritability> {
    static constexpr PassiveTraits kTraits{.name = "易怒",
                                           .text = "：受到伤害的时候获得5倍怒气",
                                           .icon = SkillSpriteManager::Passive_Irritability};
};

// By the text, the threat is halved only towards the target that was struck, not towards everyone.
struct MindfulSoothing final : PassiveOf<MindfulSoothing> {
    static constexpr PassiveTraits kTraits{.name = "心灵安抚",
                                           .text = ":每次攻击后，减少对受击目标50%的仇恨",
                                           .icon = SkillSpriteManager::Passive_MindfulSoothing};
};

// The text extends the 30% reduction to the whole side, not just to the bearer.
struct ProtectHalo final : PassiveOf<ProtectHalo> {
    static constexpr PassiveTraits kTraits{.name = "保护光环",
                                           .text = "：减少所有己方单位30%的所受伤害",
                                           .icon = SkillSpriteManager::Passive_ProtectHalo};
};

// The text gives the bonus per point of anger: 10 points mean 30%.
struct RagePower final : PassiveOf<RagePower> {
    static constexpr PassiveTraits kTraits{
        .name = "狂暴之力", .text = "：每点怒气提高3%伤害", .icon = SkillSpriteManager::Passive_RagePower};
};

// The text names a duration of one turn but no amount for the attack bonus. Its icon also belongs
// to the Active_ group.
struct RetaliationStrike final : PassiveOf<RetaliationStrike> {
    static constexpr PassiveTraits kTraits{.name = "复仇打击",
                                           .text = "：受到伤害时增加攻击力，持续1回合",
                                           .icon = SkillSpriteManager::Active_RetaliationStrike};
};

// Unlike UnitedAgainstCommonEnemy, the other passive here that helps teammates on death, its text
// passes on threat towards the killer and no damage bonus.
struct Revenge final : PassiveOf<Revenge> {
    static constexpr PassiveTraits kTraits{.name = "复仇",
                                           .text = ":死亡时使队友继承对击杀者的仇恨",
                                           .icon = SkillSpriteManager::Passive_Revenge};
};

// The text names the moment and the damage type but no amount, so it holds whatever the strength
// of the aura.
struct SearingAura final : PassiveOf<SearingAura> {
    static constexpr PassiveTraits kTraits{.name = "灼热光环",
                                           .text = ":回合开始时对所有敌方单位造成魔法伤害",
                                           .icon = SkillSpriteManager::Passive_SearingAura};
};

struct SelfExplosion final : PassiveOf<SelfExplosion> {
    static constexpr PassiveTraits kTraits{.name = "自爆",
                                           .text = ":死亡后自爆，对所有敌方单位造成200%法伤的伤害",
                                           .icon = SkillSpriteManager::Passive_SelfExplosion};
};

// Half of a pair with ShadowLord, whose icon it shares. By the text, 200 damage dealt by a shadow
// gives its lord 10% more damage and 1% more vulnerability.
struct Shadow final : PassiveOf<Shadow> {
    static constexpr PassiveTraits kTraits{.name = "影子",
                                           .text = ":每造成20点伤害，使影之主增加1%伤害和0.1%易伤",
                                           .icon = SkillSpriteManager::Passive_ShadowLord};
};

// The text ties the benefits to at least one shadow being on the field, and the backlash to the
// loss of all of them, not of the first.
struct ShadowLord final : PassiveOf<ShadowLord> {
    static constexpr PassiveTraits kTraits{
        .name = "影之主",
        .text = ":场上有影子存在的时候，获得吸血和暴击，影子全部消亡后，会被反噬",
        .icon = SkillSpriteManager::Passive_ShadowLord};
};

struct SpiritStrikeback final : PassiveOf<SpiritStrikeback> {
    static constexpr PassiveTraits kTraits{.name = "幽魂回击",
                                           .text = ":受攻击后立刻发起一次反击",
                                           .icon = SkillSpriteManager::Passive_SpiritStrikeback};
};

// Has the same displayed name and icon as ThornArmor among the hero passives, but its text
// reflects 50% instead of 25%. The display name therefore cannot identify the type.
struct ThornArmor2 final : PassiveOf<ThornArmor2> {
    static constexpr PassiveTraits kTraits{
        .name = "荆棘护甲", .text = "：反弹受到伤害的50%", .icon = SkillSpriteManager::Passive_ThornArmor};
};

// The text adds one layer for each attack received, and it goes to the attacker rather than to the
// bearer.
struct ToxicArmor final : PassiveOf<ToxicArmor> {
    static constexpr PassiveTraits kTraits{.name = "毒性铠甲",
                                           .text = ":被攻击时使攻击发起者获得一层毒素",
                                           .icon = SkillSpriteManager::Passive_ToxicArmor};
};

// The text grants the bonus for the whole battle, in contrast to the single turn of
// RetaliationStrike.
struct UnitedAgainstCommonEnemy final : PassiveOf<UnitedAgainstCommonEnemy> {
    static constexpr PassiveTraits kTraits{.name = "同仇敌忾",
                                           .text = ":死亡时使队友获取伤害增加100%的BUFF，持续整场",
                                           .icon = SkillSpriteManager::Passive_UnitedAgainstCommonEnemy};
};

}  // namespace quorvane
