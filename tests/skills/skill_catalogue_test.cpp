/*
 * Casts the whole skill catalogue on a real field and checks the texts, the turn count and the
 * handling of learned enhancements. The fixture builds a new field for each cast, so one skill's
 * buffs, summons and signals cannot reach the next. Two table-like tests then compare descriptions
 * with and without an owner, and follow learned enhancements through the copies made for a role
 * and for a battle unit. Skills are looked up by class name, and those with an owner take their
 * figures from its powers.
 */
#include "skills/active/skill_catalogue.h"

#include <set>

#include "foundation/message_queue.h"
#include "gamedata/role.h"
#include "support/arena.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Learn = SkillEnhancementType;
using SkillCatalogue::CreateByClassName;

class EverySkill : public Arena {
protected:
    /// Casts the skill on a fresh field that has a puppet and an enemy archer for the skills that need one.
    void CastOnce(std::string_view className, const Enhancements& learned, bool asEnemy) {
        ClearField();
        const CharacterPtr hero = AddHero({.energy = 100});
        const CharacterPtr enemy = AddEnemy({.energy = 100});
        Summon(*hero, "SummonPuppet", {1, 2});
        // Drops the signals caused by setting up and summoning, so that the count after the cast
        // belongs to the tested skill alone.
        TakeNextTurns();
        AddEnemy({.pos = Cell{2, 5}})->profession = Profession::Archer;
        CharacterController& caster = asEnemy ? *enemy : *hero;
        const CharacterController& opponent = asEnemy ? *hero : *enemy;

        const auto skill = SkillOfUnit(caster, className, learned);
        ExpectReadable(*skill);
        ExpectReadable(*skill->CopyActiveSkillForRoleFromRole(*caster.role));
        if (skill->GetAimType() == AimType::OpenSpace) {
            // This cell is free: the duellists stand on {2, 2} and {2, 3}, the puppet on {1, 2}
            // and the archer on {2, 5}.
            skill->DoCast(Cell{3, 2});
        } else {
            skill->DoCast(skill->GetAimType() == AimType::Enemy ? opponent.id : caster.id);
        }
        FinishQueuedSkills();
        // Counted only after the queued skills have run, so a counter or late shot that ended the
        // turn a second time would show up as 2. A skill without delay must not end the turn at
        // all.
        EXPECT_EQ(TakeNextTurns(), skill->GetDelay() == kNoDelay ? 0 : 1);
        for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters()) {
            for (const std::string& text : BuffTexts(*unit)) EXPECT_THAT(text, IsFilledIn());
        }
    }

    // The pattern has to match the whole text, so an empty text fails as well as one with a
    // placeholder brace left in it.
    static ::testing::Matcher<std::string> IsFilledIn() { return ::testing::MatchesRegex("[^{}]+"); }

    static void ExpectReadable(const ActiveSkill& skill) {
        const std::string text = skill.GetSkillDescription();
        // For a skill without delay the description is still built, but neither its wording nor
        // its enhancements are checked.
        if (skill.GetDelay() == kNoDelay) return;
        EXPECT_THAT(text, ::testing::AllOf(IsFilledIn(), ::testing::StartsWith(skill.GetSkillName())));
        for (const Learn type : skill.GetAllowedSkillEnhancements()) {
            EXPECT_THAT(ActiveSkillEnhancementDescription::GetDesc(type, skill), IsFilledIn());
        }
    }
};

TEST_F(EverySkill, DescribesItselfAndEndsItsTurnExactlyOnce) {
    std::set<std::string_view> names;
    for (const SkillCatalogue::Entry& entry : SkillCatalogue::All()) {
        const std::string_view name = entry.traits->className;
        SCOPED_TRACE(name);
        names.insert(name);
        const auto skill = entry.create({});
        ExpectReadable(*skill);

        const Enhancements allowed = skill->GetAllowedSkillEnhancements();
        // Only heroes' skills learn; all others are cast from the enemy's side.
        CastOnce(name, allowed, allowed.empty());
        // A skill that allows two enhancements is cast four times: with both, with none, and with
        // each alone. One that allows none is cast just once, by the enemy.
        if (!allowed.empty()) CastOnce(name, {}, false);
        for (const Learn type : allowed) CastOnce(name, {type}, false);
    }
    // The set drops repeated names, so two entries under one class name would bring the count
    // below 76.
    EXPECT_EQ(names.size(), 76U);
}

