/*
 * Composes figures and totems from the real recipes and checks that the results are drawn,
 * distinct and refused when they do not exist. Most checks look at the SVG text that the kit
 * returns. The comparison of silhouettes reads the recipes alone, so it judges the design of the
 * kinds and not the drawing.
 */
#include "look/figure_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <stdexcept>

namespace quorvane {
namespace {

using Json = nlohmann::json;

const std::filesystem::path kFolder = QUORVANE_TESTS_DIR "/../assets/figures";

Json Recipes() { return Json::parse(std::ifstream(kFolder / "recipes.json")); }

/// Headwear, weapon, cape and build. A totem has no head, and its post is its build.
std::array<std::string, 4> Silhouette(const Json& recipe) {
    // Hair counts as headwear only where there is no hat. A missing trait becomes an empty string,
    // so two kinds that both lack a cape are equal in that trait.
    return {recipe.value("hat", recipe.value("hair", "")), recipe.value("weapon", ""),
            recipe.value("cape", ""),
            recipe.contains("head") ? recipe.value("build", "normal") : recipe.value("torso", "")};
}

bool IsPainted(const std::string& svg) {
    // An opening brace fails the picture, as a placeholder that was never filled in would leave
    // one behind.
    return svg.find("<path") != std::string::npos && svg.find('{') == std::string::npos;
}

TEST(FigureKit, EveryKindComposes) {
    const FigureKit kit(kFolder);
    const Json recipes = Recipes();
    // Stops the test on a wrong count, since the loop below would pass without checking anything
    // if there were no recipes.
    ASSERT_EQ(recipes.size(), 67u);
    for (const auto& [kind, recipe] : recipes.items()) {
        EXPECT_TRUE(IsPainted(kit.Portrait(kind))) << kind;
        const bool totem = kind.ends_with("Totem");
        // The third frame of each animation is the one that brings effects and other faces.
        for (int index = 2; index < (totem ? FigureKit::kTotemFrames : FigureKit::kFigureFrames);
             index += 4) {
            EXPECT_TRUE(IsPainted(kit.Frame(kind, index))) << kind << " " << index;
        }
    }
}

TEST(FigureKit, EachFacingAndAnimationHasItsOwnPicture) {
    const FigureKit kit(kFolder);
    std::set<std::string> pictures;
    for (const int facing : {0, 16, 32, 48}) {
        // The offsets are chosen so that no two sums meet: they run from 0 + 0 + 2 to 48 + 76 + 2
        // = 126. Four facings by six animations must then leave 24 pictures in the set, which
        // drops duplicates.
        for (const int animation : {0, 8, 12, 64, 68, 76})
            pictures.insert(kit.Frame("Tieji", facing + animation + 2));
    }
    EXPECT_EQ(pictures.size(), 24u);
}

TEST(FigureKit, AnyTwoKindsDifferInTwoTraitsOfTheSilhouette) {
    const Json recipes = Recipes();
    for (auto first = recipes.begin(); first != recipes.end(); ++first) {
        const auto traits = Silhouette(*first);
        for (auto second = std::next(first); second != recipes.end(); ++second) {
            // Counts the positions at which the two arrays differ. Kinds with the same headwear
            // and weapon but another cape and build score 2, which is just enough.
            const int differences =
                std::inner_product(traits.begin(), traits.end(), Silhouette(*second).begin(), 0, std::plus(),
                                   std::not_equal_to());
            EXPECT_GE(differences, 2) << first.key() << " and " << second.key();
        }
    }
}

TEST(FigureKit, RefusesWhatItCannotDraw) {
    const FigureKit kit(kFolder);
    EXPECT_THROW(kit.Portrait("Nobody"), std::runtime_error);
    // The number of frames is itself the first index past the end.
    EXPECT_THROW(kit.Frame("Tieji", FigureKit::kFigureFrames), std::runtime_error);
    EXPECT_THROW(kit.Frame("HealTotem", FigureKit::kTotemFrames), std::runtime_error);
    EXPECT_THROW(FigureKit(kFolder / "missing").Frame("Tieji", 0), std::runtime_error);
}

}  // namespace
}  // namespace quorvane
