/// The base of every state that a battle unit can carry, and `BuffOf`, through which buffs derive from it.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "foundation/catalogues.h"

namespace quorvane {

/// When a buff loses one of its turns.
enum class BuffCountdown { Never, AtTurnStart, AtTurnEnd };

/// The number on a buff's icon.
enum class BuffBadge { TurnsLeft, Times, None };

inline constexpr int kUnlimitedStack = std::numeric_limits<int>::max();

/// The plain facts of a buff: what each buff class declares once, as its `kTraits`.
struct BuffTraits {
    Sprite icon = BuffSpriteManager::Blank;
    BuffCountdown countdown = BuffCountdown::Never;
    /// Above 0, a second buff of the class adds its `times` up to this limit. At 0 it replaces the first.
    int stackLimit = 0;
    BuffBadge badge = BuffBadge::TurnsLeft;
    std::string_view text{};  ///< The description; it may name `{times}` and `{turns}`.
};

/// The counters that a buff starts with.
struct BuffCounters {
    int times = 0;
    int turns = 0;
};

/// Always held by `shared_ptr`. A buff remembers other units by ID: they may leave the field before it does.
class Buff : public std::enable_shared_from_this<Buff> {
public:
    virtual ~Buff() = default;

    // Properties. Percents multiply, flat amounts add, and chances combine as independent ones.
    virtual int IncreaseStr() const { return 0; }
    virtual int IncreaseStrPercent() const { return 0; }
    virtual int IncreaseMag() const { return 0; }
    virtual int IncreaseMagPercent() const { return 0; }
    virtual int IncreaseHel() const { return 0; }
    virtual int IncreaseHelPercent() const { return 0; }
    virtual int IncreaseSpd() const { return 0; }
    virtual int IncreaseMgr() const { return 0; }
    virtual int IncreaseMgrPercent() const { return 0; }
    virtual int IncreaseDef() const { return 0; }
    virtual int IncreaseDefPercent() const { return 0; }
    virtual int IncreaseAgi() const { return 0; }
    virtual int IncreaseDod() const { return 0; }
    virtual int IncreaseCri() const { return 0; }
    virtual int IncreaseCdb() const { return 0; }
    virtual int IncreaseMaxHPPercent() const { return 0; }
    virtual int IncreaseMove() const { return 0; }
    virtual int IncreaseRange() const { return 0; }

    // Damage that the holder deals.
    virtual int IncreaseDamagePercent() const { return 0; }
    virtual int IncreasePhysicsDamagePercent() const { return 0; }
    virtual int IncreaseMagicDamagePercent() const { return 0; }

    // Damage that the holder takes.
    virtual int IncreaseDamagedPercentByAll() const { return 0; }
    virtual int IncreaseDamagedPercentByPhysics() const { return 0; }
    virtual int IncreaseDamagedPercentByMagic() const { return 0; }

    // The delay of the holder's casts.
    virtual int IncreaseSkillDelay() const { return 0; }
    virtual int IncreaseSkillDelayPercent() const { return 0; }

    /// A count whose meaning is the buff's own: stacks, layers or an amount.
    int GetTimes() const { return times; }

    /// Both answer whether the buff is over. `nextTurn` is set when the holder `id` loses this turn.
    virtual bool SettleInTurnBegining(int id, bool& nextTurn);
    virtual bool SettleInTurnEnding();
    /// Merges a new buff of the same class into this one, and answers whichever of the two is to be kept.
    virtual std::shared_ptr<Buff> SuperposeNewBuff(const std::shared_ptr<Buff>& buff);

    virtual std::string GetDescription() const;
    /// The text of the icon's badge, if it has one.
    std::optional<std::string> GetKeyWords() const;
    Sprite GetSprite() const { return traits_->icon; }

    bool IsSameClass(const Buff& other) const { return traits_ == other.traits_; }
    virtual std::shared_ptr<Buff> Copy() const = 0;

protected:
    Buff(const BuffTraits& traits, BuffCounters counters)
        : times(counters.times), lastTurn(counters.turns), traits_(&traits) {}

    /// What the buff does to its holder at each turn start, before it is counted down.
    virtual void OnTurnStart(int /*id*/) {}

    int times;
    int lastTurn;

private:
    const BuffTraits* traits_;
};

using BuffList = std::vector<std::shared_ptr<Buff>>;

/// Ties the buff class `T` to its `static constexpr BuffTraits kTraits`, and gives it its copy.
template <class T, class Base = Buff>
class BuffOf : public Base {
public:
    std::shared_ptr<Buff> Copy() const final { return std::make_shared<T>(static_cast<const T&>(*this)); }

protected:
    BuffOf() : Base(T::kTraits, {}) {}
    /// `args` go on to a `Base` that a family of buffs shares.
    template <class... Args>
    explicit BuffOf(BuffCounters counters, Args... args) : Base(T::kTraits, counters, args...) {}
};

/// A list of one new buff.
template <class T, class... Args>
BuffList OneBuff(Args&&... args) {
    return {std::make_shared<T>(std::forward<Args>(args)...)};
}

}  // namespace quorvane
