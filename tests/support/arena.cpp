/*
 * Sets up a small field without the deployment screen and runs single casts on it, comparing the
 * state before and after. Units are built as Fighters through the battle fixture, placed directly,
 * and then given their facing and buffs. Casting here calls the skill's DoCast at once instead of
 * making it the unit's action, and these Arena overloads hide the ones of BattleTest. Clearing the
 * field comes first, since units, threat, delays and signals live in shared services that outlast
 * a single case.
 */
#include "support/arena.h"

#include "battle/battle_process_service.h"
#include "battle/grid_service.h"
#include "battle/threat_service.h"
#include "skills/active/skill_catalogue.h"

namespace quorvane {
namespace {

constexpr Cell kHeroPos{2, 2};
constexpr Cell kAllyPos{1, 2};
constexpr Cell kEnemyPos{2, 3};

// Only the current hit points come from the duellist, while the maximum stays at the Fighter's
// 1000, so hp = 400 means a wounded unit. Buffs are copied because one CastCase must stay
// unchanged by the cast. They are added after the unit has entered, as they belong to its battle
// status.
CharacterPtr Enter(const Duellist& duellist, Cell defaultPos,
                   std::shared_ptr<Role> (*makeRole)(const Fighter&)) {
    const auto role = makeRole({.energyType = duellist.energyType,
                                .hp = duellist.hp,
                                .shield = duellist.shield,
                                .energy = duellist.energy,
                                .str = duellist.str,
                                .mag = duellist.mag,
                                .hel = duellist.hel,
                                .def = duellist.def,
                                .mgr = duellist.mgr,
                                .dod = duellist.dod,
                                .cri = duellist.cri,
                                .cdb = 200,
                                .passives = duellist.passives});
    CharacterPtr unit = BringIntoBattle(role, duellist.pos.value_or(defaultPos));
    unit->curDir = duellist.facing;
    for (const auto& buff : duellist.buffs) unit->status.AddBuff(buff->Copy());
    // Done again after each arrival. Check reads row 0 as the caster's healing, which relies on
    // the caster entering before any ally.
    BattleDataHolder::InitStatistics();
    return unit;
}

template <class T>
void ExpectIfGiven(std::string_view outcome, const T& actual, const std::optional<T>& expected) {
    // An outcome that was not given is compared with itself and so passes.
    EXPECT_EQ(actual, expected.value_or(actual)) << outcome;
}

}  // namespace

Arena::Arena() { ClearField(); }

void Arena::ClearField() {
    // The units have to leave while the data holder still lists them, so this comes before the
    // holder is set up anew.
    for (const CharacterPtr& unit : BattleDataHolder::GetAllCreatedCharacters()) unit->LeaveScreen();
    BattleDataHolder::InitBattleDataHolder();
    BattleProcessService::GetInstance().NewBattleParpered();
    ThreatService::GetInstance().Init();
    GridService::GetInstance().DrawGrid(5, 7);
    // Comes last, so that signals raised during the clearing do not count for the next cast.
    TakeNextTurns();
}

CharacterPtr Arena::AddHero(const Duellist& duellist) { return Enter(duellist, kHeroPos, MakeHero); }

CharacterPtr Arena::AddEnemy(const Duellist& duellist) { return Enter(duellist, kEnemyPos, MakeEnemy); }

void Arena::Check(const std::vector<CastCase>& cases) {
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearField();
        // An enemy is present even when the cast aims at an ally or the caster, because threat is
        // measured on it. It then has default figures, and for Self the aim description is not
        // used at all.
        const CharacterPtr enemy = AddEnemy(c.aimAt == AimAt::Enemy ? c.aim : Duellist{});
        const CharacterPtr caster = AddHero(c.caster);
        CharacterPtr aim = c.aimAt == AimAt::Enemy ? enemy : caster;
        if (c.aimAt == AimAt::Ally) aim = Enter(c.aim, kAllyPos, MakeHero);
        // Taken after all units have entered and just before the cast, so that only the cast shows
        // in the differences. With aim at Self, both delays belong to the same unit.
        const int hpBefore = aim->status.curHP;
        const int delayBefore = DelayOf(*caster);
        const int aimDelayBefore = DelayOf(*aim);

        Cast(*caster, c.skill, *aim, c.learned);

        // Damage and healing are the same difference with opposite signs: from 1000 to 959 is
        // damage 41 and healed -41. Queued skills are not finished here, so counters that wait for
        // an animation are not part of the result.
        ExpectIfGiven("damage", hpBefore - aim->status.curHP, c.damage);
        ExpectIfGiven("healed", aim->status.curHP - hpBefore, c.healed);
        ExpectIfGiven("aimShield", aim->status.curShield, c.aimShield);
        ExpectIfGiven("casterHP", caster->status.curHP, c.casterHP);
        ExpectIfGiven("casterEnergy", caster->status.curEnergy, c.casterEnergy);
        ExpectIfGiven("aimEnergy", aim->status.curEnergy, c.aimEnergy);
        ExpectIfGiven("casterBuffs", BuffTexts(*caster), c.casterBuffs);
        ExpectIfGiven("aimBuffs", BuffTexts(*aim), c.aimBuffs);
        ExpectIfGiven("healCredit", BattleDataHolder::GetStatistics().healStatistics.at(0).value,
                      c.healCredit);
        ExpectIfGiven("threat", ThreatService::GetInstance().GetThreatValue(enemy->id, caster->id), c.threat);
        ExpectIfGiven("delay", DelayOf(*caster) - delayBefore, c.delay);
        ExpectIfGiven("aimDelay", DelayOf(*aim) - aimDelayBefore, c.aimDelay);
    }
}

