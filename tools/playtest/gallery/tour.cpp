/*
 * Inspects the screens of a running game and saves numbered pictures of them. The calls build on
 * one another: Visit presses and shoots, Shoot waits, lingers and snaps, and Snap inspects before
 * it saves. Known flaws and the picture number live in the album, so they carry over between tours
 * that share it.
 */
#include "playtest/gallery/tour.h"

#include <fmt/format.h>

#include "playtest/gallery/inspection.h"

namespace quorvane::playtest {
namespace {

constexpr float kSettlingTime = 4;
constexpr int kMostPages = 20;

}  // namespace

void Tour::Inspect(std::string_view front) {
    const Node* panel = Shown(front);
    if (panel == nullptr) throw Fault(fmt::format("{} is not shown", front));
    for (const std::string& flaw : FindFlaws(*panel)) {
        if (!album_.flaws.insert(flaw).second) continue;
        ++tally.errors;
        fmt::print(stderr, "{}: {}\n", front, flaw);
    }
}

void Tour::InspectPages(std::string_view front, std::string_view arrow) {
    const std::string path = fmt::format("{}/{}", front, arrow);
    Inspect(front);
    // The first page needs no press, so at most 19 presses follow it. The bound ends the loop for
    // an arrow that stays pressable.
    for (int page = 1; page < kMostPages && TryPress(path); ++page) Inspect(front);
}

void Tour::Snap(std::string_view title, std::string_view front) {
    Inspect(front);
    // The number rises before it is used, so the first picture is 01.
    host.SavePng(album_.folder / fmt::format("{:02}-{}.png", ++album_.pictures, title));
}

void Tour::Shoot(std::string_view title, std::string_view front) {
    WaitFor(front);
    Linger(kSettlingTime);
    Snap(title, front);
}

void Tour::Visit(std::string_view title, std::string_view button, std::string_view front,
                 std::string_view closing) {
    Press(button);
    Shoot(title, front);
    if (!closing.empty()) Press(fmt::format("{}/{}", front, closing));
}

void Tour::Linger(float seconds) {
    const double end = Scene::Current().Time() + seconds;
    while (Scene::Current().Time() < end) Step();
}

}  // namespace quorvane::playtest
