/// Small tools that every part of the game uses: random draws, list paging and scene clean-up.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/callback.h"

namespace quorvane {

class Node;

namespace CommonUtil {

/// A uniform draw from [min, max); `min` when the range is empty.
int GetRandomInt(int min, int max);
/// A uniform draw from [min, max) that leaves the shared generator alone; `min` when `min > max`.
float GetRandomFloat(float min, float max);
/// An index drawn by weight. A negative weight counts as 0; with no weight at all every index is as likely.
int GetRandomIndex(std::span<const int> arrProbability);

/// Shows the arrows that lead to another page, and makes them call `showPage` with it.
void WirePageArrows(int pageSize, int page, int count, const CallBack<int>& showPage, Node& upArrow,
                    Node& downArrow);

/// One page of a list, with its arrows wired. A page past the end is empty.
template <class T>
std::vector<T> Pagination(int pageSize, int page, const CallBack<int>& showPage, Node& upArrow,
                          Node& downArrow, const std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    std::vector<T> shown(list.begin() + std::min(count, page * pageSize),
                         list.begin() + std::min(count, (page + 1) * pageSize));
    WirePageArrows(pageSize, page, count, showPage, upArrow, downArrow);
    return shown;
}

/// Destroys the object and its descendants, and drops their tweens without calling back. Nothing for none.
void DestroyGameObject(Node* object);
void RemoveAllChildren(Node& parent);

}  // namespace CommonUtil
}  // namespace quorvane
