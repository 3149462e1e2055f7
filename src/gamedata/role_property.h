/// A role's properties with its level and growth, and the fit of an enemy to its share of an encounter.
#pragma once

#include "gamedata/properties.h"

namespace quorvane {

struct Figure;
struct RoleStatus;

/// What one level step adds.
using RolePropertyGrowth = Properties<float>;

struct RoleProperty : Properties<float> {
    RolePropertyGrowth growth;
    int level = 1;
    double weight = 0;     ///< Enemies only: its weight when an encounter's power is shared out.
    float skillScore = 0;  ///< Enemies only: how much of its share its skills already account for.

    RoleProperty() = default;
    explicit RoleProperty(const RolePropertyGrowth& levelStep) : growth(levelStep) {}
    /// An enemy. It starts from nothing but its two resistances; the other values are those of ten steps.
    RoleProperty(float strength, float magic, float heal, float speed, float defence, float magicResistance,
                 float hitPoints, float score, float share);
    /// A hero at its final values, growing by a tenth of them.
    explicit RoleProperty(const Figure& figure);

    /// One level step.
    void UpGrade();

    /// Grows an enemy by the fewest whole steps, at least one, that reach `power`, and fills its hit points.
    void FitPower(double power, RoleStatus& roleStatus, int journeyLevel);

    static double GetOffencePower(float strength, float magic, float heal, float speed);
    static double GetDefencePower(float defence, float magicResistance, float hitPoints);
};

}  // namespace quorvane
