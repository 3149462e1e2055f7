/*
 * Builds a single enemy from a constant table that has one row per kind. `Create` finds the row,
 * turns its numbers into a property set, derives the energy type from the profession, and then
 * calls the row's factories for skills, passives and AI. Because the table keeps function pointers
 * and not objects, it can be constexpr while each enemy still gets lists and a policy made for it.
 * The result is not ready to fight: its properties are still the table's proportions until
 * `EnemyGroup::FitPower` scales them by the weight that the row supplies.
 */
#include "enemies/roster/enemy_creater.h"

#include <algorithm>
#include <string_view>

#include "enemies/ai/basic_policies.h"
#include "enemies/ai/elite_policies.h"
#include "foundation/catalogues.h"
#include "gamedata/role.h"
#include "skills/active/archer_skills.h"
#include "skills/active/boss_skills.h"
#include "skills/active/enemy_area_skills.h"
#include "skills/active/enemy_strike_skills.h"
#include "skills/active/enemy_summon_skills.h"
#include "skills/active/mage_skills.h"
#include "skills/active/poison_skills.h"
#include "skills/active/priest_skills.h"
#include "skills/active/tank_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane {
namespace {

using enum Profession;
using enum MainProperty;

// The return type is the base pointer whatever the policy, so each instantiation has the same
// signature and its address fits the `ai` field of a row. A policy must derive from `EnemyAI` and
// be constructible without arguments; otherwise the row that names it fails to compile.
template <class Policy>
std::shared_ptr<EnemyAI> MakeAI() {
    // Called once per enemy, so the four archers of one encounter get four policies and cannot
    // disturb each other's state.
    return std::make_shared<Policy>();
}

// One row of the table. Rows use designated initialisers, which must follow the order of
// declaration, so moving a field here means moving it in the rows too. A field left out takes its
// default or, where none is given, zero or null; for the latter the compiler need not stop the
// build.
struct RosterEntry {
    /// The two resistances are live values. The others are proportions, which the power fit scales.
    struct BaseValues {
        // Set in the rows whose main property is STR and left at 0 in the others.
        float str = 0;
        // Besides the MAG rows, the healer sets this, and so do two STR rows, FlameWarrier and
        // Xiaohan, which both carry `SearingAura`.
        float mag = 0;
        // Nonzero only for RobberHealer and ShiningKnight, the two rows that have `Heal` and the
        // `BasicHealer` policy.
        float hel = 0;
        float spd = 0;
        // This and `mgr` are set independently of each other: ArcaneWarper has 30 here and 0
        // there, HarbingerOfCalamity the reverse. As they are not scaled, a change here shows in
        // the fight at its face value, whatever the journey's progress.
        float def = 0;
        float mgr = 0;
        // A proportion like the properties above it, so 120 against 1200 describes the build of
        // the enemy and not the hit points it enters the fight with.
        float maxHp = 0;
    };

