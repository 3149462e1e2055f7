/*
 * Plays small battles with the enemies' skills and checks what each cast leaves behind: life,
 * buffs, threat, delay, summons and the hand-over of the turn. Plain one-on-one casts are rows of
 * a table given to Check, while skills that depend on position, earlier casts or other units get a
 * test with its own field. The steps of such a test share one battle, so their order matters, and
 * TakeLosses is called between casts to keep the damage of one step out of the next. Tests that
 * loop over cases call ClearField first, or reuse one caster on purpose.
 */
#include "battle/board_view.h"
#include "battle/grid_service.h"
#include "battle/position_service.h"
#include "battle/threat_service.h"
#include "engine/board/hex_map.h"
#include "foundation/message_queue.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/hero_passives.h"
#include "support/arena.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class EnemySkills : public Arena {
protected:
    // Keeps the order of the cells, so party[i] stands on cells[i] and the lists compared with
    // TakeLosses(party) can be read against the cells.
    CharacterList AddHeroes(const std::vector<Cell>& cells) {
        CharacterList added;
        for (const Cell cell : cells) added.push_back(AddHero({.pos = cell}));
        return added;
    }

    // Filters a list of its own by summonerId and leaves the order of the remaining units as it
    // was, which tests rely on when they index the result. Units that are no longer active are not
    // found.
    static CharacterList SummonsOf(const CharacterController& caster) {
        CharacterList summons = BattleDataHolder::GetAllActiveCharacters();
        std::erase_if(summons, [&](const CharacterPtr& unit) { return unit->summonerId != caster.id; });
        return summons;
    }

    // The order is strength, magic, speed, current life. The expected figures in the tests below
    // are written in this order too.
    static std::array<int, 4> StrMagSpdHp(const CharacterController& unit) {
        return {unit.status.GetStr(), unit.status.GetMag(), unit.status.GetSpd(), unit.status.curHP};
    }

    // Pulls until the queue has no more tips, so a second call returns just those that were pushed
    // since the first.
    static Texts TakeTips() {
        Texts tips;
        while (const auto tip = MessageQueue::Pull(MessageQueueType::TipsShow)) tips.push_back(*tip);
        return tips;
    }
};

// These skills treat both sides alike, so a hero can stand in for their caster.
TEST_F(EnemySkills, OnOneTarget) {
    // Both entries point to one and the same buff object, so it is the length of the list that
    // stands for two layers.
    const BuffList twoSpears(2, std::make_shared<BuffShadowSpear>());
    // Related rows explain each other's numbers. A raid from behind does 82, twice the 41 from the
    // side, and a second TwoStrikeKill does 410, ten times the first. The third spear does 74,
    // which fits 61 plus 20% for the two layers already there; its own layer shows only in the
    // text, as 30%. PoisonBall raises a poison of 44 to 46, but on an aim without poison it must
    // leave no buff, hence the explicit empty Texts.
    Check({
        {.what = "distortion",
         .skill = "ArcaneDistortion",
         .damage = 41,
         .aimBuffs = Texts{"受到的魔法伤害增加100%，持续2回合"}},
        {.what = "calamity",
         .skill = "TouchOfCalamity",
         .damage = 61,
         .aimBuffs = Texts{"受到的物理伤害增加100%，持续2回合"}},
        {.what = "raid from behind", .skill = "ShadowRaid", .aim = {.facing = Direction::Up}, .damage = 82},
        {.what = "raid from the side",
         .skill = "ShadowRaid",
         .aim = {.facing = Direction::Left},
         .damage = 41},
        {.what = "curse",
         .skill = "CurseOfPain",
         .caster = {.passives = MakePassives<VigorSurge>()},
         .aim = {.mgr = 50, .dod = 100},
         .damage = 0,
         .casterEnergy = 30,
         .aimBuffs = Texts{"每回合造成79点伤害，持续3回合"}},
        {.what = "acid",
         .skill = "AcidRain",
         .damage = 43,
         .casterEnergy = 20,
         .aimBuffs = Texts{"增加5%受到的法术伤害"}},
        {.what = "blast", .skill = "MagicBlast", .damage = 43, .casterEnergy = 30},
        {.what = "a mark cannot miss",
         .skill = "BigMagicBall",
         .aim = {.dod = 100},
         .damage = 0,
         .aimBuffs = Texts{"成为大魔法球的目标"}},
        {.what = "first strike",
         .skill = "TwoStrikeKill",
         .damage = 41,
         .aimBuffs = Texts{"再次被二击必杀集中后直接死亡"}},
        {.what = "second strike",
         .skill = "TwoStrikeKill",
         .aim = {.buffs = OneBuff<BuffTwoStrikeKill>()},
         .damage = 410},
        {.what = "third spear",
         .skill = "ShadowSpear",
         .aim = {.buffs = twoSpears},
         .damage = 74,
         .aimBuffs = Texts{"受到暗影投枪的伤害增加30%"}},
        {.what = "ball feeds poison",
         .skill = "PoisonBall",
         .aim = {.buffs = OneBuff<Poison>(0, 44)},
         .damage = 61,
         .aimBuffs = Texts{"每回合造成46魔法伤害"}},
        {.what = "but starts none", .skill = "PoisonBall", .aimBuffs = Texts{}},
        {.what = "doubled poison meets resistance only",
         .skill = "DoublePoison",
         .aim = {.mgr = 10, .passives = MakePassives<IronWill>(), .buffs = OneBuff<Poison>(0, 10)},
         .damage = 15,
         .aimBuffs = Texts{"每回合造成20魔法伤害"}},
        {.what = "toxic attack",
         .skill = "ToxicAttack",
         .damage = 41,
         .aimBuffs = Texts{"每回合造成5魔法伤害"}},
        {.what = "infection",
         .skill = "GroupInfection",
         .damage = 43,
         .casterEnergy = 20,
         .aimBuffs = Texts{"每回合造成5魔法伤害"}},
        {.what = "explosion",
         .skill = "ToxicSelfExplosion",
         .caster = {.shield = 30},
         .damage = 0,
         .casterHP = 0,
         .aimBuffs = Texts{"每回合造成41魔法伤害"}},
        {.what = "waiting",
         .skill = "Wait",
         .aimAt = AimAt::Self,
         .caster = {.hp = 100},
         .casterHP = 200,
         .delay = 105},
    });
}