TEST_F(EverySkill, ShowsAFormulaOrItsOwnersFigure) {
    // Each row pairs the text without an owner with the text for a default duellist who has
    // learned one enhancement. Mockery goes from 4 times the attack power to 246, which is 6 * 41.
    // ChainShooting learns Delay, which leaves its damage at 41.
    const struct {
        std::string_view skill;
        std::string_view formula;
        Learn learned;
        std::string_view figure;
    } cases[] = {
        {"NormalAttack", ">自身攻击力<", Learn::Damage, ">54<"},
        {"Bash", ">自身攻击力 * 1.5<", Learn::Damage, ">80<"},
        {"RainOfArrows", ">自身攻击力 * 0.9<", Learn::Damage, ">48<"},
        {"ChainShooting", ">自身攻击力 * 1<", Learn::Delay, ">41<"},
        {"LethalPoison", ">自身攻击力 * 0.8<", Learn::Extra, ">43<"},
        {"BloodStrike", ">自身攻击力+消耗生命值的一半<", Learn::Extra, ">191<"},
        {"Mockery", "造成自身攻击力 * 4点", Learn::Extra, "造成246点"},
        {"FireBall", ">自身法伤 * 1.5<", Learn::Damage, ">119<"},
        {"GreaterHeal", "<color=#26ED12>自身治疗 * 2<", Learn::Heal, ">81<"},
        {"GroupHeal", ">自身治疗 * 0.8<", Learn::Heal, ">32<"},
        {"MagicTeleportation", "回复20点", Learn::ManaGet, "回复26点"},
        {"Defend", "最大生命的10%", Learn::Heal, "最大生命的13%"},
        {"HealTotem", "存在5回合", Learn::Extra3, "存在6回合"},
    };
    const CharacterPtr owner = AddHero({});
    for (const auto& c : cases) {
        using ::testing::HasSubstr;
        const auto ofUnit = SkillOfUnit(*owner, c.skill, {c.learned});
        EXPECT_THAT(CreateByClassName(StoredName(c.skill))->GetSkillDescription(),
                    HasSubstr(std::string(c.formula)));
        EXPECT_THAT(ofUnit->GetSkillDescription(), HasSubstr(std::string(c.figure)));
        // The copy for the role has to keep both the owner's figures and the enhancement, not fall
        // back to the formula.
        EXPECT_THAT(ofUnit->CopyActiveSkillForRoleFromRole(*owner->role)->GetSkillDescription(),
                    HasSubstr(std::string(c.figure)));
    }
}

TEST(SkillEnhancements, AreStoredAsPositionsAndSharedWithBattleCopies) {
    const Role role;
    const auto ofHero = CreateByClassName("DeadStrike");
    const auto ofRole = ofHero->CopyActiveSkillForRoleFromFigure(role);
    const auto ofUnit = ofRole->CopyActiveSkillForCharacterFromRole(1);
    // Learning happens after the unit's copy was made, and the unit still sees it, because that
    // copy shares the list with the role's skill. The skill it all came from stays untouched. Four
    // requests of three different types leave two positions, so the repeat is not stored twice and
    // one type is not taken.
    for (const Learn type : {Learn::Consume, Learn::Damage, Learn::Damage, Learn::Extra})
        ofRole->AddSkillEnhancement(type);

    EXPECT_THAT(ofUnit->GetLearnedSkillEnhancementIndexes(), ElementsAre(0, 1));
    EXPECT_THAT(ofHero->GetLearnedSkillEnhancementIndexes(), IsEmpty());
    EXPECT_TRUE(ofHero->IsGameSkill());
    EXPECT_FALSE(ofRole->IsGameSkill() || ofUnit->IsGameSkill());

    const auto restored = ofHero->CopyActiveSkillForRoleFromFigure(role);
    // Positions outside the skill's list of allowed enhancements, here -1 and 4, are dropped on
    // loading, and the valid one is kept.
    restored->LoadLearnedSkillEnhancementIndexs({-1, 3, 4});
    EXPECT_THAT(restored->GetLearnedSkillEnhancementIndexes(), ElementsAre(3));
}

TEST(SkillEnhancements, UseTheSkillsOwnWordsBeforeTheCommonOnes) {
    using ActiveSkillEnhancementDescription::GetDesc;
    const auto skill = CreateByClassName("WrathStrike");
    EXPECT_EQ(GetDesc(Learn::Damage, *skill), "增加30%愤怒打击造成的伤害");
    EXPECT_EQ(GetDesc(Learn::Extra, *skill), "愤怒打击额外造成1倍仇恨");
    // A type with neither its own nor common words gives an empty text, which the catalogue test
    // would reject for an allowed enhancement.
    EXPECT_EQ(GetDesc(Learn::Extra2, *skill), "");
}

}  // namespace
}  // namespace quorvane
