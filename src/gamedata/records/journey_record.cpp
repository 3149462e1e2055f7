/*
 * Writes the running journey as JSON and restores it. `ListFields` names the keys for both
 * directions and checks each value by itself, while `CheckPlayable` afterwards checks what depends
 * on several fields together. Loading works on a copy of the current journey, which replaces the
 * running one only when all checks have passed. The captain is a shared role in memory but a
 * position in the party in the record, so it travels beside the journey as an `int`.
 */
#include "gamedata/records/journey_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "enemies/encounters/enemy_group_dispatcher.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/codec.h"
#include "gamedata/records/role_record.h"

namespace quorvane {
namespace {

using namespace records;
using Journey = JourneyDataHolder;
using Grids = std::map<int, MapGridType>;

/// The experience that a higher level needs would not fit an integer.
constexpr int kMaxPartyLevel = 90;

// A name's position gives its number, counted from `MapSafety::Safe`, so the order must follow the
// enum.
constexpr std::string_view kSafeties[] = {"Safe", "Risky", "Perilous", "Lethal", "Deadly"};
// Positions count from 0 and must match the values of `MapGridType`: "Town" is 9, and a record may
// hold either form.
constexpr std::string_view kGridTypes[] = {"NormalMonster", "EliteMonster", "BossMonster", "Rebirth",
                                           "RuneShop",      "Trainer",      "BranchRoad",  "Tavern",
                                           "Blank",         "Town",         "JourneyEvent"};

Codec<int> GridIndex() { return Integer(0, Journey::kGridCount - 1); }

Codec<Grids> GridsCodec() {
    // A table's keys are texts, so each cell index passes through `GridIndex` both ways. A town in
    // cell 3 becomes {"3":"Town"}.
    return StoredAs<Grids>(
        TableOf(AsEnum<MapGridType>(MemberName(kGridTypes, 0))),
        [](const Grids& grids) {
            NameTable<MapGridType> stored;
            for (const auto& [index, type] : grids) stored[GridIndex().write(index)] = type;
            return stored;
        },
        [](const NameTable<MapGridType>& stored) {
            Grids grids;
            // `read` refuses an index off the page. As the keys of a map are distinct, a page read
            // here with `kGridCount` entries has every cell, which `CheckPlayable` relies on.
            for (const auto& [index, type] : stored) grids[GridIndex().read(index)] = type;
            return grids;
        });
}

JourneyEvent LoadEvent(int code) {
    // The number is unpacked first because its kind can be tested only then. A negative code is
    // refused whatever it unpacks to, and for a rune `val` must also be a valid quality.
    const JourneyEvent event = JourneyEvent::IntToJourneyEvent(code);
    Require(code >= 0 && event.eventType <= JourneyEventType::MaxHP, "unknown kind of event");
    if (event.eventType == JourneyEventType::Rune)
        RequireWithin(event.val, 0, Rune::kMaxQuality, "a rune's quality");
    return event;
}

/// The captain's place in the party; 0 if it has none.
int CaptainIndex(const Journey& journey) {
    // Compares pointers, so it looks for the very same role object and not for one with an equal
    // name.
    const auto found = std::ranges::find(journey.roleList, journey.captain);
    return found != journey.roleList.end() ? static_cast<int>(found - journey.roleList.begin()) : 0;
}

// The order matters on reading, because some limits and conditions use fields that were read just
// before.
void ListFields(auto& fields, auto& journey, int& captain) {
    const Codec<int> amount = Integer(0, kMaxAmount);
    const Codec<float> factor = Real(0.0f, kMaxAmount);

    fields.Required("maxMap", journey.maxMap, Integer(1, Journey::kMapCount));
    // `maxMap` must be read first, as it is the upper limit here: with a `maxMap` of 3, a
    // `currentMap` of 4 is refused.
    fields.Required("currentMap", journey.currentMap, Integer(1, journey.maxMap));
    fields.Required("mapSafety", journey.mapSafety,
                    AsEnum<MapSafety>(MemberName(kSafeties, static_cast<int>(MapSafety::Safe))));
    fields.Required("enemyGroupId", journey.enemyGroupId, Integer(0, EnemyGroupDispatcher::kEnemyGroupCount));
    fields.Optional("dicEnemyGroupProbabilitys", journey.dicEnemyGroupProbabilitys, NumberTables());
    fields.Optional("dicMapGridType", journey.dicMapGridType, GridsCodec());
    fields.Required("currentGridIndex", journey.currentGridIndex, GridIndex());
    // `Optional` answers whether the key was written or found. A record without a party needs no
    // captain either, and `captain` then keeps the place that the caller gave it.
    if (fields.Optional("roleList", journey.roleList, ListOf(RoleCodec())))
        fields.Required("captain", captain, amount);
    // The place tells `RuneCodec` which form to expect: only stock can be marked as sold, and
    // neither list accepts an empty slot.
    fields.Optional("unEquipedRunes", journey.unEquipedRunes, ListOf(RuneCodec(RunePlace::Spare)));
    fields.WhenSet("runeForBuyList", journey.runeForBuyList, ListOf(RuneCodec(RunePlace::Stock)));
    // Each event is stored as one number, made by `ToInt` and unpacked and checked by `LoadEvent`.
    fields.WhenSet("journeyEvents", journey.journeyEvents,
                   EachStoredAs<JourneyEvent>(NumberList(), &JourneyEvent::ToInt, LoadEvent));
    fields.WhenSet("tavernNames", journey.tavernNames, TextList());
    fields.Required("exp", journey.exp, amount);
    fields.Required("level", journey.level, Integer(1, kMaxPartyLevel));
    fields.Required("startLevel", journey.startLevel, amount);
    fields.Required("levelUpPerMap", journey.levelUpPerMap, factor);
    fields.Required("levelUpGridCount", journey.levelUpGridCount, factor);
    fields.Required("levelTimes", journey.levelTimes, factor);
    // Gold may be negative, unlike the other amounts here.
    fields.Required("gold", journey.gold, Integer(-kMaxAmount, kMaxAmount));
    fields.Required("goldGetPercent", journey.goldGetPercent, amount);
    fields.Required("eventProcessing", journey.eventProcessing, Boolean());
    fields.Required("diamondCount", journey.diamondCount, amount);
    // The lower limit is the mark for "no offers drawn", which `CheckOffers` tells apart from a
    // price.
    fields.Required("refreshGold", journey.refreshGold, Integer(Journey::kNoOffers, kMaxAmount));
    fields.Required("figurePieces", journey.figurePieces, NumberTable());
    fields.Required("journeyLevel", journey.journeyLevel, Integer(1, Journey::kMaxJourneyLevel));
    fields.Required("showJourneyResult", journey.showJourneyResult, Boolean());
    fields.Required("journeySuccess", journey.journeySuccess, Boolean());
    fields.Required("killedBoss", journey.killedBoss, Integer(0, Journey::kMapCount));
    fields.Nullable("journeyEventRoleName", journey.journeyEventRoleName);
    fields.Optional("bossEvent", journey.bossEvent, Boolean());
    fields.Optional("adWatched", journey.adWatched, Text());
    fields.Optional("finalAdWatchTimes", journey.finalAdWatchTimes, Integer(0, Journey::kMaxFinalAds));
}

void CheckWeights(const EnemyGroupWeights& tiers) {
    const EnemyGroupWeights fresh = EnemyGroupDispatcher::InitDicEnemyGroupProbabilitys();
    // Equal limits demand an exact count. Together with the test that each tier is known, this
    // means that the tiers are the same as in a fresh table.
    RequireWithin(std::ssize(tiers), std::ssize(fresh), std::ssize(fresh), "the number of encounter tiers");
    for (const auto& [tier, weights] : tiers) {
        RequireKnown(fresh.contains(tier), "encounter tier", fmt::to_string(tier));
        Require(!weights.empty(), "an encounter tier is empty");
        for (const auto& [id, weight] : weights) {
            // `at` cannot throw here, since the tier was found in `fresh` above. A tier may lack
            // some of its encounters, but it may not add unknown ones.
            RequireKnown(fresh.at(tier).contains(id), "encounter", fmt::to_string(id));
            RequireWithin(weight, 0, kMaxAmount, "an encounter's weight");
        }
    }
}

template <class T>
bool Holds(const std::optional<std::vector<T>>& offers, int count) {
    // A list that is not set holds nothing, so the answer is false for it.
    return offers && std::ssize(*offers) >= count;
}

void CheckOffers(const Journey& journey) {
    // Having no events is fine, but a list that is set must fill the whole offer.
    Require(!journey.journeyEvents || Holds(journey.journeyEvents, JourneyEvent::kOffered),
            "too few events are offered");
    if (journey.tavernNames) std::ranges::for_each(*journey.tavernNames, RequireHero);
    // Without a price no offers are drawn yet, and once the result is shown the stock no longer
    // matters.
    if (journey.refreshGold == Journey::kNoOffers || journey.showJourneyResult) return;

    // A price for a redraw tells the next shop or tavern that its offers are drawn already.
    const MapGridType stop = journey.dicMapGridType.at(journey.currentGridIndex);
    // Only the list that belongs to the current stop counts; a full tavern list does not help a
    // rune shop.
    const bool stocked =
        (stop == MapGridType::RuneShop && Holds(journey.runeForBuyList, Journey::kShopOffers)) ||
        (stop == MapGridType::Tavern && Holds(journey.tavernNames, Journey::kTavernOffers));
    Require(journey.eventProcessing && stocked, "the open shop or tavern has too few offers");
}

void CheckLoot(const Journey& journey) {
    for (const auto& [name, pieces] : journey.figurePieces) {
        RequireHero(name);
        RequireWithin(pieces, 0, kMaxAmount, "a hero's loot of pieces");
    }
    // The flags are the characters of a text, one for each page reached: a `maxMap` of 3 needs at
    // least three.
    Require(std::ssize(journey.adWatched) >= journey.maxMap, "a page lacks its advert flag");
}

void CheckPlayable(const Journey& journey, int captain) {
    // The party's size is checked first, so the captain's upper limit below is at least 0. With
    // three roles the captain may be 0, 1 or 2.
    RequireWithin(std::ssize(journey.roleList), 1, Journey::kMaxPartySize, "the size of the party");
    RequireWithin(captain, 0, std::ssize(journey.roleList) - 1, "the captain");
    // This must come before `CheckOffers`, which looks up the current cell with `at`.
    Require(std::ssize(journey.dicMapGridType) == Journey::kGridCount, "the map page lacks cells");
    CheckWeights(journey.dicEnemyGroupProbabilitys);
    CheckOffers(journey);
    CheckLoot(journey);
}

}  // namespace

std::string ObjectToJson::JourneyDataHolderToJson(const JourneyDataHolder& journey) {
    FieldWriter fields;
    // A variable of its own is needed even for writing, because `ListFields` takes the captain by
    // reference in both directions.
    int captain = CaptainIndex(journey);
    ListFields(fields, journey, captain);
    return fields.Json();
}

void JsonToObject::LoadJourneyDataHolder(std::string_view json) {
    const FieldReader fields(json);
    Journey journey = Journey::GetInstance();
    // The key is optional, so without this reset a record that lacks it would inherit the flags of
    // the journey now in memory.
    journey.adWatched = Journey::kNoAdWatched;
    // This is the captain's place in the current party, used if the record brings no party of its
    // own.
    int captain = CaptainIndex(journey);
    ListFields(fields, journey, captain);
    CheckPlayable(journey, captain);
    // The position was checked against this same list, so the index is valid. The captain and the
    // party's entry are again one shared object.
    journey.captain = journey.roleList[static_cast<std::size_t>(captain)];
    Journey::GetInstance() = std::move(journey);
}

}  // namespace quorvane