    // The key for `Create`, which compares it row by row. The order of the table therefore does
    // not matter, but the key must be unique: a second row of the same kind would never be
    // reached.
    EnemyKind kind;
    // The unit's own name, kept apart from the encounter's. The fight named 强盗指挥官 has a member
    // named 强盗统领, so changing one text leaves the other as it is.
    std::string_view name;
    // Also settles the energy type: Tank and Warrier use anger, the rest mana. ArcherCommander is
    // entered as a Tank and so uses anger, unlike the archers it leads.
    Profession profession;
    // Independent of the profession: both robber priests are of profession Priest, yet one has HEL
    // here and the other MAG. It plays no part in choosing the energy type, as the archers show
    // with STR and mana.
    MainProperty mainProperty;
    BaseValues base;
    // Runs from 1 to 5 in this table. There is no default, so a row that omits it would silently
    // hand 0 to the property set.
    float skillScore;  ///< Stronger skills score higher, which leaves less power for the properties.
    // Must be above 0, because a lone member of weight 0 would make the pair sum that the power is
    // divided by 0. In the fight of ShiningKnight (30) and EerieMage (20) the sum is 900 + 600 +
    // 400 = 1900, so the knight gets about 47% of the group's power and the mage about 21%.
    float weight;      ///< Its share of an encounter's power goes by the square of this.
    // Unlike the base values, it reaches the property set by a separate assignment in
    // `PropertyOf`, not through the constructor.
    float range = 1;
    // Takes the owner because skills are made for a particular unit, which does not exist yet when
    // the table is compiled. A row must set it: `Create` calls it without a null check.
    ActiveSkillList (*skills)(SkillOwner owner);
    // The default is the instantiation with no passives, not null, so `Create` can call it for
    // each row and a row without passives simply leaves the field out.
    PassiveSkillList (*passives)() = MakePassives<>;
    // Like `skills`, it has no default and is called unchecked, so each row needs one.
    std::shared_ptr<EnemyAI> (*ai)();
    // Kinds may share their looks: RobberPriest, ArcanistMage and ArcanistMaster all use the same
    // portrait and sprites. Don't tell kinds apart by them.
    Sprite portrait;
    SpriteList sprites;
};

// clang-format off
constexpr RosterEntry kRoster[] = {
    {.kind = EnemyKind::RobberWarrier, .name = "强盗战士", .profession = Tank, .mainProperty = STR,
     .base = {.str = 21, .spd = 17, .def = 5, .mgr = 5, .maxHp = 150}, .skillScore = 1, .weight = 12,
     .skills = MakeSkills<NormalAttack>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::StandardTankPortrait, .sprites = SkinsManager::SkinsStandardTank},

    {.kind = EnemyKind::RobberArcher, .name = "强盗弓箭手", .profession = Archer, .mainProperty = STR,
     .base = {.str = 19, .spd = 21, .maxHp = 120}, .skillScore = 1, .weight = 10, .range = 3,
     .skills = MakeSkills<Shoot>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::StandardArcherPortrait, .sprites = SkinsManager::SkinsStandardArcher},

    {.kind = EnemyKind::RobberHealer, .name = "强盗医师", .profession = Priest, .mainProperty = HEL,
     .base = {.mag = 15, .hel = 22, .spd = 16, .maxHp = 120}, .skillScore = 1, .weight = 10, .range = 3,
     .skills = MakeSkills<Orbz, Heal>, .ai = MakeAI<BasicHealer>,
     .portrait = SkinsManager::StandarPriestPortrait, .sprites = SkinsManager::SkinsStandarPriest},

    {.kind = EnemyKind::RobberMage, .name = "强盗法师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 21, .spd = 19, .maxHp = 120}, .skillScore = 1, .weight = 10, .range = 3,
     .skills = MakeSkills<Orbz>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::StandardMagePortrait, .sprites = SkinsManager::SkinsStandardMage},

    {.kind = EnemyKind::RobberPriest, .name = "强盗祭祀", .profession = Priest, .mainProperty = MAG,
     .base = {.mag = 17, .spd = 30, .maxHp = 120}, .skillScore = 1, .weight = 10, .range = 3,
     .skills = MakeSkills<Orbz, UnrivaledPower>, .ai = MakeAI<OneSkillWithCondition>,
     .portrait = SkinsManager::ArcanistMasterPortrait, .sprites = SkinsManager::SkinsArcanistMaster},

    {.kind = EnemyKind::MindWarrier, .name = "心灵战士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 22, .spd = 21, .def = 10, .mgr = 10, .maxHp = 150}, .skillScore = 1.2f, .weight = 15,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<MindfulSoothing>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::MindWarrierPortrait, .sprites = SkinsManager::SkinsMindWarrier},

    {.kind = EnemyKind::ToxicWarrier, .name = "剧毒战士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 20, .spd = 25, .def = 10, .mgr = 10, .maxHp = 150}, .skillScore = 1.3f, .weight = 15,
     .skills = MakeSkills<ToxicAttack>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::ToxicWarrierPortrait, .sprites = SkinsManager::SkinsToxicWarrier},

    {.kind = EnemyKind::SoulOfRevenge, .name = "复仇之魂", .profession = Archer, .mainProperty = STR,
     .base = {.str = 21, .spd = 20, .maxHp = 120}, .skillScore = 1.2f, .weight = 12, .range = 3,
     .skills = MakeSkills<Shoot>, .passives = MakePassives<Revenge>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::SoulOfRevengePortrait, .sprites = SkinsManager::SkinsSoulOfRevenge},

    {.kind = EnemyKind::ToxicMage, .name = "剧毒法师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 10, .spd = 30, .maxHp = 120}, .skillScore = 5, .weight = 12, .range = 3,
     .skills = MakeSkills<Orbz, GroupInfection>, .ai = MakeAI<SkillNeedNotChooseAim>,
     .portrait = SkinsManager::ToxicMagePortrait, .sprites = SkinsManager::SkinsToxicMage},

    {.kind = EnemyKind::PainWarlock, .name = "痛苦术士", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 30, .spd = 10, .maxHp = 120}, .skillScore = 3, .weight = 12, .range = 3,
     .skills = MakeSkills<Orbz, CurseOfPain>, .ai = MakeAI<OneSkillWithCondition>,
     .portrait = SkinsManager::PainWarlockPortrait, .sprites = SkinsManager::SkinsPainWarlock},

    {.kind = EnemyKind::AngrySoldier, .name = "暴怒战士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 25, .spd = 15, .def = 10, .mgr = 10, .maxHp = 150},
     .skillScore = 2, .weight = 20, .range = 3,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<RagePower>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::AngrySoldierPortrait, .sprites = SkinsManager::SkinsAngrySoldier},

    {.kind = EnemyKind::RevengeShooter, .name = "复仇射手", .profession = Archer, .mainProperty = STR,
     .base = {.str = 20, .spd = 20, .maxHp = 120}, .skillScore = 1.5f, .weight = 15, .range = 3,
     .skills = MakeSkills<Shoot>, .passives = MakePassives<UnitedAgainstCommonEnemy>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::RevengeShooterPortrait, .sprites = SkinsManager::SkinsRevengeShooter},

    {.kind = EnemyKind::ArcanistMage, .name = "奥能法师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 15, .spd = 15, .maxHp = 120}, .skillScore = 5, .weight = 15, .range = 3,
     .skills = MakeSkills<Orbz, MagicBlast>, .ai = MakeAI<SkillNeedNotChooseAim>,
     .portrait = SkinsManager::ArcanistMasterPortrait, .sprites = SkinsManager::SkinsArcanistMaster},

    {.kind = EnemyKind::SoulscatterMage, .name = "魂殒法师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 15, .spd = 15, .maxHp = 120}, .skillScore = 3, .weight = 15, .range = 3,
     .skills = MakeSkills<Orbz>, .passives = MakePassives<SelfExplosion>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::SoulscatterMagePortrait, .sprites = SkinsManager::SkinsSoulscatterMage},

    {.kind = EnemyKind::EvilSummoner, .name = "邪恶召唤师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 30, .spd = 10, .maxHp = 120}, .skillScore = 2.2f, .weight = 15, .range = 3,
     .skills = MakeSkills<SummonGhoul, Orbz>, .ai = MakeAI<BasicSummoner>,
     .portrait = SkinsManager::EvilSummonerPortrait, .sprites = SkinsManager::SkinsEvilSummoner},

    {.kind = EnemyKind::AngryWarrior, .name = "暴怒勇士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 25, .spd = 20, .def = 10, .mgr = 10, .maxHp = 150},
     .skillScore = 1.2f, .weight = 20, .range = 3,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<Bloodrage>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::AngryWarriorPortrait, .sprites = SkinsManager::SkinsAngryWarrior},

    {.kind = EnemyKind::ThornWarrior, .name = "荆棘勇士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 30, .spd = 15, .def = 5, .mgr = 5, .maxHp = 150},
     .skillScore = 1.5f, .weight = 18, .range = 3,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<ThornArmor2>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::ThornWarriorPortrait, .sprites = SkinsManager::SkinsThornWarrior},

    {.kind = EnemyKind::ArcherCommander, .name = "弓箭手指挥官", .profession = Tank, .mainProperty = STR,
     .base = {.str = 20, .spd = 40, .def = 15, .maxHp = 184}, .skillScore = 1.9f, .weight = 25,
     .skills = MakeSkills<NormalAttack, Salvo>, .ai = MakeAI<OneSkillWithCondition>,
     .portrait = SkinsManager::ArcherCommanderPortrait, .sprites = SkinsManager::SkinsArcherCommander},

    {.kind = EnemyKind::ShiningKnight, .name = "光辉骑士", .profession = Tank, .mainProperty = STR,
     .base = {.str = 40, .hel = 30, .spd = 25, .def = 15, .mgr = 15, .maxHp = 300},
     .skillScore = 1.5f, .weight = 30,
     .skills = MakeSkills<NormalAttack, Heal>, .passives = MakePassives<ProtectHalo>,
     .ai = MakeAI<BasicHealer>,
     .portrait = SkinsManager::ShiningKnightPortrait, .sprites = SkinsManager::SkinsShiningKnight},

    {.kind = EnemyKind::BloodrageBerserker, .name = "血怒狂战", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 30, .spd = 28, .def = 10, .mgr = 10, .maxHp = 194}, .skillScore = 1.3f, .weight = 25,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<AdvanceAndRetreatFreely>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::BloodrageBerserkerPortrait, .sprites = SkinsManager::SkinsBloodrageBerserker},

