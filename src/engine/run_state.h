/// State that lasts for one run of the game: a process runs the game once, a test program many times.
#pragma once

namespace quorvane {

namespace detail {
void AtRunEnd(void (*drop)());
}

/// The run's one `T`, made on first use. Main thread only.
template <class T>
T& RunState() {
    static T* instance = nullptr;
    if (instance == nullptr) [[unlikely]] {
        instance = new T();
        detail::AtRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Drops all run state, the youngest first. The host calls it as it closes.
void EndRun();

}  // namespace quorvane
