/// What a skill point can buy: how the offers are drawn, described and learned.
#pragma once

#include <string>
#include <vector>

#include "gamedata/role.h"

namespace quorvane::Training {

/// Up to two passives, then up to two enhancements, then property gains to make six.
std::vector<TrainItemEntity> DrawOffers(const Role& role);

/// Spends a skill point on the offer, and withdraws all six.
void Train(Role& role, const TrainItemEntity& offer);

Sprite GetSprite(const TrainItemEntity& offer);
std::string GetDesc(const TrainItemEntity& offer);

}  // namespace quorvane::Training
