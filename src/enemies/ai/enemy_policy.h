/// The frame of every decision class: a class finds its skills and decides; the frame does the rest.
#pragma once

#include <memory>
#include <vector>

#include "enemies/ai/enemy_ai.h"
#include "enemies/ai/enemy_ai_public_method.h"
#include "engine/geometry.h"

namespace quorvane {

class EnemyPolicy : public EnemyAI {
public:
    bool Init(int characterId) final;
    void EnemyAct() final;
    void EnemyCastSkill() final;

protected:
    using Skill = std::shared_ptr<ActiveSkill>;
    using Skills = std::vector<Skill>;

    /// One turn: a walk, which may be empty, and then a cast.
    struct Act {
        Skill skill;
        int aimId = -1;  ///< 0 or less aims at `aimPos`.
        Cell aimPos{};
        std::vector<Cell> tracks{};
    };

    /// Takes the unit's skills and forgets any earlier battle. False when they do not fit.
    virtual bool Bind(const Skills& skills) = 0;
    virtual Act Decide() = 0;

    /// The last of `skills` that passes the test; none if there is none.
    template <class Test>
    static Skill LastSkill(const Skills& skills, Test test) {
        for (auto skill = skills.rbegin(); skill != skills.rend(); ++skill) {
            if (test(**skill)) return *skill;
        }
        return nullptr;
    }

    template <class T>
    static bool Is(const ActiveSkill& skill) {
        return dynamic_cast<const T*>(&skill) != nullptr;
    }

    /// Looked up each time: the unit owns its decision object, so the object must not own the unit.
    CharacterController& Unit() const;
    std::vector<int> ThreatList() const;
    ActChoice Choose(const std::vector<int>& aimList, const Skill& skill) const;

    /// Casts `skill` if the choice reaches its target, and otherwise walks its approach and waits.
    Act CastOrApproach(const Skill& skill, ActChoice choice) const;
    /// Goes for the most threatening opponent that `skill` can reach.
    Act AttackByThreat(const Skill& skill) const;
    /// Prefers `skill` on one of `aimList` to an attack, and an approach for `skill` to one for the attack.
    Act CastOrAttack(const Skill& skill, const std::vector<int>& aimList, const Skill& attackSkill) const;
    /// Casts a skill that picks its own targets.
    Act CastInPlace(const Skill& skill) const;
    Act WaitAfter(std::vector<Cell> tracks = {}) const;

private:
    int id_ = 0;
};

/// Gives the decision class `T` its `CreateFresh`.
template <class T, class Base = EnemyPolicy>
class PolicyOf : public Base {
public:
    std::shared_ptr<EnemyAI> CreateFresh() const final { return std::make_shared<T>(); }
};

}  // namespace quorvane
