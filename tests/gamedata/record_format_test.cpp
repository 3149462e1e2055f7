/*
 * Checks the text form of the two records in both directions. The constructor loads a committed
 * game record and journey record into `account` and `journey`; the tests then edit that text with
 * Edited, load it again and write the state back out. Because writing gives back the committed
 * text exactly, comparing two texts stands in for comparing the state behind them. Inner lists and
 * objects sit in the records as strings that hold JSON themselves, so a path is followed by
 * parsing one layer at a time.
 */
#include <nlohmann/json.hpp>

#include "account_fixture.h"
#include "foundation/constants.h"
#include "gamedata/figure_service.h"
#include "gamedata/records/game_record.h"
#include "gamedata/records/journey_record.h"
#include "gamedata/records/storage.h"
#include "gamedata/role_service.h"
#include "journey/stops/training.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Passed to Edited as the text, this takes the key or list element out instead of replacing it.
constexpr std::optional<const char*> kAbsent;

/// The record with the text at a path such as "roleList/0/name" replaced, or with its key removed.
std::string Edited(const std::string& record, const std::string& path, std::optional<const char*> text) {
    // Without a slash, find gives npos and substr(0, npos) is the whole path, which marks the
    // innermost call.
    const std::size_t slash = path.find('/');
    const std::string key = path.substr(0, slash);
    Json json = Json::parse(record);
    // A list index has to exist, since at() throws, while json[key] adds a missing key with a null
    // value. That lets a path name a key the record lacks, such as aKeyOfALaterVersion.
    Json& value = json.is_array() ? json.at(std::stoul(key)) : json[key];
    if (slash != std::string::npos) {
        // The inner value is a string with JSON of its own, so it is parsed, edited and stored as
        // a string again. For "roleList/0/name" the calls see the record, then the list, then the
        // role, and each hands its rewritten text to the call around it.
        value = Edited(value.get<std::string>(), path.substr(slash + 1), text);
    } else if (text) {
        // The new value goes in as a JSON string even when it looks like a number or a list, so
        // "3" keeps its quotes in the record.
        value = *text;
    } else if (json.is_array()) {
        json.erase(std::stoul(key));
    } else {
        json.erase(key);
    }
    // ordered_json keeps keys in the order they were read and dump() adds no white space, so the
    // untouched rest still matches the committed text byte for byte.
    return json.dump();
}

// One edit for Edited to make, and a part of the RecordError message that has to follow from it.
struct Flaw {
    const char* path;
    std::optional<const char*> text;
    const char* complaint;
};

/// Starts from the committed pair of records, which no change to the game may stop loading.
class RecordFormatTest : public AccountTest {
protected:
    // Both texts are already read here, although they are declared further down, because members
    // are initialised before the constructor's body runs.
    RecordFormatTest() {
        JsonToObject::LoadGameDataHolder(gameText);
        JsonToObject::LoadJourneyDataHolder(journeyText);
    }

    static std::filesystem::path Fixture(const char* name) {
        return std::filesystem::path(QUORVANE_TESTS_DIR) / "gamedata" / "fixtures" / name;
    }
    std::string JourneyJson() const { return ObjectToJson::JourneyDataHolderToJson(journey); }

    const std::string gameText = ReadFile(Fixture("game.json"));
    const std::string journeyText = ReadFile(Fixture("journey.json"));
};

TEST_F(RecordFormatTest, BothRecordsAreWrittenBackByteForByte) {
    EXPECT_EQ(ObjectToJson::GameDataHolderToJson(), gameText);
    EXPECT_EQ(JourneyJson(), journeyText);
}

