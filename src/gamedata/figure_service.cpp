/*
 * Builds heroes from a fixed table and raises their level in exchange for pieces.
 * `CreateFigureByName` finds a row, adds its numbers to the default properties, has the row's
 * functions make the skills and attaches the rewards for the profession. `FigureLevelUp` changes
 * only the level and the pieces: rewards are never written into `figureProperty`, but added from
 * the list when `Figure` computes its final values. Writing them into the base as well would count
 * them twice.
 */
#include "gamedata/figure_service.h"

#include <algorithm>
#include <iterator>

#include "foundation/catalogues.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/records/storage.h"
#include "skills/active/archer_skills.h"
#include "skills/active/mage_skills.h"
#include "skills/active/priest_skills.h"
#include "skills/active/puppet_skills.h"
#include "skills/active/tank_skills.h"
#include "skills/active/totem_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane::FigureService {
namespace {

using Kind = FigureLevelUpType;

// The scale that `GetLevelUpPieces` hands to `GetLevelUpPrice`.
constexpr int kPieceScale = 20;

// One row of the table. The rows are compile-time constants, so they hold functions that make the
// skills instead of the skills themselves. They are filled by position, so a new field in the
// middle shifts every row.
struct Hero {
    // The lookup key. It must stay unique, because the search stops at the first match.
    std::string_view name;
    Sprite portrait;
    SpriteList sprites;
    Profession profession;
    EnergyType energyType;
    // Decides which property the `main` rewards raise in `Figure::GetFinalProperties`.
    MainProperty mainProperty;
    Properties<int> base;  ///< On top of `kDefaultProperties`.
    // Called anew for each figure that is created, with an empty owner.
    ActiveSkillList (*makeSkills)(SkillOwner);
    PassiveSkillList (*makePassives)();
};

/// The roster, then the five heroes that only a stored account can bring.
// clang-format off
constexpr Hero kHeroes[] = {
    {"铁戟", SkinsManager::TiejiPortrait, SkinsManager::SkinsTieji,
     Profession::Tank, EnergyType::Anger, MainProperty::STR,
     {.str = 34, .spd = 27, .def = 10, .mgr = 10, .maxHP = 190},
     MakeSkills<NormalAttack, Defend, RageRegeneration, WrathStrike>, MakePassives<IronWill>},
    {"磐石", SkinsManager::PanshiPortrait, SkinsManager::SkinsPanshi,
     Profession::Tank, EnergyType::Anger, MainProperty::STR,
     {.str = 40, .spd = 21, .def = 8, .mgr = 8, .maxHP = 180},
     MakeSkills<NormalAttack, Defend, Mockery, FullForceStrike>, MakePassives<IronWill>},
    {"明珏", SkinsManager::MingjuePortrait, SkinsManager::SkinsMingjue,
     Profession::Warrier, EnergyType::Anger, MainProperty::STR,
     {.str = 29, .spd = 37, .def = 10, .mgr = 6, .maxHP = 180},
     MakeSkills<NormalAttack, Defend, LethalPoison, Bash>, MakePassives<BackStab>},
    {"玄霆", SkinsManager::XuantingPortrait, SkinsManager::SkinsXuanting,
     Profession::Warrier, EnergyType::Anger, MainProperty::STR,
     {.str = 30, .spd = 30, .def = 5, .maxHP = 230},
     MakeSkills<NormalAttack, Defend, AngerSlash, BloodStrike>, MakePassives<BackStab>},
    {"松弦", SkinsManager::SongxianPortrait, SkinsManager::SkinsSongxian,
     Profession::Archer, EnergyType::Mana, MainProperty::STR,
     {.str = 31, .spd = 32, .def = 5, .mgr = 5, .maxHP = 180},
     MakeSkills<Shoot, Meditate, DeadStrike, RainOfArrows>, MakePassives<LongShoot>},
    {"素琴", SkinsManager::SuqinPortrait, SkinsManager::SkinsSuqin,
     Profession::Archer, EnergyType::Mana, MainProperty::STR,
     {.str = 40, .spd = 20, .def = 5, .mgr = 5, .maxHP = 180},
     MakeSkills<Shoot, Meditate, SetUpArrow, PrecisionShooting>, MakePassives<LongShoot>},
    {"澄星", SkinsManager::ChengxingPortrait, SkinsManager::SkinsChengxing,
     Profession::Mage, EnergyType::Mana, MainProperty::MAG,
     {.mag = 34, .spd = 27, .mgr = 10, .maxHP = 170},
     MakeSkills<Orbz, Meditate, FireBall, IceArrow>, MakePassives<FullOfEnergy>},
    {"苍槐", SkinsManager::CanghuaiPortrait, SkinsManager::SkinsCanghuai,
     Profession::Mage, EnergyType::Mana, MainProperty::MAG,
     {.mag = 34, .spd = 27, .mgr = 10, .maxHP = 170},
     MakeSkills<Orbz, Meditate, SummonPuppet, EvilRage>, MakePassives<FullOfEnergy>},
    {"砚秋", SkinsManager::YanqiuPortrait, SkinsManager::SkinsYanqiu,
     Profession::Priest, EnergyType::Mana, MainProperty::HEL,
     {.hel = 30, .spd = 35, .mgr = 5, .maxHP = 180},
     MakeSkills<Heal, Meditate, GreaterHeal, UnrivaledPower>, MakePassives<Devout>},
    {"若溪", SkinsManager::RuoxiPortrait, SkinsManager::SkinsRuoxi,
     Profession::Priest, EnergyType::Mana, MainProperty::HEL,
     {.hel = 35, .spd = 25, .mgr = 5, .maxHP = 180},
     MakeSkills<Heal, Meditate, MagicTeleportation, Recover>, MakePassives<Devout>},
    {"闻笙", SkinsManager::WenshengPortrait, SkinsManager::SkinsWensheng,
     Profession::Priest, EnergyType::Mana, MainProperty::HEL,
     {.hel = 32, .spd = 30, .mgr = 5, .maxHP = 180},
     MakeSkills<Heal, Meditate, HolyShield, GroupHeal>, MakePassives<Devout>},
    {"岩锋", SkinsManager::YanfengPortrait, SkinsManager::SkinsYanfeng,
     Profession::Tank, EnergyType::Mana, MainProperty::MAG,
     {.mag = 30, .spd = 35, .def = 9, .mgr = 9, .maxHP = 190},
     MakeSkills<Orbz, Meditate, ProtectingBlessing, Dodge>, MakePassives<IronWill>},
    {"鸣镝", SkinsManager::MingdiPortrait, SkinsManager::SkinsMingdi,
     Profession::Archer, EnergyType::Mana, MainProperty::STR,
     {.str = 30, .spd = 34, .def = 5, .mgr = 5, .maxHP = 180},
     MakeSkills<Shoot, Meditate, MarkTarget, ChainShooting>, MakePassives<LongShoot>},
    {"昭衡", SkinsManager::ZhaohengPortrait, SkinsManager::SkinsZhaoheng,
     Profession::Warrier, EnergyType::Anger, MainProperty::STR,
     {.str = 30, .spd = 35, .def = 8, .mgr = 8, .maxHP = 180},
     MakeSkills<NormalAttack, Defend, Fast, BasicReinforcement>, MakePassives<BackStab>},
    {"修远", SkinsManager::XiuyuanPortrait, SkinsManager::SkinsXiuyuan,
     Profession::Priest, EnergyType::Mana, MainProperty::HEL,
     {.hel = 32, .spd = 30, .mgr = 5, .maxHP = 180},
     MakeSkills<Heal, Meditate, HealTotem, EnergyTotem>, MakePassives<Devout>},
    {"赤霄", SkinsManager::ChixiaoPortrait, SkinsManager::SkinsChixiao,
     Profession::Mage, EnergyType::Mana, MainProperty::MAG,
     {.mag = 34, .spd = 27, .mgr = 10, .maxHP = 170},
     MakeSkills<Orbz, Meditate, Burn, Flame>, MakePassives<FullOfEnergy>},
};
// clang-format on

std::vector<LevelUpEntity> CreateLevelUpEntitys(Profession profession) {
    // Chooses the reward of a level that depends on the profession. Tank and Warrier have their
    // own, and every other profession takes the third: at level 9 that is `twoRes` 1, `spd` 2 or
    // `main` 2.
    const auto byProfession = [profession](LevelUpEntity tank, LevelUpEntity warrier, LevelUpEntity others) {
        if (profession == Profession::Tank) return tank;
        return profession == Profession::Warrier ? warrier : others;
    };
    // One entry for each level from 2 to 25, in rising order. The text repeats the amount, so the
    // two must be changed together. Entries with `kShared` are worded for all heroes, the others
    // for this one. A tank's own `main` rewards sum to 2 + 4 + 6 = 12, and a mage adds 2 + 4 + 4
    // from levels 9, 14 and 19 to reach 22. The four rune rewards bring the base of 3 slots to 7
    // from level 20 on.
    return {
        {2, Kind::main, 2, "主属性+2"},
        {3, Kind::maxHP, 10, "生命+10"},
        {4, Kind::spd, 2, "速度+2"},
        {5, Kind::maxRuneCount, 1, "符文数+1"},
        {6, Kind::main, 1, "所有人物主属性+1", kShared},
        {7, Kind::maxHP, 5, "所有人物生命+5", kShared},
        {8, Kind::spd, 1, "所有人物速度+1", kShared},
        byProfession({9, Kind::twoRes, 1, "双抗+1"}, {9, Kind::spd, 2, "速度+2"},
                     {9, Kind::main, 2, "主属性+2"}),
        {10, Kind::maxRuneCount, 1, "符文数+1"},
        {11, Kind::main, 4, "主属性+4"},
        {12, Kind::maxHP, 20, "生命+20"},
        {13, Kind::spd, 4, "速度+4"},
        byProfession({14, Kind::twoRes, 2, "双抗+2"}, {14, Kind::spd, 4, "速度+4"},
                     {14, Kind::main, 4, "主属性+4"}),
        {15, Kind::maxRuneCount, 1, "符文数+1"},
        {16, Kind::main, 2, "所有人物主属性+2", kShared},
        {17, Kind::maxHP, 10, "所有人物生命+10", kShared},
        {18, Kind::spd, 2, "所有人物速度+2", kShared},
        byProfession({19, Kind::twoRes, 2, "双抗+2"}, {19, Kind::spd, 4, "速度+4"},
                     {19, Kind::main, 4, "主属性+4"}),
        {20, Kind::maxRuneCount, 1, "符文数+1"},
        {21, Kind::main, 6, "主属性+6"},
        {22, Kind::maxHP, 30, "生命+30"},
        {23, Kind::spd, 6, "速度+6"},
        {24, Kind::main, 6, "所有人物主属性+6", kShared},
        {25, Kind::maxHP, 30, "所有人物生命+30", kShared},
    };
}

}  // namespace