    {.kind = EnemyKind::SymbioticMessenger, .name = "共生使者", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 30, .spd = 30, .maxHp = 200}, .skillScore = 2, .weight = 20, .range = 3,
     .skills = MakeSkills<Orbz, Symbiosis>, .ai = MakeAI<BasicSummoner>,
     .portrait = SkinsManager::SymbioticMessengerPortrait, .sprites = SkinsManager::SkinsSymbioticMessenger},

    {.kind = EnemyKind::HarbingerOfCalamity, .name = "灾厄使者", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 40, .spd = 40, .mgr = 30, .maxHp = 229}, .skillScore = 1.5f, .weight = 40, .range = 3,
     .skills = MakeSkills<TouchOfCalamity>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::HarbingerOfCalamityPortrait, .sprites = SkinsManager::SkinsHarbingerOfCalamity},

    {.kind = EnemyKind::ArcaneWarper, .name = "奥术扭曲者", .profession = Tank, .mainProperty = STR,
     .base = {.str = 38, .spd = 28, .def = 30, .maxHp = 281}, .skillScore = 1.5f, .weight = 40,
     .skills = MakeSkills<ArcaneDistortion>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::ArcaneWarperPortrait, .sprites = SkinsManager::SkinsArcaneWarper},

    {.kind = EnemyKind::EerieMage, .name = "幽影法师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 20, .spd = 25, .maxHp = 200}, .skillScore = 5, .weight = 20, .range = 3,
     .skills = MakeSkills<Orbz, AcidRain>, .ai = MakeAI<SkillNeedNotChooseAim>,
     .portrait = SkinsManager::EerieMagePortrait, .sprites = SkinsManager::SkinsEerieMage},

    {.kind = EnemyKind::RobberBerserker, .name = "强盗狂战士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 48, .spd = 50, .def = 30, .mgr = 10, .maxHp = 350}, .skillScore = 1.4f, .weight = 70,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<Fury>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::RobberBerserkerPortrait, .sprites = SkinsManager::SkinsRobberBerserker},

    {.kind = EnemyKind::RobberCommander, .name = "强盗统领", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 52, .spd = 50, .def = 30, .mgr = 10, .maxHp = 400}, .skillScore = 1.3f, .weight = 70,
     .skills = MakeSkills<FullForceStrike>, .passives = MakePassives<Irritability>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::RobberCommanderPortrait, .sprites = SkinsManager::SkinsRobberCommander},

    {.kind = EnemyKind::SpiritWarrier, .name = "幽魂战士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 30, .spd = 50, .def = 30, .mgr = 30, .maxHp = 180}, .skillScore = 4, .weight = 80,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<SpiritStrikeback>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::SpiritWarrierPortrait, .sprites = SkinsManager::SkinsSpiritWarrier},

    {.kind = EnemyKind::WushuangBladeMaster, .name = "无双剑圣", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 45, .spd = 60, .def = 10, .mgr = 10, .maxHp = 479}, .skillScore = 1.6f, .weight = 60,
     .skills = MakeSkills<ThreeSectionSlash>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::WushuangBladeMasterPortrait, .sprites = SkinsManager::SkinsWushuangBladeMaster},

    {.kind = EnemyKind::SoulRipper, .name = "裂魂者", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 40, .spd = 35, .def = 10, .mgr = 10, .maxHp = 220}, .skillScore = 2, .weight = 25,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<Division>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::SoulRipperPortrait, .sprites = SkinsManager::SkinsSoulRipper},

    {.kind = EnemyKind::EerieEnvoy, .name = "幽影魔使", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 40, .spd = 50, .def = 20, .mgr = 20, .maxHp = 350},
     .skillScore = 3, .weight = 70, .range = 3,
     .skills = MakeSkills<Orbz>, .passives = MakePassives<DamageEcho>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::EerieEnvoyPortrait, .sprites = SkinsManager::SkinsEerieEnvoy},

    {.kind = EnemyKind::RevengeWarrior, .name = "复仇勇士", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 42, .spd = 45, .def = 20, .mgr = 20, .maxHp = 350}, .skillScore = 1.5f, .weight = 70,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<RetaliationStrike>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::RevengeWarriorPortrait, .sprites = SkinsManager::SkinsRevengeWarrior},

    {.kind = EnemyKind::FuriousVardek, .name = "愤怒的瓦德", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 60, .spd = 65, .def = 20, .mgr = 20, .maxHp = 532}, .skillScore = 1.8f, .weight = 80,
     .skills = MakeSkills<UpgradeStrike>, .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::FuriousVardekPortrait, .sprites = SkinsManager::SkinsFuriousVardek},

    {.kind = EnemyKind::ShadowBlade, .name = "暗影之刃", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 47, .spd = 60, .def = 20, .mgr = 20, .maxHp = 400}, .skillScore = 1.6f, .weight = 80,
     .skills = MakeSkills<NormalAttack, ShadowRaid>, .ai = MakeAI<ShadowBladeAI>,
     .portrait = SkinsManager::ShadowBladePortrait, .sprites = SkinsManager::SkinsShadowBlade},

    {.kind = EnemyKind::FlameWarrier, .name = "烈焰战士", .profession = Tank, .mainProperty = STR,
     .base = {.str = 50, .mag = 10, .spd = 40, .def = 20, .mgr = 20, .maxHp = 350},
     .skillScore = 2.5f, .weight = 80,
     .skills = MakeSkills<NormalAttack>, .passives = MakePassives<SearingAura>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::FlameWarrierPortrait, .sprites = SkinsManager::SkinsFlameWarrier},

    {.kind = EnemyKind::RobberInstructor, .name = "强盗教官", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 30, .spd = 40, .def = 20, .mgr = 20, .maxHp = 200}, .skillScore = 3.5f, .weight = 80,
     .skills = MakeSkills<NormalAttack, Whirlwind>, .ai = MakeAI<SkillNeedNotChooseAim>,
     .portrait = SkinsManager::RobberInstructorPortrait, .sprites = SkinsManager::SkinsRobberInstructor},

    {.kind = EnemyKind::ArcanistMaster, .name = "大奥术师", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 100, .spd = 30, .mgr = 30, .maxHp = 682}, .skillScore = 1, .weight = 80, .range = 3,
     .skills = MakeSkills<BigMagicBall, ArcaneCollision>, .ai = MakeAI<ArcanistMasterAI>,
     .portrait = SkinsManager::ArcanistMasterPortrait, .sprites = SkinsManager::SkinsArcanistMaster},

    {.kind = EnemyKind::ShadowBraveWarrior, .name = "影武士", .profession = Tank, .mainProperty = STR,
     .base = {.str = 35, .spd = 60, .def = 20, .mgr = 20, .maxHp = 400}, .skillScore = 2.5f, .weight = 70,
     .skills = MakeSkills<NormalAttack, Clone>, .ai = MakeAI<BasicSummoner>,
     .portrait = SkinsManager::ShadowBraveWarriorPortrait, .sprites = SkinsManager::SkinsShadowBraveWarrior},

    {.kind = EnemyKind::SoulCollector, .name = "精魂收集者", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 50, .spd = 50, .def = 20, .mgr = 20, .maxHp = 400},
     .skillScore = 2.5f, .weight = 80, .range = 3,
     .skills = MakeSkills<Orbz>, .passives = MakePassives<EnergyAbsorption>,
     .ai = MakeAI<OnlyOneNormalSkillEnemy>,
     .portrait = SkinsManager::SoulCollectorPortrait, .sprites = SkinsManager::SkinsSoulCollector},

    {.kind = EnemyKind::Liyan, .name = "厉魇", .profession = Mage, .mainProperty = MAG,
     .base = {.mag = 60, .spd = 40, .def = 30, .mgr = 30, .maxHp = 1200},
     .skillScore = 1.9f, .weight = 100, .range = 3,
     .skills = MakeSkills<PoisonBall, DoublePoison, SummonPoisonousWarrior, ToxicSummon>,
     .passives = MakePassives<ToxicArmor>, .ai = MakeAI<LiyanAI>,
     .portrait = SkinsManager::LiyanPortrait, .sprites = SkinsManager::SkinsLiyan},

    {.kind = EnemyKind::Baocang, .name = "暴沧", .profession = Tank, .mainProperty = STR,
     .base = {.str = 70, .spd = 35, .def = 30, .mgr = 30, .maxHp = 1200}, .skillScore = 2, .weight = 120,
     .skills = MakeSkills<Sweeping, ShadowSummoning>, .passives = MakePassives<ShadowLord>,
     .ai = MakeAI<SkillNeedNotChooseAim>,
     .portrait = SkinsManager::BaoCangPortrait, .sprites = SkinsManager::SkinsBaoCang},

    {.kind = EnemyKind::Xiaohan, .name = "骁寒", .profession = Warrier, .mainProperty = STR,
     .base = {.str = 35, .mag = 15, .spd = 50, .def = 30, .mgr = 30, .maxHp = 800},
     .skillScore = 4, .weight = 120,
     .skills = MakeSkills<NormalAttack, ShadowSpear, TwoStrikeKill>,
     .passives = MakePassives<SearingAura, DamageGrowing, BefriendingfarAttackingNear>,
     .ai = MakeAI<XiaohanAI>,
     .portrait = SkinsManager::XiaoHanPortrait, .sprites = SkinsManager::SkinsXiaoHan},
};
// clang-format on

