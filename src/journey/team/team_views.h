/// The objects of the team panels and their layout.
#pragma once

#include <array>

#include "gamedata/role.h"
#include "sheets/hero_sheet.h"
#include "sheets/rune_card.h"

namespace quorvane {

/// One party member on the team sheet.
class RoleAbstract final : public Image {
public:
    explicit RoleAbstract(NodeInit init);

    void Set(const Role& role, bool isCaptain);

    // Declared ahead of the red dot and the crown because members are built in this order and both
    // are added to it.
    Portrait& portrait;
    Button& btnDetail;
    Button& btnDelete;

private:
    Image& redDot_;
    Image& imgCaptain_;
    Label& txtName_;
    PropertyTable& values_;
};

// The nodes belong to the tree under `root`. The view holds only references, so it must not
// outlive that tree.
struct TeamDetailView {
    explicit TeamDetailView(Node& root);

    Panel& sheet;
    Node& btnClose;
    Label& txtLevel;
    Bar& barExp;
    // The label inside a Counter, whose icon needs no later change.
    Label& txtGold;
    Node& btnRune;
    PagedList<RoleAbstract, std::shared_ptr<Role>>& areaTeammates;
};

struct TeamRuneManageView {
    explicit TeamRuneManageView(Node& root);

    Panel& panel;
    Node& btnClose;
    Node& btnUnEquip;
    Node& btnAutoEquip;
    Toggle& togAutoEquip;
};

// The order of the members is the order of creation. Those placed inside another, such as
// runeSlots in the footer of `body`, must stay below it.
struct RoleDetailView {
    explicit RoleDetailView(Node& root);

    Panel& sheet;
    Node& btnClose;
    // Held by value, unlike its neighbours, as it bundles references and builds several areas at
    // once.
    HeroSheetBody body;
    Button& btnLevelUp;
    Node& imgDot;
    std::array<Image*, RoleStatus::kMaxRuneSlots> runeSlots;  ///< Each has a `FlashController`.
    RuneEffectGrid& runeEffect;

    Mask& runeEquipMask;
    Panel& runeEquipPanel;
    Node& btnRuneEquipClose;
    RuneActionCard& runeEquiped;
    RunePages<>& runeFree;
};

struct RuneDetailView {
    explicit RuneDetailView(Node& root);

    // The backdrop and parent of the panel; its click handler closes the popup.
    Mask& runeDetailMask;
    Panel& panel;
    Image& imgIcon;
    Label& txtRuneEffect;
};

}  // namespace quorvane
