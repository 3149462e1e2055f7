/*
 * Runs coroutines on the frame loop. Launching wraps a task in a supervisor and runs it to its
 * first wait, which puts its handle and a condition on the waiting list. A step in the scene's
 * frame resumes those that are due, and supervisors that have ended are dropped.
 */
#include "engine/tasks/task.h"

#include <list>
#include <vector>

#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/scene/scene.h"

namespace quorvane {

/// Owns the launched tasks and resumes those whose wait is over. It is made after the scene, so it ends
/// first.
class TaskScheduler {
public:
    TaskScheduler() {
        scene_.BeforeEachFrame([this] { ResumeDue(); });
    }

    void Start(Task<> task) {
        // The supervisor keeps a reference to `ended`, which stays valid as the list grows.
        Launched& launched = launched_.emplace_back();
        launched.task = Supervise(std::move(task), launched.ended);
        launched.task->handle_.resume();
        DropEnded();
    }

    void Suspend(std::coroutine_handle<> coroutine, std::function<bool()> condition) {
        waiting_.push_back({coroutine, std::move(condition), scene_.Frame()});
    }

private:
    struct Launched {
        bool ended = false;
        std::optional<Task<>> task;
    };

    struct Waiter {
        std::coroutine_handle<> coroutine;
        std::function<bool()> condition;
        std::int64_t sinceFrame;
    };

    static Task<> Supervise(Task<> task, bool& ended) {
        try {
            co_await task;
        } catch (const std::exception& error) {
            LogException(error);
        }
        ended = true;
    }

    void ResumeDue() {
        if (waiting_.empty()) return;
        // Emptied first, because a resumed coroutine may wait again and add to the list. Such a
        // wait carries this frame's number, so one begun in frame 7 is first asked in frame 8.
        for (Waiter& waiter : std::exchange(waiting_, {})) {
            if (waiter.sinceFrame < scene_.Frame() && waiter.condition()) {
                waiter.coroutine.resume();
            } else {
                waiting_.push_back(std::move(waiter));
            }
        }
        DropEnded();
    }

    void DropEnded() {
        launched_.remove_if([](const Launched& launched) { return launched.ended; });
    }

    Scene& scene_ = Scene::Current();
    std::list<Launched> launched_;
    std::vector<Waiter> waiting_;
};

void Launch(Task<> task) { RunState<TaskScheduler>().Start(std::move(task)); }

void Until::await_suspend(std::coroutine_handle<> waiter) {
    RunState<TaskScheduler>().Suspend(waiter, condition_);
}

Until NextFrame() {
    return Until([] { return true; });
}

Until Delay(float seconds) {
    // The end is fixed at the call: at time 10, two seconds end with the first frame whose clock
    // reads 12 or more.
    return Until([end = Scene::Current().Time() + seconds] { return Scene::Current().Time() >= end; });
}

}  // namespace quorvane
