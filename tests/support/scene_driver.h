/// Runs the battle screen on a host without picture or sound, and works it by pointer.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/scene/scene.h"

namespace quorvane {

/// A logged exception fails the test.
class SceneDriver : public testing::Test {
protected:
    SceneDriver();
    ~SceneDriver() override;

    static void Step();
    static void Wait(float seconds);
    static void WaitFor(std::string_view path);
    static void Tap(Vec2 point);
    static void Drag(Vec2 from, Vec2 to);
    static void Click(std::string_view path);

    static Node& Root() { return Scene::Current().Root(); }
    static bool Shown(std::string_view path) { return Root().FindShown(path) != nullptr; }
    template <class T = Node>
    static T& Get(std::string_view path) {
        T* found = dynamic_cast<T*>(Root().FindShown(path));
        if (found == nullptr) throw std::runtime_error(fmt::format("{} is not shown", path));
        return *found;
    }
    static std::string Text(std::string_view path);
    static std::vector<std::string> TakeTips();

private:
    std::unique_ptr<Host> host_;
    Tracked logListener_;
};

}  // namespace quorvane
