/*
 * Fills one page of the journey's map by rule more than by chance: the two ends are fixed, and the
 * cells between follow from their index, with a draw only for the kind of facility. The cells go
 * into the shared JourneyDataHolder, and GetMapGridType reads them back from there. They must
 * therefore exist before it is asked.
 */
#include "journey/journey_map_service.h"

#include <array>
#include <optional>

#include "foundation/common_util.h"

namespace quorvane::JourneyMapService {
namespace {

constexpr std::array kBossPages{4, 7, 10};
constexpr std::array kFacilities{MapGridType::Rebirth, MapGridType::RuneShop, MapGridType::Tavern,
                                 MapGridType::Trainer};
constexpr int kFacilityPeriod = 4;
constexpr int kEventPeriod = 7;

MapGridType DrawFacilityOtherThan(std::optional<MapGridType> previous) {
    while (true) {
        const MapGridType drawn = kFacilities.at(CommonUtil::GetRandomInt(0, std::ssize(kFacilities)));
        if (drawn != previous) return drawn;
    }
}

}  // namespace

void RandomGridEvent() {
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    const bool bossPage = std::ranges::count(kBossPages, journey.currentMap) > 0;
    journey.dicMapGridType = {{0, MapGridType::Blank},
                              {kLastGrid, bossPage ? MapGridType::BossMonster : MapGridType::Town}};
    // Empty at first, and an empty optional equals no facility, so the first draw is always taken;
    // later draws differ from the one before.
    std::optional<MapGridType> facility;
    for (int index = 1; index < kLastGrid; ++index) {
        MapGridType& type = journey.dicMapGridType[index];
        // This test goes first: cells 1, 5 and 9 are facilities, and 21 would be one too, although
        // 7 divides it.
        if (index % kFacilityPeriod == 1) {
            facility = type = DrawFacilityOtherThan(facility);
        } else {
            type = index % kEventPeriod == 0 ? MapGridType::JourneyEvent : MapGridType::NormalMonster;
        }
    }
}

MapGridType GetMapGridType(int index) { return JourneyDataHolder::GetInstance().dicMapGridType.at(index); }

}  // namespace quorvane::JourneyMapService