TEST_F(RecordFormatTest, TheEncipheredPairLoadsFromTheUsersFolder) {
    // The committed enciphered files belong to one key, so a build with a different key could not
    // open them.
    if (Constants::SecurityKey() != "UXVvcnZhbmVSZWNvcmRzIQ==")
        GTEST_SKIP() << "this build has a key of its own";
    // copy_file does not create folders, so the user's folder must exist before the copies.
    std::filesystem::create_directories(UserFolder(kUserId));
    std::filesystem::copy_file(Fixture("game.txt"), GameFile());
    std::filesystem::copy_file(Fixture("journey.txt"), JourneyFile());
    // Clears what the constructor loaded, so that the comparisons below can only pass on what the
    // enciphered files delivered.
    account = {};
    journey = {};

    ASSERT_TRUE(Storage::LoadGameJsonFromFile());
    ASSERT_TRUE(Storage::LoadJourneyJsonFromFile());
    EXPECT_EQ(ObjectToJson::GameDataHolderToJson(), gameText);
    EXPECT_EQ(JourneyJson(), journeyText);
}

TEST_F(RecordFormatTest, TheGameRecordFillsTheAccount) {
    EXPECT_EQ(std::tuple(account.diamond, account.teamLevel, account.maxJourneyLevel),
              std::tuple(1234, 5, 2));
    EXPECT_EQ(std::tuple(account.soundEffectVolume, account.musicVolume), std::tuple(80, 35));
    EXPECT_EQ(account.preRefreshTime - account.preOpenBoxTime, 3'600'000);
    EXPECT_EQ(std::tuple(Hero("铁戟").level, Hero("铁戟").piece, Hero("赤霄").level), std::tuple(6, 15, 9));
    EXPECT_EQ(account.buyGoods[1], (Good{3, true, "素琴"}));
}

TEST_F(RecordFormatTest, TheJourneyRecordFillsTheJourney) {
    ASSERT_EQ(journey.roleList.size(), 2u);
    // The captain is the same object as the second member of the party and not an equal copy, so a
    // change made through one is seen through the other.
    EXPECT_EQ(journey.captain, journey.roleList[1]);
    EXPECT_EQ(journey.mapSafety, MapSafety::Perilous);
    EXPECT_EQ(journey.dicMapGridType.at(9), MapGridType::Tavern);
    EXPECT_EQ(journey.journeyEvents->at(0), (JourneyEvent{JourneyEventType::Rune, 3}));
    EXPECT_EQ(journey.journeyEventRoleName, std::nullopt);
    EXPECT_FALSE(journey.runeForBuyList->at(0)->sold);
    EXPECT_TRUE(journey.runeForBuyList->at(1)->sold);

    const Role& tank = *journey.roleList[0];
    // The stored strength is 46.8, as the "4.68E+01" spelling further down shows, so 53 is a
    // computed total and not the bare value from the record.
    EXPECT_EQ(std::tuple(tank.roleStatus.GetStr(), tank.roleStatus.GetMaxHP()), std::tuple(53, 297));
    EXPECT_EQ(tank.roleStatus.GetProperties().agi, 100);
    EXPECT_EQ(tank.roleStatus.runeArray[1], nullptr);
    EXPECT_THAT(tank.rsp.activeSkillList[0]->GetLearnedSkillEnhancementIndexes(), ElementsAre(0, 2));
    ASSERT_EQ(tank.rsp.passiveSkillList.size(), 2u);
    EXPECT_TRUE(tank.rsp.passiveSkillList[0]->IsCarrierSkill());
    // Having no offer is a different state from having an offer with nothing in it, which is
    // written as [].
    EXPECT_FALSE(tank.trainItemEntityList);

    const Role& priest = *journey.roleList[1];
    const auto& offer = *priest.trainItemEntityList;
    // The offer refers to the hero's own skill object, so the loader has to link the two rather
    // than build a second skill.
    EXPECT_EQ(offer[2].activeSkill, priest.rsp.activeSkillList[2]);
    EXPECT_EQ(offer[2].skillEnhancementType, SkillEnhancementType::Heal);
    EXPECT_EQ(offer[4].property, PropertyCode::MaxHP);
}

