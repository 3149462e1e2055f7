/*
 * Holds every fight of a journey as one flat table and hands out a view of it. The dispatcher
 * reads it twice: once to give each ID a starting weight within its tier, and later to look a
 * drawn ID up and build the group from that row. A row's tier therefore decides when it can be
 * drawn, and the boss tier also makes the group a boss. Only the row for 厉魇 names a skill factory;
 * the others keep the null default. The table is built on first use and does not change
 * afterwards.
 */
#include "enemies/encounters/encounter_catalogue.h"

#include "skills/active/poison_skills.h"

namespace quorvane {
namespace {

// Adapts the skill's constructor to `EnemyGroup::ExtraSkillFactory`, a plain function pointer, so
// the table can hold it without any captured state. The signature has to match that type exactly,
// return type included, which is why it returns the base `ActiveSkill` pointer. The table stores
// only the address: nothing is made while the rows are built. The call comes through
// `EnemyGroup::GetExtraSkill`, which passes on the ID of the unit that is to own the skill.
std::shared_ptr<ActiveSkill> MakeToxinTransfer(int characterId) {
    // Each call makes a separate skill, so two fights against the same boss do not share one
    // object or whatever state it gathers. The conversion to the base pointer needs the full
    // definition of `ToxinTransfer`, hence the include of the poison skills; a forward declaration
    // would not compile here.
    return std::make_shared<ToxinTransfer>(characterId);
}

}  // namespace

// The array is a function-local static because the span owns nothing: it must outlive the call,
// and the member vectors rule out a constexpr table. Keep IDs unique, since the lookup takes the
// first match, and keep existing numbers, since journey records store them. Each tier from 1 to
// `kBossTier` needs a row, or the dispatcher's `at` throws for it; a new last ID also means
// raising `kEnemyGroupCount`. No two members of a row share a cell. For ID 51 the lookup makes
// five members in row order, marks the group as a boss and passes on `MakeToxinTransfer`.
std::span<const Encounter> AllEncounters() {
    using enum EnemyKind;
    // clang-format off
    static const Encounter encounters[] = {
        {.id = 1, .tier = 1, .name = "强盗弓箭手",
         .members = {{RobberArcher, 0, 6}, {RobberArcher, 1, 6}, {RobberArcher, 3, 6}, {RobberArcher, 4, 6}}},
        {.id = 2, .tier = 1, .name = "强盗法师",
         .members = {{RobberMage, 0, 6}, {RobberMage, 1, 6}, {RobberMage, 3, 6}, {RobberMage, 4, 6}}},
        {.id = 3, .tier = 1, .name = "强盗四人众1",
         .members = {{RobberArcher, 0, 6}, {RobberWarrier, 1, 6}, {RobberPriest, 3, 6},
                     {RobberHealer, 4, 6}}},
        {.id = 4, .tier = 1, .name = "强盗四人众2",
         .members = {{RobberMage, 0, 6}, {RobberWarrier, 1, 6}, {RobberWarrier, 3, 6}, {RobberHealer, 4, 6}}},
        {.id = 5, .tier = 1, .name = "强盗四人众3",
         .members = {{RobberArcher, 2, 6}, {RobberWarrier, 1, 6}, {RobberMage, 0, 6}, {RobberMage, 4, 6}}},
        {.id = 6, .tier = 1, .name = "强盗战士",
         .members = {{RobberWarrier, 0, 6}, {RobberWarrier, 1, 6}, {RobberWarrier, 3, 6},
                     {RobberWarrier, 4, 6}}},

        {.id = 7, .tier = 2, .name = "剧毒战士",
         .members = {{ToxicWarrier, 0, 6}, {ToxicWarrier, 1, 6}, {ToxicWarrier, 3, 6}, {ToxicWarrier, 4, 6}}},
        {.id = 8, .tier = 2, .name = "剧毒法师",
         .members = {{ToxicMage, 0, 6}, {ToxicMage, 1, 6}, {ToxicMage, 3, 6}, {ToxicMage, 4, 6}}},
        {.id = 9, .tier = 2, .name = "强盗团伙",
         .members = {{RobberHealer, 0, 6}, {RobberArcher, 1, 6}, {RobberPriest, 2, 6}, {RobberMage, 3, 6},
                     {RobberHealer, 4, 6}, {RobberWarrier, 1, 5}, {RobberWarrier, 2, 5}}},
        {.id = 10, .tier = 2, .name = "复仇之魂",
         .members = {{SoulOfRevenge, 0, 6}, {SoulOfRevenge, 1, 6}, {SoulOfRevenge, 3, 6},
                     {SoulOfRevenge, 4, 6}}},
        {.id = 11, .tier = 2, .name = "痛苦术士",
         .members = {{PainWarlock, 0, 6}, {PainWarlock, 1, 6}, {PainWarlock, 3, 6}, {PainWarlock, 4, 6}}},
        {.id = 12, .tier = 2, .name = "心灵战士",
         .members = {{MindWarrier, 0, 6}, {MindWarrier, 1, 6}, {MindWarrier, 3, 6}, {MindWarrier, 4, 6}}},

        {.id = 13, .tier = 3, .name = "剧毒五人组",
         .members = {{ToxicWarrier, 1, 5}, {ToxicWarrier, 2, 5}, {ToxicMage, 0, 6}, {ToxicMage, 2, 6},
                     {ToxicMage, 4, 6}}},
        {.id = 14, .tier = 3, .name = "魂殒法师",
         .members = {{SoulscatterMage, 0, 6}, {SoulscatterMage, 1, 6}, {SoulscatterMage, 3, 6},
                     {SoulscatterMage, 4, 6}}},
        {.id = 15, .tier = 3, .name = "复仇射手",
         .members = {{RevengeShooter, 0, 6}, {RevengeShooter, 1, 6}, {RevengeShooter, 3, 6},
                     {RevengeShooter, 4, 6}}},
        {.id = 16, .tier = 3, .name = "法师五人组",
         .members = {{RobberMage, 0, 6}, {ArcanistMage, 1, 6}, {EvilSummoner, 2, 6}, {PainWarlock, 3, 6},
                     {SoulscatterMage, 4, 6}}},
        {.id = 17, .tier = 3, .name = "邪恶召唤师",
         .members = {{EvilSummoner, 0, 6}, {EvilSummoner, 1, 6}, {EvilSummoner, 3, 6}, {EvilSummoner, 4, 6}}},
        {.id = 18, .tier = 3, .name = "奥能法师",
         .members = {{ArcanistMage, 0, 6}, {ArcanistMage, 1, 6}, {ArcanistMage, 3, 6}, {ArcanistMage, 4, 6}}},
        {.id = 19, .tier = 3, .name = "暴怒战士",
         .members = {{AngrySoldier, 0, 6}, {AngrySoldier, 1, 6}, {AngrySoldier, 3, 6}, {AngrySoldier, 4, 6}}},
        {.id = 20, .tier = 3, .name = "暴怒勇士",
         .members = {{AngryWarrior, 0, 6}, {AngryWarrior, 1, 6}, {AngryWarrior, 3, 6}, {AngryWarrior, 4, 6}}},
        {.id = 21, .tier = 3, .name = "荆棘勇士",
         .members = {{ThornWarrior, 0, 6}, {ThornWarrior, 1, 6}, {ThornWarrior, 3, 6}, {ThornWarrior, 4, 6}}},

        {.id = 22, .tier = 4, .name = "光辉骑士2",
         .members = {{ShiningKnight, 2, 5}, {EvilSummoner, 2, 6}, {RobberArcher, 0, 6},
                     {RobberPriest, 4, 6}}},
        {.id = 23, .tier = 4, .name = "光辉骑士1",
         .members = {{ShiningKnight, 2, 5}, {ArcanistMage, 2, 6}, {RobberArcher, 1, 6}, {RobberMage, 3, 6}}},
        {.id = 24, .tier = 4, .name = "血怒狂战",
         .members = {{BloodrageBerserker, 1, 6}, {BloodrageBerserker, 3, 6}}},
        {.id = 25, .tier = 4, .name = "弓箭手指挥官1",
         .members = {{RobberArcher, 0, 6}, {RobberArcher, 1, 6}, {RobberArcher, 2, 6}, {RobberArcher, 3, 6},
                     {RobberArcher, 4, 6}, {ArcherCommander, 2, 5}}},
        {.id = 26, .tier = 4, .name = "弓箭手指挥官2",
         .members = {{SoulOfRevenge, 0, 6}, {SoulOfRevenge, 1, 6}, {SoulOfRevenge, 3, 6},
                     {SoulOfRevenge, 4, 6}, {ArcherCommander, 2, 5}}},
        {.id = 27, .tier = 4, .name = "弓箭手指挥官3",
         .members = {{RevengeShooter, 0, 6}, {RevengeShooter, 2, 6}, {RevengeShooter, 4, 6},
                     {ArcherCommander, 2, 5}}},
        {.id = 28, .tier = 4, .name = "AOE法师",
         .members = {{ArcanistMage, 0, 6}, {EerieMage, 2, 6}, {ToxicMage, 4, 6}}},
        {.id = 29, .tier = 4, .name = "幽影法师",
         .members = {{EerieMage, 1, 6}, {EerieMage, 3, 6}}},
        {.id = 30, .tier = 4, .name = "光辉骑士3",
         .members = {{ShiningKnight, 1, 6}, {EerieMage, 3, 6}}},
        {.id = 31, .tier = 4, .name = "裂魂者",
         .members = {{SoulRipper, 1, 6}, {SoulRipper, 3, 6}}},

        {.id = 32, .tier = 5, .name = "无双剑圣", .members = {{WushuangBladeMaster, 2, 6}}},
        {.id = 33, .tier = 5, .name = "幽魂战士", .members = {{SpiritWarrier, 2, 6}}},
        {.id = 34, .tier = 5, .name = "光辉指挥官",
         .members = {{ShiningKnight, 1, 5}, {ArcherCommander, 3, 5}, {RobberArcher, 0, 6},
                     {RobberArcher, 2, 6}, {RobberArcher, 4, 6}}},
        {.id = 35, .tier = 5, .name = "强盗指挥官", .members = {{RobberCommander, 2, 6}}},
        {.id = 36, .tier = 5, .name = "强盗狂战士", .members = {{RobberBerserker, 2, 6}}},
        {.id = 37, .tier = 5, .name = "血怒狂战3人组",
         .members = {{BloodrageBerserker, 0, 6}, {BloodrageBerserker, 2, 6}, {BloodrageBerserker, 4, 6}}},
        {.id = 38, .tier = 5, .name = "幽影魔使", .members = {{EerieEnvoy, 2, 6}}},
        {.id = 39, .tier = 5, .name = "复仇勇士", .members = {{RevengeWarrior, 2, 6}}},
        {.id = 40, .tier = 5, .name = "影武士", .members = {{ShadowBraveWarrior, 2, 6}}},
        {.id = 41, .tier = 5, .name = "共生使者",
         .members = {{SymbioticMessenger, 0, 6}, {SymbioticMessenger, 2, 6}, {SymbioticMessenger, 4, 6}}},
        {.id = 42, .tier = 5, .name = "裂魂者3人组",
         .members = {{SoulRipper, 0, 6}, {SoulRipper, 2, 6}, {SoulRipper, 4, 6}}},
        {.id = 43, .tier = 5, .name = "幽影法师3人组",
         .members = {{EerieMage, 0, 6}, {EerieMage, 2, 6}, {EerieMage, 4, 6}}},

        {.id = 44, .tier = 6, .name = "暗影之刃", .members = {{ShadowBlade, 2, 6}}},
        {.id = 45, .tier = 6, .name = "强盗教官", .members = {{RobberInstructor, 2, 6}}},
        {.id = 46, .tier = 6, .name = "愤怒的瓦德", .members = {{FuriousVardek, 2, 6}}},
        {.id = 47, .tier = 6, .name = "烈焰战士", .members = {{FlameWarrier, 2, 6}}},
        {.id = 48, .tier = 6, .name = "灾厄二人组",
         .members = {{HarbingerOfCalamity, 1, 6}, {ArcaneWarper, 3, 6}}},
        {.id = 49, .tier = 6, .name = "大奥术师", .members = {{ArcanistMaster, 2, 6}}},
        {.id = 50, .tier = 6, .name = "精魂收集者", .members = {{SoulCollector, 2, 6}}},

        {.id = 51, .tier = kBossTier, .name = "厉魇",
         .members = {{Liyan, 2, 6}, {ToxicMage, 0, 6}, {ToxicMage, 4, 6}, {ToxicWarrier, 0, 5},
                     {ToxicWarrier, 3, 5}}, .extraSkill = MakeToxinTransfer},
        {.id = 52, .tier = kBossTier, .name = "暴沧", .members = {{Baocang, 2, 6}}},
        {.id = 53, .tier = kBossTier, .name = "骁寒", .members = {{Xiaohan, 2, 6}}},
    };
    // clang-format on
    return encounters;
}

}  // namespace quorvane
