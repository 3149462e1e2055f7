/*
 * Changes the running journey's party, spare runes, gold and experience, and works out what its
 * loot pays. Roles and runes are found by pointer, so two runes with equal contents are still
 * different runes. Gold and experience changes broadcast `RefreshScoreRecord` after the fields are
 * updated, so that listeners can read the new numbers.
 */
#include "gamedata/journey_data_holder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/event_center.h"
#include "foundation/numbers.h"

namespace quorvane {

void JourneyDataHolder::Init() {
    JourneyDataHolder& journey = GetInstance();
    JourneyDataHolder blank;
    blank.goldGetPercent = journey.goldGetPercent;
    blank.tavernNames = journey.tavernNames;
    journey = std::move(blank);
}

void JourneyDataHolder::ChangeGold(int change) {
    gold += change;
    EventCenter::Broadcast(EventDefine::RefreshScoreRecord);
}

void JourneyDataHolder::AddRole(std::shared_ptr<Role> role) { roleList.push_back(std::move(role)); }

// Taken by value so that a caller may pass an element of `roleList` itself: erasing shifts the
// elements, and a reference would change during the comparison.
void JourneyDataHolder::RemoveRole(std::shared_ptr<Role> role) { std::erase(roleList, role); }

void JourneyDataHolder::SortRoles() {
    std::ranges::stable_sort(roleList, {}, [](const std::shared_ptr<Role>& role) {
        // Negating y puts the larger y first: (2,1), (1,3), (0,3) becomes (0,3), (1,3), (2,1).
        return std::pair(-role->roleStatus.pos.y, role->roleStatus.pos.x);
    });
}

void JourneyDataHolder::AddNewRune(std::shared_ptr<Rune> newRune) {
    // Stops at the first rune that is no better, which keeps the list descending: a 3 added to 5,
    // 3, 1 lands right after the 5.
    const auto place = std::ranges::find_if(
        unEquipedRunes, [&](const auto& rune) { return rune->quality <= newRune->quality; });
    unEquipedRunes.insert(place, std::move(newRune));
}

void JourneyDataHolder::RemoveRune(std::shared_ptr<Rune> rune) { std::erase(unEquipedRunes, rune); }

bool JourneyDataHolder::IsSpare(const std::shared_ptr<Rune>& rune) const {
    return std::ranges::find(unEquipedRunes, rune) != unEquipedRunes.end();
}

std::vector<RuneEffectCount> JourneyDataHolder::GetAllRuneEffects() const {
    RuneList runes = unEquipedRunes;
    for (const auto& role : roleList) {
        const RuneList& worn = role->roleStatus.runeArray;
        runes.insert(runes.end(), worn.begin(), worn.end());
    }
    return CountRuneEffects(runes);
}

int JourneyDataHolder::GetNextExp() const {
    return Truncate(std::pow(1.2f, static_cast<float>(level - 1)) * 100.0f);
}

int JourneyDataHolder::AddExp(int newExp) {
    exp += newExp;
    while (exp >= GetNextExp()) {
        // Subtracted before `level` rises, since `GetNextExp` reads it. From level 1 with 0,
        // gaining 250 pays 100, then 120, and stops at level 3 with 30 of 144.
        exp -= GetNextExp();
        ++level;
        for (const auto& role : roleList) role->LevelUp();
    }
    EventCenter::Broadcast(EventDefine::RefreshScoreRecord);
    return level;
}

float JourneyDataHolder::GetCurrentRewardTimes() const {
    return static_cast<float>(killedBoss) * 0.5f + static_cast<float>(finalAdWatchTimes);
}

int JourneyDataHolder::GetPaidLoot(int gathered) const {
    // The added 1 is the loot itself: one boss and no advert turn 7 pieces into 1.5 × 7 = 10.5,
    // paid as 11.
    return RoundUp((GetCurrentRewardTimes() + 1.0f) * static_cast<float>(gathered));
}

}  // namespace quorvane