RoleProperty PropertyOf(const RosterEntry& entry) {
    // The names bind by position, not by name. Adding a field to `BaseValues` stops this line from
    // compiling, but swapping two of its floats would compile and quietly exchange their values.
    const auto& [str, mag, hel, spd, def, mgr, maxHp] = entry.base;
    // Nine numbers in a row with nothing but their order to tell them apart, so check this call
    // against the constructor when either changes. The weight travels in here, and `EnemyGroup`
    // reads it back from the finished role to work out the shares.
    RoleProperty property(str, mag, hel, spd, def, mgr, maxHp, entry.skillScore, entry.weight);
    property.range = entry.range;
    return property;
}

}  // namespace

// Makes a new enemy on each call and remembers the given cell without checking it, neither its
// bounds nor whether another unit stands there. The order of the steps matters: the role gets its
// profession, status and position before the skills are made from it.
std::shared_ptr<Role> EnemyCreater::Create(EnemyKind kind, int posX, int posY) {
    // The result is dereferenced without comparing it with the end of the table, so a kind must
    // have a row before anything asks for it. Each kind named in the encounter table has one; a
    // new `EnemyKind` needs its row here first.
    const RosterEntry& entry = *std::ranges::find(kRoster, kind, &RosterEntry::kind);
    const bool usesAnger = entry.profession == Tank || entry.profession == Warrier;
    // Worked out once and used twice, so that the status and the `rsp` data cannot disagree about
    // the kind of energy.
    const EnergyType energyType = usesAnger ? EnergyType::Anger : EnergyType::Mana;

    auto role = std::make_shared<Role>();
    role->name = entry.name;
    role->profession = entry.profession;
    // Replaces the whole status, so the position has to be set after it; set earlier, it would be
    // overwritten.
    role->roleStatus = RoleStatus(0, PropertyOf(entry), energyType);
    role->roleStatus.pos = {posX, posY, 0};
    // Braced initialisers run from left to right, and the skill factory gets a role that already
    // has its status and position but not yet its `rsp` or its AI. Skill constructors must not
    // count on those two. The role was put on the heap first, so its address no longer changes
    // once skills have been made for it.
    role->rsp = {.portrait = entry.portrait,
                 .sprites = entry.sprites,
                 .energyType = energyType,
                 .mainProperty = entry.mainProperty,
                 .activeSkillList = entry.skills(*role),
                 .passiveSkillList = entry.passives()};
    // Comes last, so until this line the role has no policy from its row.
    role->enemyAI = entry.ai();
    return role;
}

}  // namespace quorvane
