/*
 * Gives buffs their common life: counting down turns, merging with a newcomer of the same class,
 * and supplying the text and badge of the icon. The traits of the class choose the behaviour,
 * while times and lastTurn hold the state.
 */
#include "skills/buffs/buff.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace quorvane {

bool Buff::SettleInTurnBegining(int id, bool& /*nextTurn*/) {
    OnTurnStart(id);
    // The test of countdown comes first so that lastTurn drops at one end of the turn only, and
    // never for a buff without a countdown.
    return traits_->countdown == BuffCountdown::AtTurnStart && --lastTurn <= 0;
}

bool Buff::SettleInTurnEnding() { return traits_->countdown == BuffCountdown::AtTurnEnd && --lastTurn <= 0; }

std::shared_ptr<Buff> Buff::SuperposeNewBuff(const std::shared_ptr<Buff>& buff) {
    if (traits_->stackLimit == 0) return buff;
    // Added in 64 bits, since two large counts could overflow int before the limit is applied.
    // Only times is merged; the turns stay those of the older buff.
    times = static_cast<int>(std::min<std::int64_t>(std::int64_t{times} + buff->times, traits_->stackLimit));
    return shared_from_this();
}

std::string Buff::GetDescription() const {
    return fmt::format(fmt::runtime(traits_->text), fmt::arg("times", times), fmt::arg("turns", lastTurn));
}

std::optional<std::string> Buff::GetKeyWords() const {
    if (traits_->badge == BuffBadge::Times) return std::to_string(times);
    if (traits_->badge == BuffBadge::TurnsLeft && lastTurn > 0) return std::to_string(lastTurn);
    return std::nullopt;
}

}  // namespace quorvane