std::string_view Arena::StoredName(std::string_view skill) {
    // The answer is a view of the argument or of a literal, so a caller that passes a temporary
    // string must not keep it.
    return skill == "GreaterHeal" ? "Assets.Scripts.Skills.ActiveSkills.Player.Priest.GreaterHeal" : skill;
}

std::shared_ptr<ActiveSkill> Arena::SkillOfUnit(const CharacterController& unit, std::string_view skill,
                                                const Enhancements& learned) {
    std::shared_ptr<ActiveSkill> made = SkillCatalogue::CreateByClassName(StoredName(skill), unit.id);
    // A misspelled name stops the test and is named in the error, instead of leading to a call on
    // a null skill.
    if (!made) throw std::invalid_argument("No skill is called " + std::string(skill));
    for (const SkillEnhancementType type : learned) made->AddSkillEnhancement(type);
    return made;
}

void Arena::Cast(const CharacterController& caster, std::string_view skill, const CharacterController& aim,
                 const Enhancements& learned) {
    SkillOfUnit(caster, skill, learned)->DoCast(aim.id);
}

CharacterPtr Arena::Summon(const CharacterController& caster, std::string_view skill, Cell pos,
                           const Enhancements& learned) {
    SkillOfUnit(caster, skill, learned)->DoCast(pos);
    return BattleDataHolder::GetActiveCharacterByPos(pos);
}

void Arena::FinishQueuedSkills() {
    // A single pass that plays each active unit's animation without running a frame of the host.
    for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters())
        unit->animationService->ShowAnimation(1.0f);
}

std::string Arena::RefusalOf(const ActiveSkill& skill) {
    std::string reason;
    return skill.CanCastWithReason(reason) ? "" : reason;
}

Texts Arena::BuffTexts(const CharacterController& unit) {
    Texts texts;
    for (const auto& buff : unit.status.buffs) texts.push_back(buff->GetDescription());
    return texts;
}

std::vector<int> Arena::TakeLosses(const CharacterList& units) {
    std::vector<int> losses;
    for (const CharacterPtr& unit : units) {
        const int maxHP = unit->status.GetMaxHP();
        // Reads the old hit points and refills the unit in one step: 880 of 1000 answers 120 and
        // leaves 1000. The next call therefore reports only later losses. A unit that entered
        // wounded has that gap counted in its first loss.
        losses.push_back(maxHP - std::exchange(unit->status.curHP, maxHP));
    }
    return losses;
}

int Arena::DelayOf(const CharacterController& unit) {
    return BattleProcessService::GetInstance().GetDelayValue(unit.id);
}

}  // namespace quorvane
