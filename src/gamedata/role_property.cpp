#include "gamedata/role_property.h"

#include <algorithm>
#include <cmath>

#include "foundation/numbers.h"
#include "gamedata/figure.h"
#include "gamedata/role_status.h"

namespace quorvane {
namespace {

/// A growth step is this fraction of the values that a kind is described by.
constexpr float kReferenceSteps = 10.0f;
/// Beyond this many steps a single one would vanish in a float's rounding, and a fit would never end.
constexpr float kMaxSteps = 1 << 22;
/// Each difficulty above the first keeps this share of an enemy's defence target.
constexpr double kDefencePerDifficulty = 0.92;

RolePropertyGrowth GrowthOf(const Properties<float>& reference) {
    return {.str = reference.str / kReferenceSteps,
            .mag = reference.mag / kReferenceSteps,
            .hel = reference.hel / kReferenceSteps,
            .spd = reference.spd / kReferenceSteps,
            .maxHP = reference.maxHP / kReferenceSteps};
}

/// Takes the fewest steps, at least one, that bring the power to `target`, in strides that double while
/// they fall short. A target that cannot be reached gives one step.
template <class PowerAfter, class Grow>
void GrowTo(double target, PowerAfter powerAfter, Grow grow) {
    float taken = 0.0f;
    float stride = 1.0f;
    while (std::isfinite(target)) {
        if (taken + stride < kMaxSteps && powerAfter(stride) < target) {
            grow(stride);
            taken += stride;
            stride *= 2.0f;
        } else if (stride > 1.0f) {
            stride = 1.0f;
        } else {
            break;
        }
    }
    grow(1.0f);
}

}  // namespace

RoleProperty::RoleProperty(float strength, float magic, float heal, float speed, float defence,
                           float magicResistance, float hitPoints, float score, float share)
    : Properties(kDefaultProperties<float>),
      growth(GrowthOf({.str = strength, .mag = magic, .hel = heal, .spd = speed, .maxHP = hitPoints})),
      weight(share),
      skillScore(score) {
    def = defence;
    mgr = magicResistance;
}

RoleProperty::RoleProperty(const Figure& figure)
    : Properties(ConvertProperties<float>(figure.GetFinalProperties(),
                                          [](int value) { return static_cast<float>(value); })),
      growth(GrowthOf(*this)) {}

void RoleProperty::UpGrade() {
    *this += growth;
    ++level;
}

void RoleProperty::FitPower(double power, RoleStatus& roleStatus, int journeyLevel) {
    const double offence = GetOffencePower(kReferenceSteps * growth.str, kReferenceSteps * growth.mag,
                                           kReferenceSteps * growth.hel, kReferenceSteps * growth.spd);
    const double defence = GetDefencePower(def, mgr, kReferenceSteps * growth.maxHP);
    const double scale = std::sqrt(power / skillScore / offence / defence);

    GrowTo(
        offence * scale,
        [this](float steps) {
            return GetOffencePower(str + steps * growth.str, mag + steps * growth.mag,
                                   hel + steps * growth.hel, spd + steps * growth.spd);
        },
        [this](float steps) {
            str += steps * growth.str;
            mag += steps * growth.mag;
            hel += steps * growth.hel;
            spd += steps * growth.spd;
        });
    // Resistances count double here, so an armoured enemy pays for its armour in hit points.
    GrowTo(
        defence * scale * std::pow(kDefencePerDifficulty, journeyLevel - 1),
        [this](float steps) { return GetDefencePower(2.0f * def, 2.0f * mgr, maxHP + steps * growth.maxHP); },
        [this](float steps) { maxHP += steps * growth.maxHP; });
    roleStatus.curHP = Truncate(maxHP);
}

double RoleProperty::GetOffencePower(float strength, float magic, float heal, float speed) {
    const double turnDelay = 500.0 / std::sqrt(static_cast<double>(speed));
    return std::max({strength, magic, heal}) / turnDelay * 100.0;
}

double RoleProperty::GetDefencePower(float defence, float magicResistance, float hitPoints) {
    const float resistance = (defence + magicResistance) * 0.5f;
    return hitPoints / std::pow(0.97, static_cast<double>(resistance));
}

}  // namespace quorvane
