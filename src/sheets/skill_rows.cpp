/*
 * Fills rows with a skill's icon and text, and joins the active and passive lists into one block.
 * Each row type's `Set` ends in `Describe` for a skill or `Lock` for none, and sees to its own
 * extra parts itself. Those two undo each other's changes, since the same row is filled again
 * whenever its list is drawn.
 */
#include "sheets/skill_rows.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "gamedata/standard_property.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {
namespace {

constexpr float kPadding = 5;
constexpr float kIconSide = 42;
constexpr float kTextLeft = kPadding + kIconSide + 4;
constexpr float kEnhancementHeight = 22;
constexpr float kTallRow = 84;
constexpr float kCostWidth = 56;
constexpr float kLockAlpha = 0.45f;
constexpr int kSheetRows = 4;
constexpr float kColumnGap = 5;
/// Active skills have the longer texts.
constexpr float kActiveShare = 0.54f;

Place IconPlace(const Node& row, float roomBelow) {
    // The icon gives up height, not width, when the row is low.
    return {Anchor::kLeft, {kPadding, 0}, {kIconSide, std::min(kIconSide, row.Size().y - roomBelow - 6)}};
}

Place TextPlace(const Node& row, float roomAtRight) {
    // Rows under 84 high keep only 4 of their height free instead of 10, and `DescriptionStyle`
    // gives them smaller text at the same limit.
    const Vec2 spare{kTextLeft + kPadding + roomAtRight, row.Size().y < kTallRow ? 4 : 2 * kPadding};
    return {Anchor::kLeft, {kTextLeft, 0.5f}, row.Size() - spare};
}

TextStyle DescriptionStyle(const Node& row) {
    return Style::kOnInset.Sized(row.Size().y < kTallRow ? 13 : 15).Left();
}

Label& AddCostLine(Node& row, std::string name, float y) {
    return row.Add<Label>(std::move(name), {Anchor::kRight, {-kPadding - 2, y}, {kCostWidth, 16}},
                          Style::kCaption.Sized(12).Right().OneLine());
}

// Each column gives up half the gap, so two columns whose shares add up to 1 stand 5 apart.
Place ColumnPlace(Vec2 side, float share) { return {side, {}, {-kColumnGap / 2, 0}, {share, 1}}; }

}  // namespace

SkillRow::SkillRow(NodeInit init, float roomBelowIcon, float roomAtRight)
    : RowPlate(std::move(init)),
      skillSprite(Add<Image>("SkillSprite", IconPlace(*this, roomBelowIcon))),
      skillDesc(Add<Label>("SkillDesc", TextPlace(*this, roomAtRight), DescriptionStyle(*this))),
      iconLift_(roomBelowIcon / 2) {}

void SkillRow::Describe(Sprite icon, std::string description) {
    SetFilled(true);
    skillSprite.sprite = icon;
    skillSprite.color.a = 1;
    // `Lock` centres the icon and fades it, so both the lift and the full opacity have to be
    // restored here.
    skillSprite.position.y = iconLift_;
    skillDesc.text = std::move(description);
}

void SkillRow::Lock() {
    SetFilled(false);
    skillSprite.sprite = SkillSpriteManager::SkillLock;
    skillSprite.color.a = kLockAlpha;
    skillSprite.position.y = 0;
    skillDesc.text.clear();
}

void PassiveSkillRow::Set(const std::shared_ptr<PassiveSkill>& skill) {
    if (!skill) return Lock();
    Describe(skill->GetSkillSprite(), skill->GetSkillDescription());
}

// With an icon 42 high, the lifted icon reaches from -11 to 31 around the row's middle and the
// button from -31 to -9. The pair is thus centred, with an overlap of 2.
ActiveSkillRow::ActiveSkillRow(NodeInit init)
    : SkillRow(std::move(init), kEnhancementHeight - 2, 0),
      skillEnhancement_(Add<Button>(
          "SkillEnhancement",
          {Anchor::kLeft, {kPadding, 1 - skillSprite.size.y / 2}, {kIconSide, kEnhancementHeight}}, "强化")) {
}

void ActiveSkillRow::Set(const std::shared_ptr<ActiveSkill>& skill) {
    skillEnhancement_.SetActive(skill != nullptr);
    // The handler shares ownership of the skill until the next `Set`. It is replaced for an empty
    // row as well, which lets go of the previous skill.
    skillEnhancement_.onClick = [skill] {
        EventCenter::Broadcast(EventDefine::OpenSkillEnhancementPanel, skill);
    };
    if (!skill) return Lock();
    Describe(skill->GetSkillSprite(), skill->GetSkillDescription());
}

BattleSkillRow::BattleSkillRow(NodeInit init)
    : SkillRow(std::move(init), 0, kCostWidth),
      txtCd_(AddCostLine(*this, "TxtCd", 9)),
      txtConsume_(AddCostLine(*this, "TxtConsume", -8)) {}

void BattleSkillRow::Set(const std::shared_ptr<ActiveSkill>& skill) {
    // Cleared before `Lock`, which touches only the icon and the description.
    txtCd_.text = skill ? fmt::format("CD:{}", skill->GetSkillCD()) : "";
    txtConsume_.text = skill ? fmt::format("消耗{}", skill->GetSkillConsume()) : "";
    if (!skill) return Lock();
    Describe(skill->GetSkillSprite(), skill->GetSkillDescription());
}

PageLayout ActiveSkillLayout(int rowCount) {
    return {.rowName = "ActiveSkill",
            .arrowName = "ActiveSkill",
            .rowCount = rowCount,
            .gap = 3,
            .heading = "主动技能"};
}

PageLayout PassiveSkillLayout(int rowCount) {
    return {.rowName = "PassiveSkill",
            .arrowName = "PassiveSkill",
            .rowCount = rowCount,
            .gap = 3,
            .heading = "被动技能"};
}

// At 420 by 310 the columns are about 224 and 191 wide and each row is about 68 high, which is
// just enough for a full icon above the enhancement button.
SkillBlock::SkillBlock(NodeInit init)
    : Node(std::move(init)),
      active_(Add<ActiveSkillPages>("AreaActiveSkill", ColumnPlace(Anchor::kLeft, kActiveShare),
                                    ActiveSkillLayout(kSheetRows))),
      passive_(Add<PassiveSkillPages>("AreaPassiveSkill", ColumnPlace(Anchor::kRight, 1 - kActiveShare),
                                      PassiveSkillLayout(kSheetRows))) {}

void SkillBlock::Set(const StandardProperty& hero) {
    // The lists are copied, so a skill added to the hero later appears only after another `Set`.
    // The skills themselves are shared, which is why `Redraw` picks up their new descriptions.
    active_.SetItems(hero.activeSkillList);
    passive_.SetItems(hero.passiveSkillList);
}

void SkillBlock::Redraw() {
    active_.Redraw();
    passive_.Redraw();
}

}  // namespace quorvane
