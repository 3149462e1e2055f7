/// A walk through the screens of one launch, which inspects each and takes its picture.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "playtest/game_run.h"

namespace quorvane::playtest {

/// What the tours of one gallery share.
struct Album {
    std::filesystem::path folder;
    int pictures = 0;
    /// Each is reported once, where it is first seen.
    std::set<std::string> flaws;
};

/// `front` is the path of the panel whose buttons must be within reach.
class Tour : public GameRun {
public:
    Tour(const RunOptions& options, Tally& counts, Album& album) : GameRun(options, counts), album_(album) {}

    /// Counts every flaw of the scene as an error.
    void Inspect(std::string_view front);
    /// Inspects the pages of a list, by pressing its arrow for as long as that is offered.
    void InspectPages(std::string_view front, std::string_view arrow);
    /// Inspects the scene, and saves its picture under the next number.
    void Snap(std::string_view title, std::string_view front);
    /// The same, once `front` is shown and tips and animations have had their time.
    void Shoot(std::string_view title, std::string_view front);
    /// Presses a button, shoots what it opens, and presses that panel's closing button if one is named.
    void Visit(std::string_view title, std::string_view button, std::string_view front,
               std::string_view closing = {});
    void Linger(float seconds);

private:
    Album& album_;
};

// Each starts at the title.
void TourNewAccount(Tour& tour);
void TourVeteranCamp(Tour& tour);
void TourFirstJourney(Tour& tour);
void TourTeam(Tour& tour);
void TourStops(Tour& tour);
void TourRuneShop(Tour& tour);
void TourBossBattle(Tour& tour);
void TourLostBattle(Tour& tour);
void TourEnemies(Tour& tour);

}  // namespace quorvane::playtest
