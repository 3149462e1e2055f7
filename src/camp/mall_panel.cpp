/// The mall, where hero pieces are bought and sold for diamonds.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/team_service.h"
#include "look/widgets.h"
#include "sheets/grid.h"

namespace quorvane {
namespace {

constexpr Grid kGoods{.columns = 3, .rows = 2, .gap = {8, 8}, .margin = {8, 8}};
constexpr float kHeaderHeight = 82;
// The theme's shades of green, light blue and grey.
constexpr Color kBuyColor = Rgb(0x6FD648), kSellColor = Rgb(0xADD8E6), kSoldColor = Rgb(0x808080);

// Ten diamonds a piece whether buying or selling, so 5 pieces are 50. The card, the question and
// the trade itself take the price from here and so agree.
int GetPrice(int piece) { return piece * 10; }
const char* TradeWord(bool buy) { return buy ? "购买" : "出售"; }

class GoodCard final : public Image {
public:
    GoodCard(NodeInit init, bool buy)
        : Image(std::move(init), Art::kPortraitTile),
          buy_(buy),
          imgPortrait_(Add<Portrait>("ImgPortrait", {.position = {-13, 11}, .size = {58, 58}})),
          txtTrade_(
              Add<Label>("TxtTrade", {.position = {33, 11}, .size = {22, 58}}, Style::kOutlined.Sized(18))),
          txtPiece_(
              Add<Label>("TxtPiece", {.position = {-24, -30}, .size = {42, 20}}, Style::kOutlined.OneLine())),
          txtPrice_(
              Add<Label>("TxtPrice", {.position = {32, -30}, .size = {30, 20}}, Style::kOutlined.OneLine())) {
        Add<Image>("ImgDiamond", {.position = {8, -30}, .size = {18, 18}}, VarsManager::Diamond);
        Add<Image>("ImgRim", Fill(-1), Art::kPortraitRim);
    }

    // Sets colours and texts for both the sold and the unsold state, so a card that went grey
    // after a trade turns back when a new offer takes its place. Being sold wins over the side in
    // the colour, the tint and the word.
    void RefreshGood(const Good& good) {
        const Figure& hero = GameDataHolder::GetInstance().RequireFigure(good.name);
        color = good.sold ? kSoldColor : buy_ ? kBuyColor : kSellColor;
        imgPortrait_.Set(hero.fsp.portrait, hero.profession);
        imgPortrait_.tint = good.sold ? kSoldColor : Color{};
        txtTrade_.text = good.sold ? "成交" : TradeWord(buy_);
        txtPiece_.text = fmt::format("x {}", good.piece);
        txtPrice_.text = std::to_string(GetPrice(good.piece));
    }

private:
    bool buy_;
    Portrait& imgPortrait_;
    Label& txtTrade_;
    Label& txtPiece_;
    Label& txtPrice_;
};

std::vector<GoodCard*> AddGoods(Panel& panel, bool buy) {
    // The two areas share what is left below the header, less 28: the 6 between them and 22 at the
    // foot. A panel 482 high gives (482 - 82 - 28) / 2 = 186, so the buying area starts 82 down
    // and the selling area 82 + 186 + 6 = 274 down.
    const float height = (panel.Size().y - kHeaderHeight - 28) / 2;
    const Place place{Anchor::kTop, {0, -kHeaderHeight - (buy ? 0 : height + 6)}, {-44, height}, {1, 0}};
    auto& area = panel.Add<Image>(buy ? "AreaBuy" : "AreaSell", place, Art::kWell);
    // Card i shows offer i of its side, so the order here has to stay that of the offers.
    std::vector<GoodCard*> cards;
    for (int i = 0; i < GameDataHolder::kGoodsCount; ++i) {
        cards.push_back(&area.Add<GoodCard>(fmt::format("Good{}", i), kGoods.CellPlace(area.Size(), i), buy));
    }
    return cards;
}

struct MallView {
    explicit MallView(Panel& panel)
        : diamonds(panel.Add<Counter>("TxtDiamondCount", {Anchor::kTopLeft, {30, -40}, {150, 34}},
                                      VarsManager::Diamond)),
          btnRefresh(panel.Add<Button>("BtnRefresh", {Anchor::kTopRight, {-24, -38}, {104, 40}}, "刷新",
                                       Tone::Primary, Glyph::kRefresh)),
          buyCards(AddGoods(panel, true)),
          sellCards(AddGoods(panel, false)),
          btnClose(panel.AddCloseButton()) {}

    [[nodiscard]] GoodCard& Card(int index, bool buy) const {
        return *(buy ? buyCards : sellCards).at(index);
    }

