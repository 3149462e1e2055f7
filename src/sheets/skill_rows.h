/// The rows in which skills are listed, and the block of a hero sheet that lists both kinds side by side.
#pragma once

#include <memory>

#include "sheets/paged_list.h"

namespace quorvane {

class ActiveSkill;
class PassiveSkill;
struct StandardProperty;

/// A skill's icon and description. Every kind of row shows a lock when it is set to none.
class SkillRow : public RowPlate {
public:
    Image& skillSprite;
    Label& skillDesc;

protected:
    /// Keeps room free below the icon and to the right of the text.
    SkillRow(NodeInit init, float roomBelowIcon, float roomAtRight);

    void Describe(Sprite icon, std::string description);
    void Lock();

private:
    float iconLift_;
};

class PassiveSkillRow final : public SkillRow {
public:
    explicit PassiveSkillRow(NodeInit init) : SkillRow(std::move(init), 0, 0) {}

    void Set(const std::shared_ptr<PassiveSkill>& skill);
};

/// With the button "SkillEnhancement", which opens the list of the skill's enhancements.
class ActiveSkillRow final : public SkillRow {
public:
    explicit ActiveSkillRow(NodeInit init);

    void Set(const std::shared_ptr<ActiveSkill>& skill);

private:
    Button& skillEnhancement_;
};

/// With the skill's cooldown and cost, for a unit in battle.
class BattleSkillRow final : public SkillRow {
public:
    explicit BattleSkillRow(NodeInit init);

    void Set(const std::shared_ptr<ActiveSkill>& skill);

private:
    Label& txtCd_;
    Label& txtConsume_;
};

using PassiveSkillPages = PagedList<PassiveSkillRow, std::shared_ptr<PassiveSkill>>;
using ActiveSkillPages = PagedList<ActiveSkillRow, std::shared_ptr<ActiveSkill>>;
using BattleSkillPages = PagedList<BattleSkillRow, std::shared_ptr<ActiveSkill>>;

/// Rows "ActiveSkill1" or "PassiveSkill1" and on, under their heading.
PageLayout ActiveSkillLayout(int rowCount);
PageLayout PassiveSkillLayout(int rowCount);

/// Four active and four passive skills a page. The longest texts need it 420 wide and 310 high.
class SkillBlock final : public Node {
public:
    explicit SkillBlock(NodeInit init);

    /// Both lists from their first page.
    void Set(const StandardProperty& hero);
    /// Writes the shown pages again, after a change of the figures that they quote.
    void Redraw();

private:
    ActiveSkillPages& active_;
    PassiveSkillPages& passive_;
};

}  // namespace quorvane