// Takes five heroes through their training and checks at every stage that a record which is
// written, loaded and written again gives the same text.
TEST_F(RecordFormatTest, WhateverAHeroCanBecomeIsReadBack) {
    for (const char* name : {"岩锋", "鸣镝", "昭衡", "修远", "赤霄"}) {
        account.dicFigures[name] = FigureService::CreateFigureByName(name, 1, 0);
    }
    account.teamLevel = kMaxLevel;
    for (const auto& [name, hero] : account.dicFigures) hero->level = kMaxLevel;
    account.LoadTeamProperty();

    for (const auto& [name, hero] : account.dicFigures) {
        SCOPED_TRACE(name);
        const auto role = RoleService::CreateRoleByName(name, 60);
        RuneList& slots = role->roleStatus.runeArray;
        slots[0] = Rune::GetNewRune(0);
        // GetUpdatedRune returns a new rune one quality higher and leaves the old one alone, so
        // slot i carries quality i and no two slots share a rune.
        for (std::size_t i = 1; i < slots.size(); ++i) slots[i] = slots[i - 1]->GetUpdatedRune();

        // Passives and enhancements are offered first, so this ends once all of them are learned.
        while (true) {
            const auto offers = Training::DrawOffers(*role);
            role->trainItemEntityList = offers;
            // The role is put back before each write, so the text describes the local role that
            // Train changes and not whatever the last load left in the list.
            journey.roleList = {role};
            const std::string written = JourneyJson();
            JsonToObject::LoadJourneyDataHolder(written);
            ASSERT_EQ(JourneyJson(), written);
            // Leaves after the comparison, so the first offer that opens with a property has made
            // the round trip as well.
            if (offers.front().trainType == TrainType::Property) break;
            Training::Train(*role, offers.front());
        }
    }
}

// The rune in the stock is marked as sold, and here the same object also lies among the unequipped
// runes. The unchanged text shows that the mark is not written for it there.
TEST_F(RecordFormatTest, ABoughtRuneIsMarkedInTheStockOnly) {
    journey.unEquipedRunes[1] = journey.runeForBuyList->at(1);
    EXPECT_EQ(JourneyJson(), journeyText);
}

TEST_F(RecordFormatTest, OtherSpellingsReadTheSame) {
    // Covers a decimal comma, an exponent, mixed case, numbers in place of member names and a key
    // that nobody reads. In the list of enhancements, [2,0,7,-1] comes back as 0 and 2: the order
    // is put right, and the indexes 7 and -1 are dropped.
    const std::pair<const char*, const char*> spellings[] = {
        {"levelUpGridCount", "4,166667"}, {"roleList/0/roleStatus/roleProperty/str", "4.68E+01"},
        {"eventProcessing", "tRUE"},      {"mapSafety", "3"},
        {"dicMapGridType/22", "9"},       {"roleList/0/skillEnhancements", "[[2,0,7,-1],[],[1],[],[0]]"},
        {"aKeyOfALaterVersion", "?"},
    };
    for (const auto& [path, text] : spellings) {
        // Starts from a cleared journey, since an optional value that the loader passed over would
        // otherwise survive from the load before and look correct.
        JourneyDataHolder::Init();
        JsonToObject::LoadJourneyDataHolder(Edited(journeyText, path, text));
        EXPECT_EQ(JourneyJson(), journeyText) << path;
    }
}

// The state from the constructor stays in place between the loads, so equal text means that
// leaving a key out did not disturb the value already there.
TEST_F(RecordFormatTest, AnAbsentOptionalKeyKeepsItsValue) {
    for (const char* key : {"dicFigures", "refreshTimes", "preRefreshTime"}) {
        JsonToObject::LoadGameDataHolder(Edited(gameText, key, kAbsent));
        EXPECT_EQ(ObjectToJson::GameDataHolderToJson(), gameText) << key;
    }
    for (const char* key :
         {"dicEnemyGroupProbabilitys", "dicMapGridType", "roleList", "unEquipedRunes", "runeForBuyList",
          "journeyEvents", "tavernNames", "bossEvent", "finalAdWatchTimes", "roleList/1/skillEnhancements",
          "roleList/1/learnedPassiveSkills"}) {
        JsonToObject::LoadJourneyDataHolder(Edited(journeyText, key, kAbsent));
        EXPECT_EQ(JourneyJson(), journeyText) << key;
    }

    // Two keys behave differently. A role without runeArray is written back without it, and a
    // missing adWatched becomes ten times N instead of keeping its value. Edited replaces a key
    // where it stands, so the expected text has the same order.
    const std::string slotless = Edited(journeyText, "roleList/0/roleStatus/runeArray", kAbsent);
    JsonToObject::LoadJourneyDataHolder(Edited(slotless, "adWatched", kAbsent));
    EXPECT_EQ(JourneyJson(), Edited(slotless, "adWatched", "NNNNNNNNNN"));
    // An empty list is a value and not an absent key, so it does clear the goods.
    JsonToObject::LoadGameDataHolder(Edited(gameText, "buyGoods", "[]"));
    EXPECT_TRUE(account.buyGoods.empty());
}

