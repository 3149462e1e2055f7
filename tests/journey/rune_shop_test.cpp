/*
 * Drives the rune shop through its buttons: buying, refreshing, selling, merging and upgrading.
 * The fixture opens the shop on construction, and each test presses controls by path, then
 * compares the texts shown with the journey's gold, stock and spare runes. Spare runes are shared
 * by the selling, merging and upgrading views, so several tests change that list behind an open
 * view. Restarts in between show which parts of a visit survive in the saved journey. Unless a
 * test sets the gold, it starts at 100.
 */
#include "gamedata/records/storage.h"
#include "support/party_fixture.h"

namespace quorvane {
namespace {

using enum PropertyCode;
using testing::ElementsAre;
using testing::IsEmpty;

class RuneShopTest : public PartyTest {
protected:
    RuneShopTest() { Open(); }

    static void Open() { EventCenter::Broadcast(EventDefine::OpenRuneShopPanel); }
    // Throws when no stock exists, as after leaving the shop.
    static RuneList& Stock() { return Journey().runeForBuyList.value(); }
    static RuneList& Spare() { return Journey().unEquipedRunes; }

    /// Fills both merge slots, each with the best rune still on offer.
    void FillSlots() {
        // Both picks press the first card: a rune placed in slot 1 is no longer offered for slot
        // 2.
        Press({"BtnMerge", "RuneMerge/RuneShow1", "RuneSelect/RuneShow1/BtnRuneOperate",
               "RuneMerge/RuneShow2", "RuneSelect/RuneShow1/BtnRuneOperate"});
    }
};

TEST_F(RuneShopTest, RefreshGrowsDearerThroughAVisitAndARestart) {
    for (int quality = 0; quality < 5; ++quality) EXPECT_EQ(Stock().at(quality)->quality, quality);
    // A copy of the list, so the comparison after the refresh is between rune pointers and not
    // between their contents.
    const RuneList first = Stock();
    // Exactly enough for two refreshes, 5 + 6, so the third one, at 7, meets an empty purse.
    Journey().gold = 11;
    Press({"BtnBuy", "BtnRefresh"});
    EXPECT_EQ(Agree(), "刷新商店需要5金币");
    EXPECT_NE(Stock(), first);
    const std::string offered = TextOf("RuneArea/RuneShow5/TxtRuneProperty1");
    EXPECT_EQ(offered, Stock()[4]->GetPropertyDesc(0));

    Restart();
    Open();
    Press({"BtnBuy", "BtnRefresh"});
    // Read while the confirmation is still open, because agreeing would replace the stock that the
    // restart has to bring back.
    EXPECT_EQ(TextOf("RuneArea/RuneShow5/TxtRuneProperty1"), offered);
    EXPECT_EQ(Agree(), "刷新商店需要6金币");
    EXPECT_EQ(TextOf("TxtTradeGold"), "0");
    host.Press("BtnRefresh");
    EXPECT_EQ(ReadNotice(), "持有的金币不足,需要7金币");
}

TEST_F(RuneShopTest, LeavingDropsTheStockBeforeTheMapHearsOfIt) {
    // Stays empty if the event never comes, which would fail the comparison with -1 just as a
    // price reset too late would.
    std::optional<int> priceAtClose;
    EventCenter::AddListener(EventDefine::CloseRuneShopPanel, *this,
                             [&] { priceAtClose = Journey().refreshGold; });
    host.Press("RuneShopPanel/BtnContinue");
    EXPECT_EQ(Agree(), "离开商店？");
    EXPECT_EQ(priceAtClose, -1);
    EXPECT_FALSE(Journey().runeForBuyList);
    EXPECT_FALSE(IsShown("RuneShopPanel"));
}

TEST_F(RuneShopTest, ARuneIsBoughtOnceAndOnlyWithEnoughGold) {
    Journey().gold = 15;
    Press({"BtnBuy", "RuneShow5/BtnTrade"});
    EXPECT_EQ(ReadNotice(), "持有的金币不足");
    host.Press("RuneShow4/BtnTrade");
    EXPECT_EQ(Journey().gold, 0);
    // The bought rune keeps its place in the stock as well, which is what lets its card show as
    // sold out.
    EXPECT_THAT(Spare(), ElementsAre(Stock()[3]));
    EXPECT_THAT(TextOf("RuneTradePanel/TxtRune0"), testing::HasSubstr(" * "));

    Storage::SaveJourneyAsJsonToFile();
    Restart();
    Open();
    host.Press("BtnBuy");
    EXPECT_TRUE(IsShown("RuneShow4/TxtSellOut"));
    EXPECT_FALSE(IsShown("RuneShow4/BtnTrade") || IsShown("RuneShow4/TxtPrice"));

    Press({"RuneTradePanel/BtnClose", "BtnSell", "RuneShow1/BtnTrade"});
    EXPECT_EQ(Journey().gold, 10) << "a bought rune can be sold on";
}

TEST_F(RuneShopTest, SellsFromTheWorstUpAndStepsBackFromAnEmptiedPage) {
    // Six runes at five cards a page put the quality 6 rune alone on the second page. Selling it
    // brings 35 and empties that page, so the view must return to the first, where the fifth card
    // is a quality 0 rune priced at 1.
    GiveRunes(5, 0);
    GiveRunes(1, 6);
    host.Press("BtnSell");
    EXPECT_FALSE(IsShown("BtnRefresh"));
    Press({"RuneFreeDownArrow", "RuneShow1/BtnTrade"});
    EXPECT_EQ(Journey().gold, 135);
    EXPECT_EQ(TextOf("RuneShow5/TxtPrice"), "1");
    EXPECT_FALSE(IsShown("RuneFreeUpArrow") || IsShown("RuneFreeDownArrow"));
}

TEST_F(RuneShopTest, MergeKeepsWhatWasChosenInTheOrderChosen) {
    GiveRune(MakeRune(3, {"青龙", "朱雀"}, {Bonus(Spd, 7), Bonus(MaxHP, 40)}));
    GiveRune(MakeRune(3, {"白虎", "玄武"}, {Bonus(Def, 3), Bonus(Str, 9)}));
    FillSlots();
    EXPECT_EQ(TextOf("TxtMergeTip"), "请选择2个特效，2个属性");
    // Effects are numbered four to a slot and properties three to a slot, so RuneEffect6 and
    // RuneProperty5 are second entries of the rune in slot 2. The third effect is refused while
    // two are chosen; pressing RuneEffect2 again releases it and makes room for RuneEffect1. That
    // leaves 6 then 1, and the result lists 朱雀 before 白虎.
    Press({"RuneEffect2", "BtnDoMerge", "RuneEffect6", "RuneEffect1", "RuneEffect2", "RuneEffect1",
           "BtnDoMerge", "RuneProperty5", "RuneProperty2", "RuneProperty1", "BtnDoMerge"});
    EXPECT_THAT(Tips(), ElementsAre("请选择选择2个符文特效", "该品质符文最多选择2个符文特效",
                                    "请选择选择2个属性", "该品质符文最多选择2个属性"));
    EXPECT_EQ(Agree(), "合并符文需要15金币");

    ASSERT_EQ(Spare().size(), 1);
    EXPECT_EQ(Spare()[0]->quality, 3);
    EXPECT_THAT(Spare()[0]->runeEffects, ElementsAre(EffectNamed("朱雀"), EffectNamed("白虎")));
    EXPECT_THAT(Spare()[0]->listProperty, ElementsAre(Bonus(MaxHP, 40), Bonus(Str, 9)));
    EXPECT_EQ(Journey().gold, 85);
    EXPECT_EQ(TextOf("RuneResultPanel/TxtRuneEffect1"), "朱雀");
    EXPECT_FALSE(host.TryPress("BtnDoMerge"));
    host.Press("BtnRuneResultConfirm");
    EXPECT_FALSE(IsShown("RuneResultPanel") || IsShown("RuneMergePanel"));
}

TEST_F(RuneShopTest, MergeNeedsEqualRunesFreshChoicesAndGold) {
    GiveRunes(2, 0);
    GiveRunes(1, 1);
    // The best rune goes first, so slot 1 holds quality 1 and slot 2 quality 0. The effect and the
    // merge button are each answered with the same tip.
    FillSlots();
    Press({"RuneEffect1", "BtnDoMerge"});
    EXPECT_EQ(Tips(), Texts(2, "请先选择两个<color=red>同品质的</color>符文进行合成"));

    // Empties slot 1 and takes the second card, passing over the quality 1 rune, so both slots
    // hold quality 0.
    const auto refill = [this] {
        Press({"RuneMerge/RuneShow1/BtnRuneOperate", "RuneMerge/RuneShow1",
               "RuneSelect/RuneShow2/BtnRuneOperate"});
    };
    refill();
    host.Press("RuneEffect5");
    // Changing a slot must drop the effect chosen just before, even though that effect belongs to
    // the other slot.
    refill();
    host.Press("BtnDoMerge");
    EXPECT_THAT(Tips(), ElementsAre("请选择选择1个符文特效"));

    Journey().gold = 1;
    Press({"RuneEffect5", "BtnDoMerge"});
    EXPECT_EQ(ReadNotice(), "持有的金币不足，需要2金币");
    EXPECT_EQ(Spare().size(), 3);
}

TEST_F(RuneShopTest, AnUpgradedRuneStaysOnItsCardUpToTheTopQuality) {
    GiveRunes(2, 5);
    const auto untouched = Spare()[0];
    Press({"BtnUpdate", "RuneShow2/BtnRuneOperate"});
    EXPECT_EQ(Agree(), "升级符文需要45金币");
    EXPECT_EQ(TextOf("TxtUpdateGold"), "55");
    // The upgraded rune moves to the front of the spare list, yet the second press on card 2 still
    // reaches it.
    EXPECT_THAT(Spare(), ElementsAre(testing::Pointee(testing::Field(&Rune::quality, 6)), untouched));
    host.Press("RuneShow2/BtnRuneOperate");
    EXPECT_EQ(ReadNotice(), "已经是最高等级了");
}

TEST_F(RuneShopTest, NothingIsMadeOfARuneThatIsNoLongerSpare) {
    // Each deal removes the runes after the view has been filled but before the last press, so
    // that press acts on runes the journey no longer holds.
    const std::function<void()> deals[] = {
        [this] {
            host.Press("BtnSell");
            Spare().clear();
            host.Press("RuneShow1/BtnTrade");
        },
        [this] {
            Press({"BtnUpdate", "RuneShow1/BtnRuneOperate"});
            Spare().clear();
            Agree();
        },
        [this] {
            FillSlots();
            Press({"RuneEffect1", "BtnDoMerge"});
            Spare().clear();
            Agree();
        },
    };
    for (const auto& deal : deals) {
        GiveRunes(2, 0);
        Open();
        deal();
        EXPECT_EQ(Journey().gold, 100);
        EXPECT_THAT(Spare(), IsEmpty());
    }
}

TEST_F(RuneShopTest, ListsOfSpareRunesCloseWhenTheTeamTouchesThem) {
    GiveRunes(2, 1);
    // Unequipping has to come second: FillSlots below needs both runes spare again.
    for (const char* action : {"BtnAutoEquip", "BtnUnEquip"}) {
        host.Press("BtnSell");
        EventCenter::Broadcast(EventDefine::OpenTeamRuneManagePanel);
        host.Press(action);
        Agree();
        host.Press("TeamRuneManagePanel/BtnClose");
        EXPECT_FALSE(IsShown("RuneTradePanel")) << action;
    }
    FillSlots();
    EventCenter::Broadcast(EventDefine::OpenRoleDetailPanel, Journey().captain, true);
    host.Press("RuneSlot1");
    EXPECT_FALSE(IsShown("RuneMergePanel"));
    EXPECT_TRUE(IsShown("RuneShopPanel"));
}

}  // namespace
}  // namespace quorvane
