/// The base of every test that needs a running game: a headless host with an empty scene and a fresh data
/// folder.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/headless_host.h"
#include "engine/ui/label.h"

namespace quorvane {

const AssetStore& TestAssets();

/// An error or exception in the log fails the test, unless the test takes it with `TakeErrors`.
class GameTest : public testing::Test, public Tracked {
protected:
    explicit GameTest(const HeadlessOptions& options = {});
    ~GameTest() override;

    /// Ends the run and begins another on the same data folder, with an empty scene, as a new launch would.
    void Relaunch();

    static Node& Root() { return Scene::Current().Root(); }
    /// Paths are those of `Node::FindShown`.
    static bool IsShown(std::string_view path) { return Root().FindShown(path) != nullptr; }
    template <class T = Node>
    static T& Shown(std::string_view path) {
        auto* found = dynamic_cast<T*>(Root().FindShown(path));
        if (found == nullptr) throw std::runtime_error(std::string(path) + " is not shown");
        return *found;
    }
    static std::string TextOf(std::string_view path) { return Shown<Label>(path).text; }

    /// Takes the tips that wait, and reads those that are on the screen.
    static std::vector<std::string> Tips();
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    HeadlessHost host;

private:
    void WatchLog();

    std::vector<std::string> errors_;
};

}  // namespace quorvane
