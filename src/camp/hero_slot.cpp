/*
 * Builds one hero's line for the team selection and switches it between filled and empty. The
 * widgets are created once in the constructor; Set and Clear then change their contents, so a slot
 * can be reused for one hero after another. The click handlers are left to the owner of the slot.
 */
#include "camp/hero_slot.h"

#include <fmt/format.h>

#include "camp/level_price.h"
#include "sheets/grid.h"

namespace quorvane {
namespace {

constexpr float kPortraitSide = 76;
constexpr Vec2 kButtonSize{58, 36};
constexpr Grid kSlots{.rows = HeroSlot::kCount, .gap = {0, 6}};
constexpr Grid kTexts{.columns = 2, .rows = 3};
// In the order of the texts that Set builds; the two lists are matched by index, so change them
// together.
constexpr std::array kTextNames{"TxtName", "TxtHP", "TxtMain", "TxtSpd", "TxtDef", "TxtMgr"};
// Indexed by the numeric value of MainProperty, so the order has to follow that enum.
constexpr std::array kMainPrefixes{"攻击：", "法伤：", "治疗："};

constexpr Place ButtonPlace(float y) { return {Anchor::kRight, {-8, y}, kButtonSize}; }

}  // namespace

// Creates the slots in index order. The caller can therefore use the index of a slot as the index
// of its hero.
std::array<HeroSlot*, HeroSlot::kCount> HeroSlot::AddAll(Node& area, const Action& action) {
    std::array<HeroSlot*, kCount> slots{};
    for (int i = 0; i < kCount; ++i) {
        slots.at(i) =
            &area.Add<HeroSlot>(fmt::format("ImgSelect{}", i), kSlots.CellPlace(area.Size(), i), action);
    }
    return slots;
}

HeroSlot::HeroSlot(NodeInit init, const Action& action)
    : Image(std::move(init), Art::kWell),
      imgPortrait(Add<Portrait>("ImgPortrait", {Anchor::kLeft, {9, 0}, {kPortraitSide, kPortraitSide}})),
      btnDetail(Add<Button>("BtnDetail", ButtonPlace(19), "详情")),
      btnAction(Add<Button>(action.name, ButtonPlace(-19), action.caption, action.tone)),
      txtEmpty(Add<Label>("TxtEmpty", {.position = {10, 0}}, Style::kOnParchment)) {
    // The texts get the width that portrait, button and 30 of spacing leave over: a slot 320 wide
    // gives 320 - 76 - 58 - 30 = 156.
    const Vec2 size{Size().x - kPortraitSide - kButtonSize.x - 30, kPortraitSide};
    Node& area = Add("ImgProperty", {Anchor::kLeft, {kPortraitSide + 19, 0}, size});
    for (int i = 0; i < std::ssize(texts_); ++i) {
        texts_.at(i) =
            &area.Add<Label>(kTextNames.at(i), kTexts.CellPlace(size, i), Style::kOnInset.Left().OneLine());
    }
    // The first text is the hero's name.
    texts_.front()->style.color = Palette::kGold;
}

// The values come separately from the hero, so the caller decides which set of properties is
// shown.
void HeroSlot::Set(const Figure& hero, const Properties<int>& values) {
    const MainProperty main = hero.fsp.mainProperty;
    const std::array texts{NameAndProfession(hero),
                           fmt::format("生命：{}", values.maxHP),
                           fmt::format("{}{}", kMainPrefixes.at(static_cast<std::size_t>(main)),
                                       values.*PropertyMember<int>(PropertyCodeOf(main))),
                           fmt::format("速度：{}", values.spd),
                           fmt::format("防御：{}", values.def),
                           fmt::format("魔抗：{}", values.mgr)};
    for (std::size_t i = 0; i < texts.size(); ++i) texts_.at(i)->text = texts.at(i);
    sprite = Art::kInset;
    txtEmpty.Hide();
    imgPortrait.Set(hero.fsp.portrait, hero.profession);
}

// Undoes what Set changed: texts, background, hint and portrait. The buttons stay as they are, so
// their handlers must cope with an empty slot.
void HeroSlot::Clear() {
    for (Label* label : texts_) label->text.clear();
    sprite = Art::kWell;
    txtEmpty.Show();
    imgPortrait.Set({}, Palette::kBrown);
}

}  // namespace quorvane
