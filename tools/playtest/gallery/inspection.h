/// Finds what a player could not read or press in the scene as it stands.
#pragma once

#include <string>
#include <vector>

namespace quorvane {
class Node;
}

namespace quorvane::playtest {

/// A sentence for each shown label that is clipped, off the screen, too small or short of a glyph, and for
/// each button of `front` that cannot be reached.
std::vector<std::string> FindFlaws(const Node& front);

}  // namespace quorvane::playtest
