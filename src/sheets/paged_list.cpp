/*
 * Builds the strip with the two arrows and either a heading or a page number between them.
 * `PagedList` adds it through `AddTo`, then reports each page it shows to `SetPage`.
 */
#include "sheets/paged_list.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"

namespace quorvane {
namespace {

constexpr float kArrowWidth = 44;
constexpr float kNumberedPagerWidth = 170;

/// The button is larger than its picture, to be easy to hit.
Node& AddArrow(Node& pager, std::string name, Vec2 side, Sprite picture) {
    Node& arrow = pager.Add(std::move(name), {side, {}, {kArrowWidth, Pager::kHeight}});
    arrow.Add<Image>("ImgArrow", {.size = {35, 22}}, picture);
    // Hidden until paging decides which arrows are needed.
    arrow.Hide();
    return arrow;
}

}  // namespace

Pager::Pager(NodeInit init, const PageLayout& layout)
    : Node(std::move(init)),
      upArrow(AddArrow(*this, layout.arrowName + "UpArrow", Anchor::kLeft, VarsManager::UpArrow)),
      downArrow(AddArrow(*this, layout.arrowName + "DownArrow", Anchor::kRight, VarsManager::DownArrow)) {
    // `txtPage_` stays null when there is a heading, and `SetPage` relies on that to do nothing.
    if (layout.heading.empty()) {
        txtPage_ = &Add<Label>("TxtPage", Fill(kArrowWidth, 0), Style::kOnParchment.OneLine());
    } else {
        AddHeading(*this, "TxtHeading", Fill(kArrowWidth, 0), layout.heading);
    }
}

Pager& Pager::AddTo(Node& list, const PageLayout& layout) {
    const Place place = layout.heading.empty()
                            ? Place{Anchor::kBottom, {0, -2}, {kNumberedPagerWidth, kHeight}}
                            : Place{Anchor::kTop, {}, {list.Size().x, kHeight}};
    return list.Add<Pager>("Pager", place, layout);
}

// `page` counts from 0, so page 1 of 5 reads "2 / 5". A single page or an empty list shows no
// number.
void Pager::SetPage(int page, int pageCount) {
    if (txtPage_ != nullptr)
        txtPage_->text = pageCount > 1 ? fmt::format("{} / {}", page + 1, pageCount) : "";
}

}  // namespace quorvane
