/// Steps the scene until a task has ended.
#pragma once

#include <chrono>
#include <future>

#include "engine/headless/headless_host.h"
#include "engine/tasks/task.h"

namespace quorvane {

namespace detail {

template <class T>
Task<> Fulfil(Task<T> task, std::promise<T> promise) {
    try {
        T value = co_await task;
        promise.set_value(std::move(value));
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
}

}  // namespace detail

/// Gives the task's result, or throws its exception. Frames are spaced in real time, which a request needs.
template <class T>
T RunTask(HeadlessHost& host, Task<T> task) {
    constexpr std::chrono::milliseconds kPause{1};
    constexpr int kMostFrames = 30'000;

    std::promise<T> promise;
    std::future<T> result = promise.get_future();
    Launch(detail::Fulfil(std::move(task), std::move(promise)));
    for (int frame = 0; result.wait_for(kPause) != std::future_status::ready; ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the task never ended");
        host.Step();
    }
    return result.get();
}

}  // namespace quorvane
