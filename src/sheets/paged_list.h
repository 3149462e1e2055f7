/// A list that shows one page of rows at a time, with arrows to the pages before and after.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/common_util.h"
#include "look/widgets.h"
#include "sheets/grid.h"

namespace quorvane {

struct PageLayout {
    std::string rowName;    ///< Rows are named this and their number, from 1.
    std::string arrowName;  ///< The arrows are named this and "UpArrow" or "DownArrow".
    int rowCount = 1;
    float gap = 4;
    /// With a heading the arrows flank it, above the rows; without one they flank the page number, below.
    std::string heading{};
};

/// The strip that holds a list's arrows.
class Pager : public Node {
public:
    static constexpr float kHeight = 28;

    Pager(NodeInit init, const PageLayout& layout);

    /// Adds one to the upper or lower edge of a list.
    static Pager& AddTo(Node& list, const PageLayout& layout);
    void SetPage(int page, int pageCount);

    Node& upArrow;
    Node& downArrow;

private:
    Label* txtPage_ = nullptr;
};

/// Its rows share the height that the pager leaves. `rowArgs` go to the constructor of each.
template <class Row, class Item>
class PagedList : public Node {
public:
    template <class... RowArgs>
    PagedList(NodeInit init, const PageLayout& layout, const RowArgs&... rowArgs)
        : Node(std::move(init)), pager_(Pager::AddTo(*this, layout)) {
        const Grid grid{.rows = layout.rowCount, .gap = {0, layout.gap}};
        for (int i = 0; i < layout.rowCount; ++i) {
            Place place = grid.CellPlace(Size() - Vec2{0, Pager::kHeight}, i);
            if (!layout.heading.empty()) place.position.y -= Pager::kHeight;
            rows_.push_back(&Add<Row>(layout.rowName + std::to_string(i + 1), place, rowArgs...));
        }
    }

    /// Shows these items from the first page, for rows that fill themselves with `Set(item)`.
    void SetItems(std::vector<Item> list) {
        items = [list = std::move(list)] { return list; };
        fill = [](Row& row, const Item& item) { row.Set(item); };
        ShowPage(0);
    }

    /// A page past the end gives way to the last one.
    void ShowPage(int page) {
        const std::vector<Item> all = items();
        const int pageSize = static_cast<int>(rows_.size());
        const int pageCount = (static_cast<int>(all.size()) - 1) / pageSize + 1;
        page_ = std::clamp(page, 0, std::max(pageCount - 1, 0));
        pager_.SetPage(page_, pageCount);
        std::vector<Item> shown = CommonUtil::Pagination(
            pageSize, page_, [this](int next) { ShowPage(next); }, pager_.upArrow, pager_.downArrow, all);
        shown.resize(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) fill(*rows_[i], shown[i]);
    }

    void Redraw() { ShowPage(page_); }

    /// Asked at every drawing, so that no page shows what has since gone.
    std::function<std::vector<Item>()> items = [] { return std::vector<Item>(); };
    /// Rows past the end of the list are given `Item{}`.
    std::function<void(Row&, const Item&)> fill = [](Row&, const Item&) {};

private:
    Pager& pager_;
    std::vector<Row*> rows_;
    int page_ = 0;
};

/// The plate of a row: dark while it holds something, a pale hollow while it is empty.
class RowPlate : public Image {
public:
    explicit RowPlate(NodeInit init) : Image(std::move(init), Art::kWell) {}

protected:
    void SetFilled(bool filled) { sprite = filled ? Art::kInset : Art::kWell; }
};

}  // namespace quorvane