// Finds the first ready turn and the rhythm of each skill by casting it as soon as it allows.
// AcidRain is first ready on turn 3 and needs four counts between casts, which gives 3, 7 and 11.
// An empty list means that the skill is not ready on any of the twelve turns in this setting.
TEST_F(EnemySkills, AreReadyOnTheirTurns) {
    const struct {
        std::string_view skill;
        std::vector<int> turns;  ///< Of the first twelve, if it is cast whenever it is ready.
    } cases[] = {
        {"AcidRain", {3, 7, 11}},      {"MagicBlast", {2, 4, 6, 8, 10, 12}},  {"Whirlwind", {2, 6, 10}},
        {"ShadowRaid", {2, 5, 8, 11}}, {"ShadowSpear", {2, 4, 6, 8, 10, 12}}, {"DoublePoison", {1, 6, 11}},
        {"ToxinTransfer", {1, 5, 9}},  {"GroupInfection", {3, 6, 9, 12}},     {"Clone", {11}},
        {"ShadowSummoning", {5}},      {"SummonPoisonousWarrior", {}},        {"Salvo", {}},
    };
    for (const auto& c : cases) {
        ClearField();
        const CharacterPtr hero = AddHero({});
        const CharacterPtr caster = AddEnemy({});
        // One skill object serves all twelve turns, because its cooldown has to carry over from
        // turn to turn.
        const auto skill = SkillOfUnit(*caster, c.skill);
        std::vector<int> turns;
        for (int turn = 1; turn <= 12; ++turn) {
            // Refilled each turn so that a lack of energy is not what holds a cast back.
            caster->status.curEnergy = 100;
            // Counts down before asking, so turn 1 already includes one step. MagicBlast cast on
            // turn 2 is counted on turns 3 and 4, and is ready again on 4.
            skill->CoolDown();
            if (!skill->CanCast()) continue;
            skill->DoCast(hero->id);
            turns.push_back(turn);
        }
        EXPECT_EQ(turns, c.turns) << c.skill;
    }
}

