/*
 * A stack of drop functions, each taken off before it runs, so that state made during a drop is
 * dropped in turn.
 */
#include "engine/run_state.h"

#include <vector>

namespace quorvane {
namespace {

std::vector<void (*)()>& Droppers() {
    static std::vector<void (*)()> droppers;
    return droppers;
}

}  // namespace

void detail::AtRunEnd(void (*drop)()) { Droppers().push_back(drop); }

void EndRun() {
    while (!Droppers().empty()) {
        const auto drop = Droppers().back();
        Droppers().pop_back();
        drop();
    }
}

}  // namespace quorvane