    Counter& diamonds;
    Button& btnRefresh;
    std::vector<GoodCard*> buyCards;
    std::vector<GoodCard*> sellCards;
    Button& btnClose;
};

class MallController final : public Component {
public:
    MallController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnClose.onClick = [&node] {
            node.Hide();
            EventCenter::Broadcast(EventDefine::CloseMallPanel);
        };
        view_.btnRefresh.onClick = [this] { Launch(Refresh()); };
        ForEachCard([this](int index, bool buy) {
            view_.Card(index, buy).onClick = [=, this] { Trade(index, buy); };
        });
        EventCenter::AddListener(EventDefine::OpenMallPanel, this, &MallController::OpenPanel);
    }

private:
    static GameDataHolder& Account() { return GameDataHolder::GetInstance(); }
    static const std::vector<Good>& Offers(bool buy) {
        return buy ? Account().buyGoods : Account().sellGoods;
    }

    static void ForEachCard(const CallBack<int, bool>& visit) {
        for (int index = 0; index < GameDataHolder::kGoodsCount; ++index) {
            visit(index, true);
            visit(index, false);
        }
    }

    void OpenPanel() const {
        GetNode().Show();
        // Comes before the drawing, so that whatever it changes in the offers is on the cards.
        TeamService::CompleteMall();
        RefreshPanel();
    }

    void RefreshPanel() const {
        ForEachCard([this](int index, bool buy) {
            GoodCard& card = view_.Card(index, buy);
            // There may be fewer offers than cards. With 4 offers, the cards from index 4 up are
            // switched off and skipped, as at() would throw for them.
            card.SetActive(index < std::ssize(Offers(buy)));
            if (card.IsActive()) card.RefreshGood(Offers(buy).at(index));
        });
        view_.diamonds.label.text = fmt::format(" x {}", Account().diamond);
    }

    // A sold offer gives just the failure sound. Otherwise the question comes first, and DoTrade
    // is handed the index and side instead of the offer, which it looks up again once the player
    // agrees.
    void Trade(int index, bool buy) const {
        const Good& good = Offers(buy).at(index);
        if (good.sold) return PlaySound(SoundManager::menuFail);
        Confirm(fmt::format("确定以{}钻石{}{}片{}碎片？", GetPrice(good.piece), TradeWord(buy), good.piece,
                            good.name),
                [this, index, buy] { DoTrade(index, buy); });
    }

    // A refusal shows the reason and leaves the panel alone. After a trade just this card and the
    // diamond count are redrawn; the other cards keep what they show.
    void DoTrade(int index, bool buy) const {
        std::string reason;
        if (!TeamService::Trade(index, buy, GetPrice(Offers(buy).at(index).piece), reason))
            return ShowTip(reason);
        view_.Card(index, buy).RefreshGood(Offers(buy).at(index));
        view_.diamonds.label.text = fmt::format("x {}", Account().diamond);
    }

    // Fetches the time first, as the cost of a refresh is worked out from it. The controller is
    // used again after the wait, so it has to outlive it.
    Task<> Refresh() const {
        const std::int64_t now = co_await TeamService::GetServerTimeMills();
        AskToRefresh(now);
    }

    void AskToRefresh(std::int64_t now) const {
        // Zero stands for a time that could not be fetched.
        if (now == 0) return ShowTip("网络异常，请确保网络连通");
        std::string nextFreeTime;
        // Gives the cost and, through nextFreeTime, the text that is used when the cost is not 0.
        // A cost of 0 passes the balance check even with no diamonds.
        const int cost = TeamService::GetRefreshMallDiamond(now, nextFreeTime);
        if (Account().diamond < cost) return ShowTip(fmt::format("钻石不足，需要{}钻石", cost));
        const std::string terms = cost == 0
                                      ? "本次刷新免费，"
                                      : fmt::format("刷新需要{}钻石，免费刷新还需要{},", cost, nextFreeTime);
        // The refresh gets the same time that the cost was worked out from, however long the
        // player takes to answer.
        Confirm(terms + "是否继续？", [this, now] { DoRefresh(now); });
    }

    void DoRefresh(std::int64_t currentTimeMill) const {
        TeamService::RefreshMall(currentTimeMill);
        RefreshPanel();
    }

    MallView view_;
};

}  // namespace

void AddMallPanel(Node& parent) {
    // Two thirds of the screen's height, by way of a whole third: 800 gives 266 * 2 = 532.
    auto& popup =
        parent.Add<Popup>("MallPanel", Fill(), Vec2{390, std::floor(ScreenHeight() / 3) * 2}, "碎片商城");
    popup.Attach<MallController>(popup.panel);
}

}  // namespace quorvane