// Two skills that remember earlier strikes. The third ThreeSectionSlash wipes the threat of its
// aim, and UpgradeStrike hits harder when it strikes the same aim again.
TEST_F(EnemySkills, StrikesInARowGrowOrMakeTheCasterForget) {
    const CharacterPtr enemy = AddEnemy({});
    const CharacterList party = AddHeroes({{2, 2}, {3, 2}});
    // Gives the enemy 41 threat towards the first hero, so that there is something for the third
    // slash to wipe.
    Cast(*party[0], "NormalAttack", *enemy);
    for (int slash = 1; slash <= 3; ++slash) {
        Cast(*enemy, "ThreeSectionSlash", *party[0]);
        EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(enemy->id, party[0]->id), slash < 3 ? 41 : 0);
    }

    // Discards the losses from the slashes; otherwise they would be added to the sums expected
    // below.
    TakeLosses(party);
    // The second strike on hero 0 grows from 41 to 50. Turning to hero 1 starts again at 41, and
    // so does the return to hero 0, who loses 41 + 50 + 41 = 132 in all.
    for (const int aim : {0, 0, 1, 0}) Cast(*enemy, "UpgradeStrike", *party[aim]);
    EXPECT_THAT(TakeLosses(party), ElementsAre(41 + 50 + 41, 41));
}

TEST_F(EnemySkills, AreaSkillsPickTheirTargets) {
    const CharacterPtr enemy = AddEnemy({});
    // The aim, one more at the caster's side, two behind the aim, and one far off.
    const CharacterList party = AddHeroes({{2, 2}, {3, 2}, {2, 1}, {1, 1}, {4, 6}});

    // Reaches the aim and the two behind it, but not the hero at the caster's side.
    Cast(*enemy, "Sweeping", *party[0]);
    EXPECT_THAT(TakeLosses(party), ElementsAre(41, 0, 41, 41, 0));

    // The losses are summed over both casts, so 23 is what the pair costs each of the four nearer
    // heroes. The same holds for the BigMagicBall pair, where the first cast only marks the aim
    // and does no damage; the second does the 61 and uses up the mark.
    for (int cast = 0; cast < 2; ++cast) Cast(*enemy, "ArcaneCollision", *party[0]);
    EXPECT_THAT(TakeLosses(party), ElementsAre(23, 23, 23, 23, 0));
    for (int cast = 0; cast < 2; ++cast) Cast(*enemy, "BigMagicBall", *party[0]);
    EXPECT_THAT(TakeLosses(party), ElementsAre(61, 61, 61, 61, 0));
    EXPECT_THAT(BuffTexts(*party[0]), IsEmpty());

    // Aimed at the caster itself, the spear picks its own targets. It passes over the two heroes
    // next to the caster and hits the other three.
    Cast(*enemy, "ShadowSpear", *enemy);
    EXPECT_THAT(TakeLosses(party), ElementsAre(0, 0, 61, 61, 61));
}

// An empty list of targets must not end a cast early. The delay still has to grow and the next
// turn has to be asked for exactly once, or the battle would stall or skip a unit.
TEST_F(EnemySkills, WithNobodyLeftAnAreaSkillStillTakesItsTurn) {
    const CharacterPtr enemy = AddEnemy({});
    for (const std::string_view skill : {"ShadowSpear", "Whirlwind", "DoublePoison", "ShadowSummoning"}) {
        SCOPED_TRACE(skill);
        // Read anew for each skill, since the same caster collects delay from every cast in the
        // loop.
        const int delayBefore = DelayOf(*enemy);
        SkillOfUnit(*enemy, skill)->DoCast(enemy->id);
        EXPECT_GT(DelayOf(*enemy), delayBefore);
        EXPECT_EQ(TakeNextTurns(), 1);
    }
}

// Others are drawn in until no free cell is left around the caster, then those in the ring are hit
// once for 29, ending at 971. The caster's own ally is hit like the heroes.
TEST_F(EnemySkills, TheWhirlwindFillsItsRingAndHitsAllInIt) {
    const CharacterPtr enemy = AddEnemy({});
    CharacterList others = AddHeroes({{2, 2}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 6}});
    others.push_back(AddEnemy({.pos = Cell{1, 3}}));
    GridService& grid = GridService::GetInstance();
    // Highlights every start cell, so that the check on {0, 0} can tell whether the cast set the
    // colour back.
    for (const CharacterPtr& unit : others)
        grid.DrawColorForSingleGrid(unit->status.pos, DrawColorType::Select);
    Cast(*enemy, "Whirlwind", *enemy);

    EXPECT_EQ(grid.GetBoard().map.GetColor({0, 0}), GridService::ColorOf(DrawColorType::Origin));
    EXPECT_THAT(PositionService::GetGridsAround(enemy->status.pos, false), IsEmpty());
    for (const CharacterPtr& unit : others) {
        const bool inRing = PositionService::GetDistance(unit->status.pos, enemy->status.pos) == 1;
        EXPECT_EQ(unit->status.curHP, inRing ? 1000 - 29 : 1000);
        // Each unit must be found on the cell it believes it stands on, which also proves that no
        // two units were moved onto the same cell.
        EXPECT_EQ(BattleDataHolder::GetActiveCharacterByPos(unit->status.pos), unit);
    }
}

