/// A real battlefield on which a test places duellists and casts by hand, without turns being taken.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/character_controller.h"
#include "skills/active/active_skill.h"
#include "skills/buffs/buff.h"
#include "skills/passives/passive_skill_manager.h"
#include "support/battle_fixture.h"

namespace quorvane {

using Texts = std::vector<std::string>;
using Enhancements = std::vector<SkillEnhancementType>;

/// A `Fighter` for pinning down rounding: its three powers differ, and few factors bring them to a whole
/// number. It has 1000 hit points, and a critical hit of its doubles.
struct Duellist {
    std::optional<Cell> pos;  ///< By default a hero stands right below the enemy, who faces it.
    Direction facing = Direction::Down;
    int hp = 1000;
    int shield = 0;
    int energy = 50;
    EnergyType energyType = EnergyType::Mana;
    int str = 41;
    int mag = 61;
    int hel = 31;
    int def = 0;
    int mgr = 0;
    int dod = 0;
    int cri = 0;
    PassiveSkillList passives;
    BuffList buffs;  ///< Copies are added one by one.
};

enum class AimAt { Enemy, Ally, Self };

/// One cast of a hero and what it must come to. Only the outcomes that are given are checked.
struct CastCase {
    std::string_view what;
    std::string_view skill = "NormalAttack";
    Enhancements learned;
    AimAt aimAt = AimAt::Enemy;
    Duellist caster;
    Duellist aim;

    std::optional<int> damage;  ///< The hit points that the aim lost.
    std::optional<int> healed;  ///< The hit points that the aim gained.
    std::optional<int> aimShield;
    std::optional<int> casterHP;
    std::optional<int> casterEnergy;
    std::optional<int> aimEnergy;
    std::optional<Texts> casterBuffs;
    std::optional<Texts> aimBuffs;
    std::optional<int> healCredit;  ///< The caster's healing in the statistics.
    std::optional<int> threat;      ///< The caster's, on the only enemy.
    std::optional<int> delay;       ///< What the cast added to the caster's.
    std::optional<int> aimDelay;
};

class Arena : public BattleTest {
protected:
    Arena();

    void ClearField();
    CharacterPtr AddHero(const Duellist& duellist);
    CharacterPtr AddEnemy(const Duellist& duellist);
    /// Runs each case on a cleared field.
    void Check(const std::vector<CastCase>& cases);

    /// The stored name of a skill class.
    static std::string_view StoredName(std::string_view skill);
    static std::shared_ptr<ActiveSkill> SkillOfUnit(const CharacterController& unit, std::string_view skill,
                                                    const Enhancements& learned = {});
    static void Cast(const CharacterController& caster, std::string_view skill,
                     const CharacterController& aim, const Enhancements& learned = {});
    /// Casts on a cell and answers who stands there then.
    static CharacterPtr Summon(const CharacterController& caster, std::string_view skill, Cell pos,
                               const Enhancements& learned = {});
    /// Lets the attack animations end, so that counters and volley shots land.
    static void FinishQueuedSkills();

    /// Empty for a skill that can be cast.
    static std::string RefusalOf(const ActiveSkill& skill);
    static Texts BuffTexts(const CharacterController& unit);
    /// The hit points that each unit has lost, which it gets back.
    static std::vector<int> TakeLosses(const CharacterList& units);
    static int DelayOf(const CharacterController& unit);
};

}  // namespace quorvane
