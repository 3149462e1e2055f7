/// The records that carry one cast through the resolution rules. The caster is always the skill's unit.
#pragma once

#include "foundation/enums.h"
#include "skills/buffs/buff.h"

namespace quorvane {

/// How a hostile cast treats each of its targets. The defaults are a plain hit.
struct HostileSkillEntity {
    BuffList buffs{};  ///< Every target that is hit gets its own copies.
    ForceCritical forceCritical = ForceCritical::Normal;
    int hpConsume = 0;      ///< Paid by the caster once, hit or miss.
    int delayedAttack = 0;  ///< Added to the delay of a target that is hit.
    bool canBeDodge = true;
    bool showStatusChange = true;
    bool showHittedAnimation = true;
    bool showBuffAnimation = false;
};

/// What a hostile cast came to on one target.
struct HostileSkillResultEntity {
    int aimId = 0;
    int dam = 0;
    bool hit = false;
    bool isCri = false;
    bool isKilled = false;
};

/// How a friendly cast treats each of its allies, beside giving them the skill's `RecoverySkills`.
struct FriendlySkillEntity {
    BuffList buffs{};        ///< Every ally gets its own copies.
    bool defending = false;  ///< What each ally's `defending` flag becomes.
    bool showStatusChange = true;
    bool showBuffAnimation = false;
    bool onlyCastSkill = false;  ///< The follow-up of a cast that is already paid: no cost, delay or sound.
};

}  // namespace quorvane