// Four archers stand on the commander's side. The commander does not shoot and one archer falls
// before the queue runs, so two shots of 41 leave the hero at 918. The enemy at {3, 6} is not made
// an archer and adds no shot.
TEST_F(EnemySkills, ASalvoIsShotByTheOtherArchersWhoStillStand) {
    const CharacterPtr hero = AddHero({});
    const CharacterPtr commander = AddEnemy({});
    const CharacterList archers{commander, AddEnemy({.pos = Cell{0, 6}}), AddEnemy({.pos = Cell{1, 6}}),
                                AddEnemy({.pos = Cell{2, 6}})};
    AddEnemy({.pos = Cell{3, 6}});
    for (const CharacterPtr& archer : archers) archer->profession = Profession::Archer;

    const auto salvo = SkillOfUnit(*commander, "Salvo");
    salvo->DoCast(hero->id);
    // Falls after the cast but before the queued shots are played, so being alive has to be judged
    // when a shot is due, not when it is queued.
    archers.back()->status.curHP = 0;
    FinishQueuedSkills();
    EXPECT_EQ(hero->status.curHP, 1000 - 2 * 41);
    // The whole volley takes one turn, however many archers shoot.
    EXPECT_EQ(TakeNextTurns(), 1);
    EXPECT_EQ(RefusalOf(*salvo), "技能还在CD");
}

// Figures follow the caster's 90 magic: the ghoul has 90 strength and 4 * 90 = 360 life, a warrior
// 90 / 3 = 30 strength and 2 * 90 = 180 life. The number of warriors depends on the caster's
// current life out of 1000: one at 501, two from 500 down, three at 250. A clone takes over the
// caster's current life, here 7.
TEST_F(EnemySkills, SummonsGrowWithTheCastersMagic) {
    using Figures = std::array<int, 4>;
    const Figures warrior{30, 0, 18, 180};
    const struct {
        std::string_view skill;
        int hp;
        std::vector<Figures> summons;
    } cases[] = {
        {"SummonGhoul", 1000, {{90, 0, 25, 360}}},
        {"ToxicSummon", 1000, {{36, 0, 50, 360}, {0, 22, 22, 270}}},
        {"SummonPoisonousWarrior", 501, {warrior}},
        {"SummonPoisonousWarrior", 500, {warrior, warrior}},
        {"SummonPoisonousWarrior", 250, {warrior, warrior, warrior}},
        {"Clone", 7, {{41, 90, 25, 7}}},
    };
    for (const auto& c : cases) {
        ClearField();
        const CharacterPtr caster = AddEnemy({.hp = c.hp, .mag = 90});
        Summon(*caster, c.skill, {2, 4});
        std::vector<Figures> summons;
        for (const CharacterPtr& summon : SummonsOf(*caster)) {
            EXPECT_TRUE(summon->isEnemy);
            summons.push_back(StrMagSpdHp(*summon));
        }
        EXPECT_EQ(summons, c.summons) << c.skill;
    }
}

// One cell is left free. ToxicSummon, which brings two units when there is room, places only one,
// and ShadowSummoning then finds no room at all, so the count stays at 1.
TEST_F(EnemySkills, AFullBoardStopsASummon) {
    const CharacterPtr caster = AddEnemy({});
    std::vector<Cell> cells = BattleDataHolder::GetFreePos();
    cells.pop_back();
    AddHeroes(cells);

    Summon(*caster, "ToxicSummon", {});
    Cast(*caster, "ShadowSummoning", *caster);
    EXPECT_THAT(SummonsOf(*caster), SizeIs(1));
    EXPECT_EQ(RefusalOf(*SkillOfUnit(*caster, "ToxicSummon")), "空地不足");
}