TEST_F(RecordFormatTest, ShortListsOfOffersLoad) {
    std::string game = gameText;
    for (int size = 5; size >= 1; --size) {
        // The list starts with six goods. Taking out index 5 leaves five, then index 4 leaves
        // four, so the index removed equals the size that remains.
        game = Edited(game, fmt::format("buyGoods/{}", size), kAbsent);
        JsonToObject::LoadGameDataHolder(game);
        EXPECT_EQ(std::ssize(account.buyGoods), size);
    }
    std::string trip = journeyText;
    for (int size = 5; size >= 0; --size) {
        trip = Edited(trip, fmt::format("roleList/1/trainItemEntityList/{}", size), kAbsent);
        JsonToObject::LoadJourneyDataHolder(trip);
        EXPECT_EQ(std::ssize(*journey.roleList[1]->trainItemEntityList), size);
    }
    EXPECT_EQ(JourneyJson(), trip) << "an empty offer is written as []";
}

// Zero is an accepted value for both properties and has to come back out as it went in, with the
// rest of the record unchanged.
TEST_F(RecordFormatTest, AHeroWithoutSpeedOrHitPointsLoads) {
    for (const char* key : {"spd", "maxHP"}) {
        const std::string record =
            Edited(journeyText, fmt::format("roleList/0/roleStatus/roleProperty/{}", key), "0");
        JsonToObject::LoadJourneyDataHolder(record);
        EXPECT_EQ(JourneyJson(), record) << key;
    }
}

