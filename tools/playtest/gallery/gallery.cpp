/// The command that takes a picture of every screen and popup, and fails on what cannot be read or pressed.
#include <fmt/format.h>

#include <sstream>

#include "playtest/commands.h"
#include "playtest/gallery/tour.h"

namespace quorvane::playtest {
namespace {

constexpr int kFps = 20;
constexpr int kLongestSide = 8192;

// Each entry is walked in a Tour of its own, so a tour cannot build on what an earlier one did and
// has to stage what it needs.
constexpr void (*kTours[])(Tour&) = {TourNewAccount, TourVeteranCamp, TourFirstJourney, TourTeam,   TourStops,
                                     TourRuneShop,   TourBossBattle,  TourLostBattle,   TourEnemies};

HeadlessOptions PictureOfSize(const std::string& size) {
    HeadlessOptions picture;
    char times = 0;
    std::istringstream words(size);
    // The text must end right after the second number: 480x800 is read, while 480x800p is refused,
    // as is a trailing space.
    const bool read = words >> picture.width >> times >> picture.height && times == 'x' && words.eof();
    // Sorting the two sides lets one test each cover both limits, whichever side is the longer.
    const auto [shorter, longer] = std::minmax(picture.width, picture.height);
    if (!read || shorter < 1 || longer > kLongestSide)
        throw UsageError("--size takes a size such as 480x800");
    return picture;
}

}  // namespace

void RunGallery(Arguments& arguments, Tally& tally) {
    const std::string size = arguments.TakeText("--size").value_or("480x800");
    const RunOptions options{.host = PictureOfSize(size), .fps = kFps};
    // Takes the first word that is left, so it has to come after --size and its value are gone.
    Album album{.folder = arguments.TakeOperand("the folder")};
    arguments.Finish();

    // The album is shared by all the tours, while the game is started afresh for each.
    for (const auto walk : kTours) {
        tally.Attempt(fmt::format("gallery {} --size {}", album.folder.string(), size), [&] {
            std::filesystem::create_directories(album.folder);
            Tour tour(options, tally, album);
            walk(tour);
        });
    }
}

}  // namespace quorvane::playtest
