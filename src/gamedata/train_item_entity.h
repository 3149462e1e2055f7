/// One choice that a trainer offers: a passive skill, an enhancement of an active skill or a property gain.
#pragma once

#include <memory>
#include <utility>

#include "foundation/enums.h"
#include "gamedata/properties.h"

namespace quorvane {

class ActiveSkill;
class PassiveSkill;

/// The fields that its kind does not use stay empty.
struct TrainItemEntity {
    /// How many choices an offer holds.
    static constexpr int kOffered = 6;

    TrainType trainType;
    std::shared_ptr<ActiveSkill> activeSkill;  ///< One of the trained role's own skills.
    SkillEnhancementType skillEnhancementType{};
    std::shared_ptr<PassiveSkill> passiveSkill;
    PropertyCode property{};
    int propertyValue = 0;

    TrainItemEntity(std::shared_ptr<ActiveSkill> skill, SkillEnhancementType enhancement)
        : trainType(TrainType::SkillEnhancement),
          activeSkill(std::move(skill)),
          skillEnhancementType(enhancement) {}
    explicit TrainItemEntity(std::shared_ptr<PassiveSkill> skill)
        : trainType(TrainType::PassiveSkill), passiveSkill(std::move(skill)) {}
    TrainItemEntity(PropertyCode code, int value)
        : trainType(TrainType::Property), property(code), propertyValue(value) {}
};

}  // namespace quorvane
