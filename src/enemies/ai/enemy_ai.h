/// What the battle asks of an enemy's decision object, and what that object may ask of a skill.
#pragma once

#include <memory>

namespace quorvane {

/// Decides an enemy's turns. It never casts: it writes the unit's act, and the unit walks and casts.
class EnemyAI {
public:
    virtual ~EnemyAI() = default;

    /// Binds to a unit and forgets any earlier battle. False when the unit's skills do not fit.
    virtual bool Init(int characterId) = 0;
    /// Chooses this turn's act and starts its walk or, without one, its cast.
    virtual void EnemyAct() = 0;
    /// Starts the cast of the chosen act; the unit calls it when its walk ends.
    virtual void EnemyCastSkill() = 0;
    /// An unbound decision object of the same class, for a clone or a split.
    virtual std::shared_ptr<EnemyAI> CreateFresh() const = 0;
};

/// A skill that an enemy casts only on suitable targets.
class EnemyAICanCast {
public:
    virtual bool CanCastToAimWithReasonByAI(int aimId) const = 0;

protected:
    ~EnemyAICanCast() = default;
};

}  // namespace quorvane
