/*
 * Resolves and describes the archers' skills that need more than the default hit or text. Two
 * pairs work together through buffs: SetUpArrow stacks layers on the caster that PrecisionShooting
 * reads and then removes, and MarkTarget leaves a mark on one opponent that ChainShooting looks
 * for. The texts read the same enhancements and layers as the effects, so a change to one usually
 * needs the other.
 */
#include "skills/active/archer_skills.h"

#include "skills/active/skill_kit.h"

namespace quorvane {

std::string Shoot::Describe() const {
    return fmt::format("：对敌方单位造成<color=red>{}</color>点物理伤害{}", PowerAmount(),
                       With(ManaGetAfterHit, ",并额外获得5点魔法"));
}

void RainOfArrows::Resolve(int aimId) { MultipleHostile(*this, UnitsAround(aimId, Radius())); }

std::string RainOfArrows::Describe() const {
    return fmt::format("：对半径{}格范围的敌方单位造成<color=red>{}</color>点物理伤害", Radius(),
                       PowerAmount());
}

// Keeps the stack at two layers, or three with Extra2, by refusing the cast rather than trimming
// the buff.
std::optional<std::string> SetUpArrow::Refusal() const {
    const int limit = Has(Extra2) ? 3 : 2;
    if (BuffSetUpArrow::GetBuffTimes(characterId) >= limit) return fmt::format("搭箭最多{}层", limit);
    return std::nullopt;
}

void SetUpArrow::Resolve(int aimId) {
    SingelBuff(*this, aimId, std::make_shared<BuffSetUpArrow>(Has(Extra)));
}

std::string SetUpArrow::Describe() const {
    return fmt::format("：提高一层搭箭层数以加强精准射击{}{}", With(Extra, "并减少收到的伤害"),
                       DescribeNextLayer());
}

std::string SetUpArrow::DescribeNextLayer() const {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(characterId);
    // Layers belong to a unit in battle, so other owners get no preview.
    if (!unit) return "";
    switch (BuffSetUpArrow::GetBuffTimes(characterId)) {
        case 0: return fmt::format("，下一层：增加精准射击{}点伤害", unit->status.property.str);
        case 1: return "，下一层：使精准射击对范围1的敌方单位造成同样伤害，并使其受到的治疗减少50%";
        case 2: return "，下一层：下次精准射击必然暴击";
        default: return "";
    }
}

std::optional<DamageRange> PrecisionShooting::EffectEstimate(int aimId) const {
    if (BuffSetUpArrow::GetBuffTimes(characterId) == 0) return ActiveSkill::EffectEstimate(aimId);
    // One layer adds a full strength to the 1.5 of the traits, hence 2.5. More layers leave the
    // power there.
    return HitRange(aimId, DamageType::Physics, GetPhysicDamage(characterId) * 2.5f);
}

void PrecisionShooting::Resolve(int aimId) {
    const int layers = BuffSetUpArrow::GetBuffTimes(characterId);
    if (layers < 2) {
        SingleDamage(*this, aimId);
    } else {
        // From two layers on the hit spreads and wounds; only a third makes it a sure critical.
        MultipleHostile(*this, UnitsAround(aimId, 1),
                        {.buffs = OneBuff<BuffInjuryed>(),
                         .forceCritical = layers > 2 ? ForceCritical::Sure : ForceCritical::Normal});
    }
    // The layers go last because EffectEstimate reads them too and would fall back to 1.5 without
    // them.
    CasterStatus().RemoveBuffByType<BuffSetUpArrow>();
}

std::string PrecisionShooting::Describe() const {
    if (characterId == 0) {
        return fmt::format(
            "：对敌方目标造成{}点伤害。 "
            "搭箭可以加强技能，1层：增加自身攻击力点伤害；2层：同时对范围1的敌军造成伤害, "
            "并使其受到治疗减少50%",
            PowerAmount());
    }
    const int layers = BuffSetUpArrow::GetBuffTimes(characterId);
    // 1.5 * 1.6666666 gives the 2.5 of EffectEstimate; with Damage, 1.95 becomes 3.25.
    const float factor = RaisedBy(Damage, kTraits.power->factor) * (layers > 0 ? 1.6666666f : 1.0f);
    const std::string amount = Amount(MainProperty::STR, factor);
    if (layers < 2) return fmt::format(": 对敌方单体造成{}点伤害, 搭箭可以升级技能", amount);
    return fmt::format(": 对1格范围内的敌方造成{}{}", amount,
                       layers == 2 ? "点伤害, 并使其受到治疗减少50%，搭箭可以升级技能"
                                   : "点伤害, 并使其受到治疗减少50%, 此伤害必然暴击");
}

void MarkTarget::Resolve(int aimId) {
    // Clearing the mark from all living opponents first, the aim included, keeps it on one target
    // at a time.
    for (const CharacterPtr& opponent : BattleDataHolder::GetAllAliveOpponents(characterId)) {
        opponent->status.RemoveBuffByType<BuffMarkTarget>();
    }
    SingleDebuff(*this, aimId,
                 std::make_shared<BuffMarkTarget>(Vulnerability(), Has(Extra2) ? 5 : 0, Has(Extra3) ? 5 : 0,
                                                  Has(Extra4)));
}

std::string MarkTarget::Describe() const {
    return fmt::format("标记一个目标：使目标受到的伤害增加{}%{}{}{}, 同时只能标记一个目标", Vulnerability(),
                       With(Extra2, ", 技能延时增加5%"), With(Extra3, ", 造成的伤害减少5%"),
                       With(Extra4, ", 攻击目标恢复伤害量10%的生命"));
}

void ChainShooting::Resolve(int aimId) {
    // Starting from the aim covers both the unmarked field and a marked aim: either way there is
    // one hit. With aim 4 and the mark on 7, both are hit.
    int markedId = aimId;
    for (const CharacterPtr& opponent : BattleDataHolder::GetAllAliveOpponents(characterId)) {
        if (opponent->status.GetBuffByType<BuffMarkTarget>()) markedId = opponent->id;
    }
    std::vector<int> aimIds{aimId};
    if (markedId != aimId) aimIds.push_back(markedId);
    MultipleHostile(*this, aimIds);
}

}  // namespace quorvane