// Gives null for a name that is not in the table, so callers must check. Level and pieces are
// stored as passed in, which leaves their range to the caller.
std::shared_ptr<Figure> CreateFigureByName(std::string_view name, int level, int piece) {
    const Hero* hero = std::ranges::find(kHeroes, name, &Hero::name);
    if (hero == std::end(kHeroes)) return nullptr;

    // A copy of the defaults, to which the row is added: `.str = 34` means 34 above the default,
    // not 34 in total.
    FigureProperty figureProperty = kDefaultProperties<int>;
    figureProperty += hero->base;
    // The properties stay at their base whatever the level. A hero created at level 4 does not
    // carry the 10 `maxHP` of level 3 in `figureProperty`; `GetFinalProperties` adds them.
    return std::make_shared<Figure>(Figure{
        .name = std::string(name),
        .profession = hero->profession,
        .fsp = {.portrait = hero->portrait,
                .sprites = hero->sprites,
                .energyType = hero->energyType,
                .mainProperty = hero->mainProperty,
                .activeSkillList = hero->makeSkills({}),
                .passiveSkillList = hero->makePassives()},
        .figureProperty = figureProperty,
        .level = level,
        .piece = piece,
        .levelUpEntities = CreateLevelUpEntitys(hero->profession),
    });
}

