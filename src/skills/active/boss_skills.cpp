/*
 * Gives bosses their special attacks and a summon that turns the heroes against themselves. The
 * attacks choose their own targets, or leave a buff on those they hit that makes a later hit
 * stronger, with EffectEstimate reading that buff. The summon builds a shadow role from a hero's
 * present figures, places it near the hero and adjusts threat between the two. Its cooldown then
 * stands still until the shadows are gone.
 */
#include "skills/active/boss_skills.h"

#include <algorithm>
#include <functional>

#include "enemies/ai/basic_policies.h"
#include "foundation/common_util.h"
#include "foundation/feedback.h"
#include "skills/active/archer_skills.h"
#include "skills/active/mage_skills.h"
#include "skills/active/skill_kit.h"
#include "skills/active/warrior_skills.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane {
namespace {

constexpr Color kShadowTint{0.5f, 0.5f, 0.5f, 1.0f};

/// A random free cell next to `center`, or else anywhere.
std::optional<Cell> FreeCellBeside(Cell center) {
    const std::vector<Cell> around = PositionService::GetGridsAround(center, false);
    // This fallback may find nothing either, so callers must handle an empty result.
    if (around.empty()) return BattleDataHolder::GetRandomFreePos();
    return around[CommonUtil::GetRandomInt(0, static_cast<int>(around.size()))];
}

/// The hero as it stands, with twice the power. A healer's shadow turns its healing into magic.
RoleProperty ShadowProperty(const CharacterController& hero) {
    const CharacterStatus& s = hero.status;
    const int magic = hero.csp.mainProperty == MainProperty::HEL ? s.GetHel() : s.GetMag();
    // Only strength and magic are doubled: a hero with strength 30 gives a shadow with 60, and a
    // healer with 25 healing one with 50 magic. The rest is taken over as it stands now.
    const Properties<int> values{.str = 2 * s.GetStr(),
                                 .mag = 2 * magic,
                                 .spd = s.GetSpd(),
                                 .def = s.GetDef(),
                                 .mgr = s.GetMgr(),
                                 .agi = s.GetAgi(),
                                 .cri = s.GetCri(),
                                 .cdb = s.GetCdb(),
                                 .upperDam = s.GetUpperDam(),
                                 .lowerDam = s.GetLowerDam(),
                                 .maxHP = s.GetMaxHP(),
                                 .maxEnergy = s.GetMaxEnergy(),
                                 .mov = s.GetMove(),
                                 .range = s.GetRange()};
    RoleProperty property;
    property += ConvertProperties<float>(values, [](int value) { return static_cast<float>(value); });
    property.level = s.level;
    return property;
}

}  // namespace

void Sweeping::Resolve(int aimId) {
    const Cell aimPos = UnitOnField(aimId).status.pos;
    std::vector<int> aimIds{aimId};
    for (const int id : OpponentIds()) {
        // Takes in opponents behind the aim as seen from the caster. The aim is already in the
        // list, and skipping it here prevents a second hit.
        if (id != aimId && PositionService::IsBackOf(CasterStatus().pos, aimPos, UnitOnField(id).status.pos))
            aimIds.push_back(id);
    }
    MultipleHostile(*this, aimIds);
}

void ShadowSummoning::DoSummon(Cell /*pos*/) {
    for (const CharacterPtr& hero : BattleDataHolder::GetAllAliveOpponents(characterId)) {
        // Units that were summoned themselves get no shadow.
        if (hero->summonerId > 0) continue;
        const std::optional<Cell> cell = FreeCellBeside(hero->status.pos);
        // The search has already tried the whole field, so the remaining heroes would find no cell
        // either.
        if (!cell) return;
        const CharacterPtr shadow =
            BringIntoBattle(CreateShadow(*hero), *cell, {.summonerId = characterId, .color = kShadowTint});
        // The amount is the hero's own main property, not the doubled value of the shadow.
        ThreatService::GetInstance().ChangeThreat(hero->id, shadow->id,
                                                  hero->status.GetMain(hero->csp.mainProperty));
    }
}

std::shared_ptr<Role> ShadowSummoning::CreateShadow(const CharacterController& hero) {
    const bool usesMagic = hero.csp.mainProperty != MainProperty::STR;
    auto make = &MakeRole<NormalAttack>;
    if (hero.profession == Profession::Archer) make = &MakeRole<Shoot>;
    // Tested last so that magic outweighs the profession: an archer whose main property is not
    // strength gets Orbz, not Shoot.
    if (usesMagic) make = &MakeRole<Orbz>;

    auto shadow = make(hero.characterName + "之影", hero.profession, ShadowProperty(hero),
                       {.portrait = hero.csp.portrait,
                        .sprites = hero.csp.sprites,
                        .energyType = hero.csp.energyType,
                        .mainProperty = usesMagic ? MainProperty::MAG : MainProperty::STR,
                        .passiveSkillList = MakePassives<Shadow>()});
    shadow->enemyAI = std::make_shared<OnlyOneNormalSkillEnemy>();
    return shadow;
}

void ShadowSummoning::CoolDown() {
    // CreateShadow gives its roles the Shadow passive, and while a teammate has it the countdown
    // does not move.
    if (!TeammatesWith<Shadow>(characterId).empty()) return;
    ActiveSkill::CoolDown();
    // Tested after the count, so the tip comes when the counter drops from 4 to 3, with three more
    // turn starts to go.
    if (cd == 3) ShowTip("3回合后召唤影子");
}

std::optional<DamageRange> ShadowSpear::EffectEstimate(int aimId) const {
    const int spears = BuffTimes<BuffShadowSpear>(UnitOnField(aimId).status);
    float dam = DamageOn(aimId, DamageType::Magic, GetMagicDamage(characterId));
    // Each spear already on the aim adds 10% to the damage left after defence: two spears turn 80
    // into 96.
    if (spears > 0) dam = dam * static_cast<float>(10 * spears + 100) / 100.0f;
    return CalDamageRange(characterId, dam);
}

void ShadowSpear::Resolve(int /*aimId*/) {
    constexpr std::size_t kSpears = 3;
    const Cell own = CasterStatus().pos;
    std::vector<int> aimIds = OpponentIds();
    // Farthest opponents first, whatever the aim was; at equal distance the given order stays.
    std::ranges::stable_sort(aimIds, std::greater{}, [own](int id) {
        return PositionService::GetDistance(own, UnitOnField(id).status.pos);
    });
    // Without the minimum, resize would pad a shorter list with id 0 when fewer than three
    // opponents live.
    aimIds.resize(std::min(aimIds.size(), kSpears));
    MultipleHostile(*this, aimIds, {.buffs = OneBuff<BuffShadowSpear>()});
}

std::optional<DamageRange> TwoStrikeKill::EffectEstimate(int aimId) const {
    // An aim that already carries the buff takes ten times the damage, applied after defence: 30
    // becomes 300.
    const float factor = UnitOnField(aimId).status.GetBuffByType<BuffTwoStrikeKill>() ? 10.0f : 1.0f;
    return CalDamageRange(characterId,
                          DamageOn(aimId, DamageType::Physics, GetPhysicDamage(characterId)) * factor);
}

void TwoStrikeKill::Resolve(int aimId) {
    // The hit leaves the buff that EffectEstimate looks for, which prepares the stronger second
    // strike.
    SingleDamage(*this, aimId, {.buffs = OneBuff<BuffTwoStrikeKill>()});
}

}  // namespace quorvane
