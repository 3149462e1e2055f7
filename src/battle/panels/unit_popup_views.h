/// The objects and layout of the four popups that describe a unit of the battle.
#pragma once

#include <vector>

#include "battle/panels/ranking_row.h"
#include "sheets/property_block.h"
#include "sheets/skill_rows.h"

namespace quorvane {

class Buff;

struct CharacterDetailView {
    explicit CharacterDetailView(Node& parent);

    void OfferThreat(bool offered) const;
    /// As many icons as fit in the line, with their badges.
    void SetBuffs(const std::vector<std::shared_ptr<Buff>>& buffs) const;

    Popup& root;
    Label& txtName;
    Portrait& imgPortrait;
    PropertyTable& properties;
    Node& buffLine;  ///< The whole line is a button too.
    Node& buffIcons;
    Button& btnBuffDetail;
    BattleSkillPages& activeSkillArea;
    PassiveSkillPages& passiveSkillArea;
    Button& btnDetail;
    Button& btnThreat;
    Button& btnClose;
};

struct PropertyDetailView {
    explicit PropertyDetailView(Node& parent);

    Popup& root;
    PropertyTable& properties;
    Button& btnClose;
};

struct BuffDetailView {
    /// Lines in view at once.
    static constexpr int kLinesShown = 9;

    explicit BuffDetailView(Node& parent);

    void SetBuffs(const std::vector<std::shared_ptr<Buff>>& buffs) const;

    Popup& root;
    Label& txtBuffTitle;
    ScrollView& buffDetailScroll;
    Button& btnClose;
};

struct ThreatPanelView {
    explicit ThreatPanelView(Node& parent);

    Popup& root;
    std::vector<RankingRow*> threats;
    Button& btnClose;
};

}  // namespace quorvane