// The first three casts only count down and return no unit; the fourth makes the copy, with full
// life of 1000 although the caster has 7, and shows no tip. Caster and copy make two of a kind, so
// another cast is allowed until a third enemy joins.
TEST_F(EnemySkills, SymbiosisCountsDownToACopyUpToThreeOfAKind) {
    const CharacterPtr caster = AddEnemy({.hp = 7});
    for (int cast = 0; cast < 3; ++cast) EXPECT_EQ(Summon(*caster, "Symbiosis", {2, 4}), nullptr);
    EXPECT_EQ(Summon(*caster, "Symbiosis", {2, 4})->status.curHP, 1000);
    EXPECT_THAT(TakeTips(), ElementsAre("3回合后复活队友", "2回合后复活队友", "1回合后复活队友"));
    EXPECT_THAT(BuffTexts(*caster), IsEmpty());

    EXPECT_TRUE(SkillOfUnit(*caster, "Symbiosis")->CanCast());
    AddEnemy({.pos = Cell{0, 6}});
    EXPECT_FALSE(SkillOfUnit(*caster, "Symbiosis")->CanCast());
}

// Two heroes give two shadows; the totem on their side gets none. It also occupies {3, 0}, and the
// second shadow appears on {3, 1}. The hero's profession and main property decide the shadow's
// figures and its first skill.
TEST_F(EnemySkills, EveryHeroGetsAShadowAndTheCountWaitsForTheLast) {
    const CharacterPtr boss = AddEnemy({});
    const CharacterList party = AddHeroes({{0, 0}, {4, 0}});
    party[0]->profession = Profession::Archer;
    party[1]->csp.mainProperty = MainProperty::HEL;
    Summon(*party[1], "EnergyTotem", {3, 0});
    const auto skill = SkillOfUnit(*boss, "ShadowSummoning");
    skill->DoCast(boss->id);

    const CharacterList shadows = SummonsOf(*boss);
    ASSERT_THAT(shadows, SizeIs(2));
    EXPECT_THAT(StrMagSpdHp(*shadows[0]), ElementsAre(82, 122, 25, 1000));
    EXPECT_THAT(StrMagSpdHp(*shadows[1]), ElementsAre(82, 62, 25, 1000));
    EXPECT_EQ(shadows[0]->csp.activeSkillList.at(0)->GetClassName(), "Shoot");
    EXPECT_EQ(shadows[1]->csp.activeSkillList.at(0)->GetClassName(), "Orbz");
    EXPECT_EQ(shadows[1]->status.pos, (Cell{3, 1}));
    EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(shadows[1]->id, party[1]->id), 31);

    // The skill is counted down once before each death, and neither step may shorten the wait. If
    // the count began with the first death, the second step would already leave 10 instead of 11.
    for (const CharacterPtr& shadow : shadows) {
        skill->CoolDown();
        shadow->status.curHP = 0;
        shadow->PlayerDeath();
    }
    EXPECT_EQ(skill->GetLeftCD(), 11);
    for (int turn = 0; turn < 11; ++turn) skill->CoolDown();
    EXPECT_TRUE(skill->CanCast());
    // The tips are taken only here, so this covers the whole test: one tip in all the counting.
    EXPECT_THAT(TakeTips(), ElementsAre("3回合后召唤影子"));
}

// The poison names the boss as its source. The transfer takes it off the priest, fills the
// priest's life and energy, and leaves a buff on the boss that raises both the damage it deals and
// the damage it takes.
TEST_F(EnemySkills, TheTransferRestoresAnAllyAndPoisonsTheBoss) {
    const CharacterPtr boss = AddEnemy({});
    boss->characterName = "厉魇";
    const CharacterPtr priest = AddHero({.hp = 1, .buffs = OneBuff<Poison>(boss->id, 12)});
    Cast(*priest, "ToxinTransfer", *priest);

    EXPECT_EQ(priest->status.curHP, 1000);
    EXPECT_EQ(priest->status.curEnergy, 100);
    EXPECT_THAT(BuffTexts(*priest), IsEmpty());
    EXPECT_THAT(BuffTexts(*boss), ElementsAre("造成的伤害增加3%,受到的伤害增加1%"));
}

}  // namespace
}  // namespace quorvane