// Takes the level the hero has now and gives the price of leaving it.
int GetLevelUpPieces(int level) { return GetLevelUpPrice(level, kPieceScale); }

// Buys one level. On failure the figure is unchanged and `errorMsg` tells why; on success
// `errorMsg` is not touched.
bool FigureLevelUp(Figure& figure, std::string& errorMsg) {
    // Asked even at `kMaxLevel`, so `GetLevelUpPrice` has to accept that level.
    const int price = GetLevelUpPieces(figure.level);
    // Having exactly the price is enough and leaves 0 pieces.
    if (figure.level >= kMaxLevel || figure.piece < price) {
        // At the top level this reason wins, even if pieces are short as well.
        errorMsg = figure.level >= kMaxLevel ? "已经满级" : "还需要更多的碎片";
        return false;
    }
    // Uses the price of the old level; asking again after the increase would give that of the next
    // one.
    figure.piece -= price;
    ++figure.level;
    // Follows the increase because the new level may bring a team reward, as level 6 does.
    // `GetFinalProperties` skips those and relies on the account's `bonus` instead.
    GameDataHolder::GetInstance().LoadTeamProperty();
    // Comes last, so that the new level and the pieces paid for it are saved together.
    Storage::SaveGameAsJsonToFile();
    return true;
}

}  // namespace quorvane::FigureService
