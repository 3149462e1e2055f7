/*
 * Builds the action menu afresh at each opening. The buttons are added from left to right and each
 * one widens the menu, so the menu can be placed and shown only after the last of them.
 */
#include "battle/action_menu_view.h"

#include <array>

#include "battle/battle_layout.h"
#include "engine/text/rich_text.h"
#include "foundation/common_util.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

constexpr std::array kSkillButtons{"btn_normalAttack", "btn_defend", "btn_exclusiveSkill", "btn_publicSkill"};
constexpr Sprite kMoveIcon{"skill/Move"};
constexpr Color kUnavailable{0.5f, 0.5f, 0.5f};

constexpr float kIconSide = 46;
constexpr Vec2 kButtonSize{54, 60};
constexpr Vec2 kPadding{9, 7};
constexpr float kCaptionGap = 8;
/// From the middle of the unit's cell to the menu, clear of its bars.
constexpr float kGapBelow = 47;

}  // namespace

ActionMenuView::ActionMenuView(NodeInit init) : Node(std::move(init)) {
    blocksInput = true;
    Hide();
}

void ActionMenuView::Open(Vec2 unitPoint, Actions actions) {
    CommonUtil::RemoveAllChildren(*this);
    // The width starts as the two side paddings, 18, and each button is put in before the right
    // one. The first button stands at 9; if it is 54 wide, the menu grows to 72 and the second
    // stands at 63.
    size = Vec2{0, kButtonSize.y} + kPadding * 2;
    Add<Image>("ImgPlank", Fill(), Art::kPlank).sliceScale = 0.7f;
    if (actions.move) AddButton("btn_move", {.icon = kMoveIcon, .caption = "移动", .onChosen = actions.move});
    for (std::size_t i = 0; i < std::min(actions.skills.size(), kSkillButtons.size()); ++i) {
        AddButton(kSkillButtons[i], std::move(actions.skills[i]));
    }
    if (actions.extraSkill) AddButton("btn_extraSkill", std::move(*actions.extraSkill));

    using namespace BattleLayout;
    // Below the unit it hides least of the enemy, but it must not lie over the button bar.
    position.y = unitPoint.y - kGapBelow - size.y;
    // A menu low enough to reach the button bar must end at the strip's right edge; a higher one
    // may use the whole screen width.
    const float right =
        position.y < kMargin + ButtonBarHeight() ? kMargin + kStripWidth : kScreenWidth - kMargin;
    // std::clamp needs a lower bound that is not above the upper one, so the menu may be no wider
    // than the room between kMargin and right.
    position.x = std::clamp(unitPoint.x - size.x / 2, kMargin, right - size.x);
    Show();
}

void ActionMenuView::AddButton(const char* buttonName, Action action) {
    // A long name widens its button.
    const float captionWidth = kSmallestText * static_cast<float>(ParseRichText(action.caption).size());
    const float width = std::max(kButtonSize.x, captionWidth + kCaptionGap);
    Node& button = Add(buttonName, {Anchor::kLeft, {size.x - kPadding.x, 0}, {width, kButtonSize.y}});
    size.x += width;
    button.Add<Image>("ImgSkill", {Anchor::kTop, {}, {kIconSide, kIconSide}}, action.icon);
    button.Add<Label>("TxtSkill", {Anchor::kBottom, {0, 1}, {width, 15}},
                      Style::kOutlined.Sized(12).OneLine(), std::move(action.caption));
    button.tint = action.available ? Color{} : kUnavailable;
    button.onClick = std::move(action.onChosen);
}

}  // namespace quorvane
