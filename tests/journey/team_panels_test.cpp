/*
 * Drives the team sheet, the hero sheet, the rune manager and the rune detail as a player would,
 * by broadcasting the event that opens a panel and pressing nodes by path. Results are read back
 * from two sides, the shown texts and sprites and the state held by Journey(), so a panel that
 * changes the data without redrawing fails, and so does the reverse. Node names count from one
 * while the role list and rune arrays count from zero, so RoleAbstract2 is Hero(1) and RuneSlot2
 * is runeArray[1].
 */
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "foundation/catalogues.h"
#include "foundation/tweens.h"
#include "gamedata/game_data_holder.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill_manager.h"
#include "support/party_fixture.h"

namespace quorvane {
namespace {

using enum PropertyCode;
using testing::ElementsAre;
using testing::IsEmpty;

class TeamPanelsTest : public PartyTest {
protected:
    static void OpenTeam() { EventCenter::Broadcast(EventDefine::OpenTeamDetailPanel); }
    // The index is checked by at(), so a test that asks for a hero beyond the party throws instead
    // of opening a sheet for nobody. Passing false for hired opens the same role as one who is not
    // in the party's service.
    static void OpenHero(int index, bool hired = true) {
        EventCenter::Broadcast(EventDefine::OpenRoleDetailPanel, Journey().roleList.at(index), hired);
    }
    static bool Flashes(std::string_view slot) {
        return Shown(slot).GetComponent<FlashController>()->enabled;
    }

