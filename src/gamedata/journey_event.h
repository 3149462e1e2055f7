/// One reward that a random-event stop offers.
#pragma once

#include <string>

#include "foundation/enums.h"

namespace quorvane {

struct JourneyEvent {
    /// The kinds that can be drawn: `Skill` to `Rune`, and one more for any of the five property gains.
    static constexpr int kDrawTypes = 8;
    /// How many events a stop offers.
    static constexpr int kOffered = 3;

    JourneyEventType eventType = JourneyEventType::Skill;
    int val = 0;

    /// An event of that draw type, priced from the journey as it stands.
    static JourneyEvent GetRandomJourneyEvent(int type);

    /// The form that the journey record keeps: the kind times 10000, plus the amount.
    int ToInt() const;
    static JourneyEvent IntToJourneyEvent(int value);

    /// The text on the event's button.
    std::string GetDesc() const;

    bool operator==(const JourneyEvent&) const = default;
};

}  // namespace quorvane
