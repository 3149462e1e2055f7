/// The tavern: three heroes from outside the party, of whom one can be hired.
#include <fmt/format.h>

#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "gamedata/role_service.h"
#include "journey/stops/pick_distinct.h"
#include "journey/stops/stop_panels.h"
#include "journey/stops/stop_view.h"

namespace quorvane {
namespace {

constexpr int kHirePrice = 20;
// The price of the first refresh in a visit. Each refresh raises the next by one gold: 5, 6, 7.
constexpr int kFirstRefreshGold = 5;
constexpr float kFooterHeight = 54;

// STR leaves the switch for the last return, which also serves a value that matches no case.
std::string DescribeMainProperty(const Role& role) {
    switch (role.rsp.mainProperty) {
        case MainProperty::HEL: return fmt::format("治疗：{}", role.roleStatus.GetHel());
        case MainProperty::MAG: return fmt::format("法强：{}", role.roleStatus.GetMag());
        case MainProperty::STR: break;
    }
    return fmt::format("攻击：{}", role.roleStatus.GetStr());
}

class RoleSelect final : public Image {
public:
    explicit RoleSelect(NodeInit init)
        : Image(std::move(init), Art::kInset),
          imgPortrait(Add<Portrait>("ImgPortrait", {Anchor::kLeft, {9, 0}, {62, 62}})),
          btnDetail(Add<Button>("BtnDetail", {Anchor::kRight, {-76, -1}, {62, 42}}, "详情")),
          btnHire(Add<Button>("BtnHire", {Anchor::kRight, {-8, -1}, {62, 42}}, "雇佣", Tone::Primary)),
          txtName_(AddLine("TxtName", 22, Style::kOnInset.Sized(17).Colored(Palette::kGold))),
          txtHp_(AddLine("TxtHP", -1, Style::kOnInset.Sized(14))),
          txtMainProperty_(AddLine("TxtMainProperty", -21, Style::kOnInset.Sized(14))) {}

    void Set(const Role& role) {
        imgPortrait.Set(role.rsp.portrait, role.profession);
        txtName_.text = fmt::format("{}：{}", role.name, GetProfessionStr(role.profession));
        txtHp_.text = fmt::format("生命：{}", role.roleStatus.GetMaxHP());
        txtMainProperty_.text = DescribeMainProperty(role);
    }

    Portrait& imgPortrait;
    Button& btnDetail;
    Button& btnHire;

private:
    Label& AddLine(std::string lineName, float y, const TextStyle& style) {
        return Add<Label>(std::move(lineName), {Anchor::kLeft, {82, y}, {118, 22}}, style.Left().OneLine());
    }

    Label& txtName_;
    Label& txtHp_;
    Label& txtMainProperty_;
};

struct TavernView {
    explicit TavernView(StopPanel& panel)
        : rows(AddRows<RoleSelect>(panel.area, Stack(JourneyDataHolder::kTavernOffers), "RoleSelect", 1)),
          btnRefresh(panel.Add<Button>("BtnRefresh", {Anchor::kBottom, {-84, 20}, {156, 46}}, "",
                                       Tone::Secondary, Glyph::kRefresh)),
          btnClose(panel.Add<Button>("BtnClose", {Anchor::kBottom, {84, 20}, {156, 46}}, "离开", Tone::Danger,
                                     Glyph::kExit)) {}

    // As many rows as names are drawn; RefreshRole relies on the two being equal.
    std::vector<RoleSelect*> rows;
    Button& btnRefresh;
    Button& btnClose;
};

// Keeps no state of the visit itself: the names and the refresh price live in the journey, where a
// refreshGold of kNoOffers means that nothing has been drawn.
class TavernPanelController final : public Component {
public:
    TavernPanelController(Node& node, StopPanel& panel) : Component(node), view_(panel) {
        view_.btnRefresh.onClick = [this] { ClickRefreshRole(); };
        view_.btnClose.onClick = [this] { ClosePanel(); };
        EventCenter::AddListener(EventDefine::OpenTavernPanel, this, &TavernPanelController::OpenPanel);
    }

private:
    void OpenPanel() const {
        GetNode().Show();
        // Heroes already drawn stay, with their price, so opening the panel again is no free
        // refresh.
        if (journey_.refreshGold == JourneyDataHolder::kNoOffers) {
            RefreshThreeRandomUnHiredRoleNamesAndSave(kFirstRefreshGold);
        }
        RefreshRole();
    }

