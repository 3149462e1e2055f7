/*
 * Composes icons from the asset sources and checks that they are distinct, coloured by school
 * where they should be, and the same from two threads. Pictures are compared as whole texts, so
 * the smallest difference makes two icons distinct.
 */
#include "look/icon_composer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <map>
#include <stdexcept>
#include <vector>

namespace quorvane {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::filesystem::path kAssets = QUORVANE_TESTS_DIR "/../assets";
const std::filesystem::path kBuiltAssets = QUORVANE_TEST_BUILT_ASSETS;

std::vector<std::string> ListedKeys() {
    std::vector<std::string> keys;
    std::ifstream table(kAssets / "icons/icons.txt");
    // The first word of a line is the key, and the rest is read only to move on to the next line.
    for (std::string key, rest; table >> key && std::getline(table, rest);) {
        if (!key.starts_with('#')) keys.push_back(key);
    }
    return keys;
}

TEST(IconComposer, EveryKeyHasAPictureOfItsOwn) {
    const IconComposer composer(kAssets, kBuiltAssets);
    std::map<std::string, std::string> keyByPicture;
    for (const std::string& key : ListedKeys()) {
        // The picture is the map's key, so a second icon with the same picture is not inserted,
        // and the entry that comes back names the icon it collides with.
        const auto [first, isNew] = keyByPicture.emplace(composer.Compose(key), key);
        EXPECT_TRUE(isNew) << key << " looks like " << first->second;
    }
    // An unreadable or empty table would otherwise pass unnoticed.
    EXPECT_FALSE(keyByPicture.empty());
}

TEST(IconComposer, ASchoolColoursTheBackdropOfSkillsButNotOfBuffs) {
    const IconComposer composer(kAssets, kBuiltAssets);
    const std::string frostBackdrop = "#62C8F2";
    EXPECT_THAT(composer.Compose("skill/Active_IceArrow"), HasSubstr(frostBackdrop));
    EXPECT_THAT(composer.Compose("buff/IceArrow"), Not(HasSubstr(frostBackdrop)));
}

TEST(IconComposer, TwoThreadsMayRaceToTheFirstIcon) {
    const IconComposer composer(kAssets, kBuiltAssets);
    // The async policy forces a real second thread; a deferred call would run inside get() and
    // race with nothing.
    auto other = std::async(std::launch::async, [&] { return composer.Compose("buff/Burn"); });
    const std::string picture = composer.Compose("buff/Burn");
    EXPECT_EQ(other.get(), picture);
}

TEST(IconComposer, ThrowsForAnUnknownKeyOrMissingSources) {
    EXPECT_THROW(IconComposer(kAssets, kBuiltAssets).Compose("skill/Nothing"), std::runtime_error);
    // Built outside the expectation, so construction must succeed without the sources and only
    // composing may throw.
    const IconComposer unbuilt(kAssets, kBuiltAssets / "missing");
    EXPECT_THROW(unbuilt.Compose("buff/Burn"), std::runtime_error);
}

}  // namespace
}  // namespace quorvane
