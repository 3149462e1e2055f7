/*
 * Draws the offers that a skill point can buy, describes them and applies the one chosen.
 * DrawOffers only returns its list; the caller stores it in the role, and Train clears it there,
 * so new offers must be drawn before the next choice. Train goes by the offer's type, while
 * GetSprite and GetDesc look at which skill pointer is set and take an offer with neither for a
 * property gain.
 */
#include "journey/stops/training.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "journey/stops/pick_distinct.h"
#include "skills/active/active_skill.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane::Training {
namespace {

using Offers = std::vector<TrainItemEntity>;

constexpr int kOffersOfAKind = 2;
/// The profession's own included.
constexpr int kMaxPassives = 4;
constexpr float kExtendedRange = 2;
constexpr int kSublimatedEnergy = 50;

// Both bounds can be drawn.
struct PropertyGain {
    std::string_view text;
    int least;
    int most;
};

/// By `PropertyCode`.
constexpr std::array<PropertyGain, kPropertyCodeCount> kPropertyGains{{
    {"属性增强：防御+", 3, 6},
    {"属性增强：魔抗+", 3, 6},
    {"属性增强：攻击+", 6, 12},
    {"属性增强：法伤+", 6, 12},
    {"属性增强：治疗+", 6, 12},
    {"属性增强：速度+", 6, 12},
    {"属性增强：最大生命+", 30, 60},
}};

const PropertyGain& GainOf(PropertyCode code) { return kPropertyGains.at(static_cast<std::size_t>(code)); }

// A hero with four passives gets none. Otherwise those already held are left out, compared by
// class name because the candidates are other objects than the ones held.
Offers GetTwoUnLearnedPassiveSkill(const Role& role) {
    const PassiveSkillList& held = role.rsp.passiveSkillList;
    if (std::ssize(held) >= kMaxPassives) return {};
    Offers candidates;
    for (const auto& passive : PassiveSkillManager::GetPassiveSkillsCanTrained(role)) {
        if (std::ranges::count(held, passive->GetClassName(), &PassiveSkill::GetClassName) == 0) {
            candidates.emplace_back(passive->CopySkill());
        }
    }
    return PickDistinct(kOffersOfAKind, candidates);
}

Offers GetTwoUnLearnedSkillEnhancement(const Role& role) {
    Offers candidates;
    for (const auto& skill : role.rsp.activeSkillList) {
        for (const SkillEnhancementType type : skill->GetAllowedSkillEnhancements()) {
            if (!skill->SkillEnhancementsContains(type)) candidates.emplace_back(skill, type);
        }
    }
    // One or two candidates are all offered, in the order of the skills; only three or more need a
    // draw.
    return std::ssize(candidates) <= kOffersOfAKind ? candidates : PickDistinct(kOffersOfAKind, candidates);
}

/// A draw of any of the three main properties gives the role's own.
TrainItemEntity GetPropertyEnhancement(const Role& role) {
    // For a Mag hero, Str, Mag and Hel all become Mag, so three codes lead to it and one to each
    // other gain. The upper bound is excluded, hence the + 1: bounds of 6 and 12 call
    // GetRandomInt(6, 13).
    auto code = static_cast<PropertyCode>(CommonUtil::GetRandomInt(0, kPropertyCodeCount));
    if (code >= PropertyCode::Str && code <= PropertyCode::Hel) code = PropertyCodeOf(role.rsp.mainProperty);
    return {code, CommonUtil::GetRandomInt(GainOf(code).least, GainOf(code).most + 1)};
}

// Most passives only join the list; these two also change the status at once. Current energy rises
// with the maximum, so 30 of 100 becomes 80 of 150.
void LearnPassive(Role& role, const std::shared_ptr<PassiveSkill>& passive) {
    role.rsp.passiveSkillList.push_back(passive);
    RoleStatus& status = role.roleStatus;
    if (std::dynamic_pointer_cast<RangeExtension>(passive)) status.roleProperty.range += kExtendedRange;
    if (std::dynamic_pointer_cast<MagicSublimation>(passive)) {
        status.roleProperty.maxEnergy += kSublimatedEnergy;
        status.curEnergy += kSublimatedEnergy;
    }
}

}  // namespace

Offers DrawOffers(const Role& role) {
    Offers offers = GetTwoUnLearnedPassiveSkill(role);
    // One passive and two enhancements leave three places for property gains. These are drawn
    // independently, so the same property can come up twice.
    std::ranges::move(GetTwoUnLearnedSkillEnhancement(role), std::back_inserter(offers));
    while (std::ssize(offers) < TrainItemEntity::kOffered) offers.push_back(GetPropertyEnhancement(role));
    return offers;
}

void Train(Role& role, const TrainItemEntity& offer) {
    switch (offer.trainType) {
        case TrainType::PassiveSkill: LearnPassive(role, offer.passiveSkill); break;
        case TrainType::SkillEnhancement:
            offer.activeSkill->AddSkillEnhancement(offer.skillEnhancementType);
            break;
        case TrainType::Property: role.roleStatus.Add(offer.property, offer.propertyValue); break;
    }
    --role.skillLeft;
    // Comes last, because an offer passed straight from this list would end with it.
    role.trainItemEntityList.reset();
}

Sprite GetSprite(const TrainItemEntity& offer) {
    if (offer.passiveSkill) return offer.passiveSkill->GetSkillSprite();
    return offer.activeSkill ? offer.activeSkill->GetSkillSprite() : VarsManager::Equip;
}

std::string GetDesc(const TrainItemEntity& offer) {
    if (offer.passiveSkill) return "被动技能 " + offer.passiveSkill->GetSkillDescription();
    if (offer.activeSkill) {
        return fmt::format(
            "主动技能增强 {}:{}", offer.activeSkill->GetSkillName(),
            ActiveSkillEnhancementDescription::GetDesc(offer.skillEnhancementType, *offer.activeSkill));
    }
    // An attack gain of 9 reads "属性增强：攻击+9".
    return fmt::format("{}{}", GainOf(offer.property).text, offer.propertyValue);
}

}  // namespace quorvane::Training
