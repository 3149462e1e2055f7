/// The bounds between which the damage of one hit is rolled.
#pragma once

namespace quorvane {

struct DamageRange {
    float low = 0;
    float high = 0;
};

}  // namespace quorvane