    // Walks the tree depth first. A hidden node ends the walk for its whole subtree, so texts on
    // closed panels are not measured, and a panel must be open before the call for its labels to
    // count.
    static void ExpectTextsFit(const Node& node) {
        if (!node.IsShown()) return;
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            EXPECT_FALSE(label->Block().overflows) << label->name << ": " << label->text;
        }
        for (const auto& child : node.Children()) ExpectTextsFit(*child);
    }
};

TEST_F(TeamPanelsTest, CardsShowThePartyAndFollowTheHeroSheet) {
    Journey().exp = 50;
    // The spare skill point is what lights the red dot on the second card; the first hero is given
    // none and must show no dot.
    Hero(1).skillLeft = 1;
    const int magic = Hero(1).roleStatus.GetMag();
    GiveRune(MakeRune(1, {"青龙"}, {Bonus(Mag, 4)}));
    OpenTeam();
    EXPECT_EQ(TextOf("TxtLevel"), "团队等级 lv.1 (exp:50/100)");
    EXPECT_EQ(TextOf("RoleAbstract2/TxtMainProperty"), "法伤");
    EXPECT_TRUE(IsShown("RoleAbstract2/RedDot"));
    EXPECT_FALSE(IsShown("RoleAbstract1/RedDot") || IsShown("RoleAbstract4") ||
                 IsShown("AreaTeammates/DownArrow"));

    // The order matters: the portrait opens the hero sheet, the slot opens the rune list, and both
    // are closed again before the card is read. The card was drawn before the rune went in, so it
    // has to be refreshed to show one rune and four more magic.
    Press({"RoleAbstract2/Portrait", "RuneSlot3", "RuneShow1/RuneChange", "BtnRuneEquipClose",
           "RoleDetailPanel/BtnClose"});
    EXPECT_EQ(TextOf("RoleAbstract2/TxtValRune"), "1");
    EXPECT_EQ(TextOf("RoleAbstract2/TxtValMain"), std::to_string(magic + 4));
}

TEST_F(TeamPanelsTest, FiringSparesTheCaptainAndWaitsForTheTrainer) {
    // A page holds five cards, so a sixth hero is needed to have a second page at all.
    SetParty({"铁戟", "磐石", "明珏", "玄霆", "松弦", "素琴"});
    // The rune sits on the hero who is about to be fired, so the check for rune effects below
    // proves that they leave with him.
    Hero(5).roleStatus.runeArray[0] = Rune::GetNewRune(2);
    Journey().training = true;
    OpenTeam();
    // The same button path is pressed twice but means two heroes: the captain on the first page,
    // then, after paging down, the sixth hero. The captain is refused for his rank and the other
    // because training is still on.
    Press({"RoleAbstract1/BtnDelete", "AreaTeammates/DownArrow", "RoleAbstract1/BtnDelete"});
    EXPECT_THAT(Tips(), ElementsAre("队长不能解雇", "训练完毕才可以解雇"));

    Journey().training = false;
    host.Press("RoleAbstract1/BtnDelete");
    // Agree gives back the question and also accepts it, so the lines below already see five
    // heroes. The second page is then empty, which is why the view must return to the first and
    // drop both arrows.
    EXPECT_EQ(Agree(), "确定解雇素琴?");
    EXPECT_EQ(Journey().roleList.size(), 5);
    EXPECT_THAT(Journey().GetAllRuneEffects(), IsEmpty());
    EXPECT_TRUE(IsShown("RoleAbstract5")) << "back on the first page";
    EXPECT_FALSE(IsShown("AreaTeammates/UpArrow") || IsShown("AreaTeammates/DownArrow"));
}

TEST_F(TeamPanelsTest, SwappingARuneIsSavedAndShowsInTheSheet) {
    Hero(1).roleStatus.runeArray[1] = MakeRune(0, {"白虎"});
    GiveRune(MakeRune(2, {"猴王"}, {Bonus(Mag, 8), Bonus(Mag, 8)}));
    // Measured with the old rune still in place. That rune has no bonus of its own here, so the
    // new one's two bonuses of 8 must show as exactly 16 more.
    const int magic = Hero(1).roleStatus.GetMag();
    OpenHero(1);
    const std::string attack = TextOf("ActiveSkill1/SkillDesc");
    Press({"RuneSlot2", "RuneFree/RuneShow1/RuneChange"});
    EXPECT_EQ(TextOf("RuneEquiped/TxtRuneEffect1"), "<b><color=blue>猴王</color></b>");
    EXPECT_NE(TextOf("ActiveSkill1/SkillDesc"), attack);
    host.Press("RuneEquipMask");
    EXPECT_EQ(TextOf("TxtMag"), std::to_string(magic + 16));
    EXPECT_EQ(TextOf("RoleDetailPanel/TxtRune0"), "猴王");

    // A restart goes back to what was saved, so the hero and the journey are looked up afresh
    // afterwards. The one free rune is the old one, which the swap must have returned rather than
    // lost.
    Restart();
    EXPECT_EQ(Hero(1).roleStatus.GetMag(), magic + 16);
    OpenHero(1);
    EXPECT_EQ(Journey().unEquipedRunes.size(), 1);
    Press({"RuneSlot2", "RuneEquiped/RuneChange"});
    EXPECT_FALSE(IsShown("RuneEquiped/RuneChange"));

    // The second restart proves that taking a rune off is saved as well, and that both runes are
    // then free.
    Restart();
    EXPECT_EQ(Hero(1).roleStatus.CountWornRunes(), 0);
    EXPECT_EQ(Journey().unEquipedRunes.size(), 2);
}

TEST_F(TeamPanelsTest, OnlyAHiredHerosOwnSlotsTakeRunes) {
    OpenHero(0);
    EXPECT_FALSE(Flashes("RuneSlot1")) << "there is nothing to put in";
    GiveRunes(1, 0);
    // The sheet is opened again after the gift. A flashing slot means a free rune could go in, and
    // this hero has three open slots, so the fourth shows the forbidden picture and takes no
    // presses.
    OpenHero(0);
    EXPECT_TRUE(Flashes("RuneSlot3"));
    EXPECT_EQ(Shown<Image>("RuneSlot4").sprite, VarsManager::RuneForbiden);
    EXPECT_FALSE(Flashes("RuneSlot4") || Shown("RuneSlot4").IsTarget());

    OpenHero(0, false);
    EXPECT_FALSE(Flashes("RuneSlot1") || Shown("RuneSlot1").IsTarget() || IsShown("BtnLevelUp"));
}

TEST_F(TeamPanelsTest, TrainingOpensOnlyWithASkillPoint) {
    RoleList trained;
    // The listener takes the place of the training panel and records who would be trained. As the
    // list ends with a single entry, the first press, made without a skill point, must have
    // broadcast nothing.
    EventCenter::AddListener(EventDefine::OpenTrainChoosePanel, *this,
                             [&](auto role) { trained.push_back(role); });
    OpenHero(2);
    host.Press("BtnLevelUp");
    EXPECT_THAT(Tips(), ElementsAre("没有剩余的技能点"));
    Hero(2).skillLeft = 1;
    host.Press("BtnLevelUp");
    EXPECT_THAT(trained, ElementsAre(Journey().roleList[2]));
}

TEST_F(TeamPanelsTest, AFifthSkillIsOnTheNextPage) {
    // A reference, so the push below gives the hero himself a fifth skill. Four fit on a page,
    // which puts skills.at(4) in the first place of the second page and leaves the second place
    // locked.
    ActiveSkillList& skills = Hero(0).rsp.activeSkillList;
    skills.push_back(Hero(1).rsp.activeSkillList.back());
    ActiveSkillList opened;
    EventCenter::AddListener(EventDefine::OpenSkillEnhancementPanel, *this,
                             [&](auto skill) { opened.push_back(skill); });
    OpenHero(0);
    Press({"ActiveSkillDownArrow", "ActiveSkill1/SkillEnhancement"});
    EXPECT_THAT(opened, ElementsAre(skills.at(4)));
    EXPECT_EQ(Shown<Image>("ActiveSkill2/SkillSprite").sprite, SkillSpriteManager::SkillLock);
    EXPECT_FALSE(IsShown("ActiveSkillDownArrow") || IsShown("ActiveSkill2/SkillEnhancement"));
    EXPECT_TRUE(IsShown("ActiveSkillUpArrow"));
}

TEST_F(TeamPanelsTest, RuneDetailGreysTheTiersThatAHeroHasNotReached) {
    // Four texts of one effect count as four towards its tiers at 2, 4 and 6. The first two are
    // therefore reached and red, and the third, shown as 4/6, is grey.
    Hero(0).roleStatus.runeArray[0] = MakeRune(6, Texts(4, "朱雀"));
    OpenHero(0);
    host.Press("RoleDetailPanel/TxtRune0");
    EXPECT_EQ(TextOf("RuneDetailPanel/TxtRuneEffect"),
              "<color=red>减少15%的技能延时(4/2)</color>\n<color=red>减少30%的技能延时(4/4)</color>\n"
              "<color=grey>减少45%的技能延时(4/6)</color>\n");
    host.Press("RuneDetailMask");
    EXPECT_FALSE(IsShown("RuneDetailPanel"));

    // Opened from the team there is no hero to count for, so the brackets hold just the number
    // needed and no tier is greyed.
    EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromTeam, EffectNamed("朱雀"));
    EXPECT_EQ(TextOf("RuneDetailPanel/TxtRuneEffect"),
              "<color=red>减少15%的技能延时(2)</color>\n<color=red>减少30%的技能延时(4)</color>\n"
              "<color=red>减少45%的技能延时(6)</color>\n");
}