TEST_F(RecordFormatTest, AnUnsoundGameRecordChangesNothing) {
    // Some of these are sound by themselves and fail only against the rest of the account: 岩锋 is a
    // hero the game knows, but goods cannot name one that the account does not have.
    const Flaw flaws[] = {
        {"musicVolume", kAbsent, "musicVolume: missing"},
        {"musicVolume", "101", "musicVolume: the value is 101, outside 0 to 100"},
        {"preOpenBoxTime", "12x", "preOpenBoxTime: not a number"},
        {"teamLevel", "26", "teamLevel"},
        {"maxJourneyLevel", "-1", "maxJourneyLevel"},
        {"dicFigures/铁戟/level", "0", "dicFigures: 铁戟: level"},
        {"dicFigures/无名", R"({"level":"1","piece":"0"})", "unknown hero"},
        {"buyGoods", "{}", "not a JSON array"},
        {"buyGoods/0", "5:Maybe:铁戟", "neither True nor False"},
        {"sellGoods/0", "5:False", "unknown hero"},
        {"sellGoods/0", "5:False:岩锋", "unknown hero"},
    };
    // A second, valid change rides along with each flaw. If the loader stored values while still
    // reading, the 9999 would show up in the text compared below.
    const std::string richer = Edited(gameText, "diamond", "9999");
    for (const auto& [path, text, complaint] : flaws) {
        SCOPED_TRACE(path);
        const std::string record = Edited(richer, path, text);
        EXPECT_THAT([&] { JsonToObject::LoadGameDataHolder(record); },
                    ThrowsMessage<RecordError>(HasSubstr(complaint)));
        EXPECT_EQ(ObjectToJson::GameDataHolderToJson(), gameText);
    }
    // The brackets are never closed and nest 100,000 deep, which must end in a RecordError and not
    // in an exhausted stack.
    EXPECT_THROW(JsonToObject::LoadGameDataHolder(R"({"diamond":)" + std::string(100'000, '[')), RecordError);
}

TEST_F(RecordFormatTest, AnUnsoundJourneyRecordChangesNothing) {
    // Several entries clash with another key rather than with a range of their own: a maxMap of 1
    // puts currentMap out of bounds, and captain 2 points past a party of two. 4294967297 is 2^32
    // + 1, which would turn into a harmless 1 if it were cut to 32 bits. The bonus 700001 is of
    // kind 7, while the kinds run from 0 to 6.
    const Flaw flaws[] = {
        {"journeyEventRoleName", kAbsent, "journeyEventRoleName: missing"},
        {"maxMap", "1", "currentMap"},
        {"mapSafety", "safe", "mapSafety: unknown member"},
        {"journeyLevel", "11", "journeyLevel"},
        {"level", "2000000000", "level"},
        {"levelTimes", "NaN", "levelTimes"},
        {"enemyGroupId", "54", "enemyGroupId"},
        {"dicEnemyGroupProbabilitys/7", kAbsent, "encounter tiers"},
        {"dicEnemyGroupProbabilitys", R"({"1":{"1":4294967297}})", "too large"},
        {"dicEnemyGroupProbabilitys", R"({"1":{"54":1},"2":{},"3":{},"4":{},"5":{},"6":{},"7":{}})",
         "unknown encounter"},
        {"dicEnemyGroupProbabilitys", R"({"1":{"1":1},"2":{},"3":{},"4":{},"5":{},"6":{},"7":{}})",
         "tier is empty"},
        {"dicMapGridType/11", kAbsent, "lacks cells"},
        {"dicMapGridType/3", "11", "unknown member"},
        {"currentGridIndex", "23", "currentGridIndex"},
        {"captain", "2", "the captain"},
        {"captain", kAbsent, "captain: missing"},
        {"roleList", "[]", "size of the party"},
        {"roleList/0/name", "岩锋", "unknown hero"},
        {"roleList/0/learnedPassiveSkills/0", "Division", "unknown passive"},
        {"roleList/0/roleStatus/posX", "4", "column"},
        {"roleList/0/roleStatus/roleProperty/growth/mov", kAbsent, "roleProperty: growth: mov: missing"},
        {"roleList/0/roleStatus/runeArray", R"(["NULL","NULL","NULL","NULL","NULL","NULL","NULL","NULL"])",
         "rune slots"},
        {"roleList/1/trainItemEntityList/3/activeSkill", "Bash", "unknown skill"},
        {"roleList/1/trainItemEntityList/4/property", "7", "property"},
        {"unEquipedRunes/0", "NULL", "not JSON"},
        {"unEquipedRunes/0/quality", "7", "quality"},
        {"unEquipedRunes/0/runeEffects/0", "RuneEffectNone", "unknown rune effect"},
        {"unEquipedRunes/0/runeEffects", "[]", "number of effects"},
        {"unEquipedRunes/0/listProperty", "[1,2,3]", "number of bonuses"},
        {"unEquipedRunes/0/listProperty", "[700001]", "bonus"},
        {"runeForBuyList/4", kAbsent, "too few offers"},
        {"currentGridIndex", "6", "too few offers"},
        {"tavernNames/0", "无名", "unknown hero"},
        {"journeyEvents", "[60003,20057]", "too few events"},
        {"journeyEvents", "[60007,1,1]", "quality"},
        {"journeyEvents", "[120000,1,1]", "kind of event"},
        {"figurePieces", R"({"无名":1})", "unknown hero"},
        {"adWatched", "NNN", "advert flag"},
    };
    const std::string richer = Edited(journeyText, "gold", "9999");
    for (const auto& [path, text, complaint] : flaws) {
        SCOPED_TRACE(path);
        const std::string record = Edited(richer, path, text);
        EXPECT_THAT([&] { JsonToObject::LoadJourneyDataHolder(record); },
                    ThrowsMessage<RecordError>(HasSubstr(complaint)));
        // A refused load leaves the journey as it was, so the next flaw can follow without loading
        // the sound record again.
        EXPECT_EQ(JourneyJson(), journeyText);
    }
}

}  // namespace
}  // namespace quorvane