    // The candidates are the figures whose name no party member bears. The save comes last, when
    // both the names and the next price are set.
    void RefreshThreeRandomUnHiredRoleNamesAndSave(int refreshGold) const {
        std::vector<std::string> unhired;
        for (const std::string_view name : GameDataHolder::kFigureNames) {
            if (std::ranges::count(journey_.roleList, name, &Role::name) == 0) unhired.emplace_back(name);
        }
        journey_.tavernNames = PickDistinct(JourneyDataHolder::kTavernOffers, unhired);
        journey_.refreshGold = refreshGold;
        Storage::SaveJourneyAsJsonToFile();
    }

    // Builds the heroes anew from their names, at the journey's level. It needs a draw first, with
    // a name for each row, since at() throws on a missing one.
    void RefreshRole() const {
        for (std::size_t i = 0; i < view_.rows.size(); ++i) {
            FillRoleSelect(*view_.rows[i],
                           RoleService::CreateRoleByName(journey_.tavernNames->at(i), journey_.level));
        }
        view_.btnRefresh.SetCaption(fmt::format("刷新 {}金币", journey_.refreshGold));
    }

    // The portrait and the details button do the same. Their handlers and the one for hiring share
    // a single Role object.
    void FillRoleSelect(RoleSelect& row, const std::shared_ptr<Role>& role) const {
        row.Set(*role);
        row.btnDetail.onClick = row.imgPortrait.onClick = [role] {
            EventCenter::Broadcast(EventDefine::OpenRoleDetailPanel, role, false);
        };
        row.btnHire.onClick = [this, role] { ClickHire(role); };
    }

    // The price is read once, at the click, so the dialog, the charge and the next price agree: a
    // refresh for 7 gold makes the next one cost 8.
    void ClickRefreshRole() const {
        const int price = journey_.refreshGold;
        if (journey_.gold < price) return Inform(fmt::format("金币不足，需要{}枚金币", price));
        Confirm(fmt::format("需要{}枚金币， 确认刷新？", price), [this, price] {
            // Paid before the draw, because the draw saves the journey and should save it with the
            // gold already taken.
            journey_.ChangeGold(-price);
            RefreshThreeRandomUnHiredRoleNamesAndSave(price + 1);
            RefreshRole();
        });
    }

    // Both conditions are tested before the dialog opens: 19 gold is refused, 20 is enough, and a
    // full party is refused even with the gold.
    void ClickHire(const std::shared_ptr<Role>& role) const {
        if (journey_.gold < kHirePrice) return Inform(fmt::format("金币不足，需要{}金币", kHirePrice));
        if (std::ssize(journey_.roleList) >= JourneyDataHolder::kMaxPartySize) return Inform("队伍人数已满");
        Confirm(fmt::format("雇佣需要{}金币, 确认吗？", kHirePrice), [this, role] { HireRole(role); });
    }

    // Takes the pointer by value, so it can be moved into the party while the row's handlers keep
    // theirs.
    void HireRole(std::shared_ptr<Role> role) const {
        journey_.ChangeGold(-kHirePrice);
        journey_.AddRole(std::move(role));
        ClosePanel();
    }

    // Ends the visit, after a hire and on leaving alike. Without the two resets the next tavern
    // would show the old heroes at the old price. The broadcast comes last, when the journey is
    // cleared and the panel hidden.
    void ClosePanel() const {
        journey_.tavernNames.reset();
        journey_.refreshGold = JourneyDataHolder::kNoOffers;
        GetNode().Hide();
        EventCenter::Broadcast(EventDefine::CloseTavernPanel);
    }

    // The const methods can still change the journey, as const does not reach past a reference.
    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    TavernView view_;
};

}  // namespace

// The footer keeps room below the rows for the two buttons that TavernView puts at the bottom.
void AddTavernPanel(Node& parent) {
    StopPanel& panel =
        StopPanel::AddTo(parent, "TavernPanel",
                         {.title = "酒馆",
                          .scene = Art::kTavernScene,
                          .tip = fmt::format("各路豪杰在此歇脚，花{}金币可雇佣其中一位", kHirePrice),
                          .areaName = "RoleSelectArea",
                          .footerHeight = kFooterHeight});
    panel.Attach<TavernPanelController>(panel);
}

}  // namespace quorvane