TEST_F(TeamPanelsTest, TheRuneManagerMovesWornRunesOnlyWhenTold) {
    Hero(0).roleStatus.runeArray[0] = MakeRune(0, {"猴王"});
    GiveRune(MakeRune(0, {"蟾蜍"}));
    const auto worn = [] {
        return Texts{TextOf("RoleAbstract1/TxtValRune"), TextOf("RoleAbstract2/TxtValRune"),
                     TextOf("RoleAbstract3/TxtValRune")};
    };
    OpenTeam();
    // Closing the manager forgets the toggle, so after reopening the deal starts with it off. The
    // worn rune then stays with the first hero and only the free one is handed out, to the third.
    Press({"BtnRune", "TogAutoEquip", "TeamRuneManagePanel/BtnClose", "BtnRune", "BtnAutoEquip"});
    EXPECT_EQ(Agree(), "自动调配符文？");
    EXPECT_THAT(worn(), ElementsAre("1", "0", "1"));

    // With the toggle on, the worn rune joins the deal and moves from the first hero to the
    // second.
    Press({"TogAutoEquip", "BtnAutoEquip", "BtnConfirm"});
    EXPECT_THAT(worn(), ElementsAre("0", "1", "1"));

    host.Press("BtnUnEquip");
    EXPECT_EQ(Agree(), "确认卸下所有符文？");
    EXPECT_THAT(worn(), ElementsAre("0", "0", "0"));
    EXPECT_EQ(Journey().unEquipedRunes.size(), 2);
}

TEST_F(TeamPanelsTest, ARuneTakenOffTakesItsHitPointsAlong) {
    struct Case {
        std::string_view what;
        bool inSheet;  ///< Or in the rune manager of the team sheet.
        std::vector<std::string_view> presses;
        // Hit points above the bare maximum that must remain: 40 when the smaller rune ends up on
        // the hero, 0 when he wears none.
        int bonusLeft;
    };
    const Case cases[] = {
        {"taken off", true, {"RuneSlot1", "RuneEquiped/RuneChange"}, 0},
        {"swapped for a smaller one", true, {"RuneSlot1", "RuneFree/RuneShow1/RuneChange"}, 40},
        {"all taken off", false, {"BtnRune", "BtnUnEquip", "BtnConfirm"}, 0},
        {"handed out again", false, {"BtnRune", "TogAutoEquip", "BtnAutoEquip", "BtnConfirm"}, 40},
    };
    for (const auto& [what, inSheet, presses, bonusLeft] : cases) {
        SetParty({"铁戟", "磐石"});
        RoleStatus& status = Hero(0).roleStatus;
        const int bare = status.GetMaxHP();
        // Handed out again, the larger goes to 磐石, who values 青龙 more, and the smaller to 铁戟.
        status.runeArray[0] = MakeRune(1, {"青龙"}, {Bonus(MaxHP, 100)});
        GiveRune(MakeRune(1, {"白虎"}, {Bonus(MaxHP, 40)}));
        // Starting at full health with the larger rune makes the loss visible. For the swap, the
        // value must fall from bare + 100 to bare + 40, not stay above the new maximum.
        status.curHP = status.GetMaxHP();
        // Neither value may be touched by the change of runes, so their sum must still be 10
        // afterwards.
        status.curShield = status.curEnergy = 5;
        inSheet ? OpenHero(0) : OpenTeam();
        for (const std::string_view path : presses) host.Press(path);
        EXPECT_EQ(status.curHP, bare + bonusLeft) << what;
        EXPECT_EQ(status.curShield + status.curEnergy, 10) << what;
        // The rune list lies over the hero sheet and has to be closed first.
        if (inSheet) host.Press("RuneEquipMask");
        host.Press(inSheet ? "RoleDetailPanel/BtnClose" : "TeamRuneManagePanel/BtnClose");
    }
}

TEST_F(TeamPanelsTest, TheLongestTextsFitOnTheSmallestScreen) {
    for (const auto& [name, figure] : GameDataHolder::GetInstance().dicFigures) {
        SetParty({name});
        Role& hero = Hero(0);
        // Large properties make the numbers in the descriptions long, and all enhancements and
        // trainable passives are learned below so that the texts reach their full length.
        for (const PropertyCode code : {Str, Mag, Hel, MaxHP}) hero.roleStatus.Add(code, 1000);
        for (const auto& skill : hero.rsp.activeSkillList)
            skill->LoadLearnedSkillEnhancementIndexs({0, 1, 2, 3});
        for (const auto& passive : PassiveSkillManager::GetPassiveSkillsCanTrained(hero)) {
            hero.rsp.passiveSkillList.push_back(passive);
        }
        OpenHero(0);
        // The first page is checked before any press. TryPress reports a missing or blocked arrow
        // instead of failing, which ends the loop on the last page.
        do {
            ExpectTextsFit(Root());
        } while (host.TryPress("PassiveSkillDownArrow"));
    }
    host.Press("RoleDetailPanel/BtnClose");
    for (const RuneEffect& effect : RuneEffect::GetAllRuneEffects()) {
        EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromRole, &effect, RuneEffectCounts{});
        ExpectTextsFit(Root());
    }
}

}  // namespace
}  // namespace quorvane
