/// The enumerations that all of the game shares. Records store some by name or value: keep both.
#pragma once

#include <string_view>

namespace quorvane {
// Inline, so that both `quorvane::Direction` and `quorvane::Enums::Direction` name the same type,
// and code inside quorvane needs no prefix.
inline namespace Enums {

enum class Direction { Down, Left, Right, Up };
enum class EnergyType { Mana, Anger };
enum class AnimationStatus { Idle, Attacking, BeHitting, Defending, Running, Death };
enum class MainProperty { STR, MAG, HEL };
enum class DamageType { Physics, Magic, True };
// Values follow the order, from Damage at 0 to Extra4 at 23. An entry put in the middle shifts all
// that come after it, and with them what a stored number means, so add new ones at the end.
enum class SkillEnhancementType {
    Damage,
    Execute,
    Verdict,
    LongShoot,
    BackStab,
    FullOfEnergy,
    Heal,
    Shield,
    Blessing,
    Consume,
    ManaGet,
    ManaGetAfterCast,
    ManaGetAfterHit,
    AngerGetAfterCast,
    AngerGetAfterHit,
    Delay,
    Buff,
    CD,
    AddDelay,
    ReduceThreat,
    Extra,
    Extra2,
    Extra3,
    Extra4
};
enum class Profession { Tank, Warrier, Archer, Mage, Priest, Other };
enum class MusicType { Stop, GrassLandRan, Camp };
enum class AimType {
    Enemy,
    EnemyAll,
    Friendly,
    FriendlyAll,
    Partner,
    PartnerMana,
    Position,
    OpenSpace,
    Self,
    SpecificObjectives
};
enum class CharacterControllerStatus { Prepare, Lock, InitChoose, ReadyToMove, ChoosingSkill, ChoosingAim };
enum class DrawColorType { Move, Skill, Origin, Drag, Enemy, Select };
// None comes last here but first in SkillResultAnimationType. A zero-initialised value therefore
// means Status in this type and None in that one, so set this one explicitly.
enum class SkillResultStatusChangeType { Status, Buff, None };
enum class SkillResultAnimationType { None, BeHitted, Defend };
enum class PositionRelation { Front, Back, Side, Other };
enum class CustomAnimationType { Pos, Anchor, SizeDelta, Fade, FadeTxt };
enum class ForceCritical { Sure, Normal, Never };
enum class ReturnUpperType { JourneyMap, Camp };
// These names begin in lower case, unlike those of the other enumerations. Changing that for style
// would break any record that stores them by name.
enum class FigureLevelUpType {
    str,
    mag,
    hel,
    spd,
    def,
    mgr,
    dod,
    cri,
    cdb,
    maxHP,
    maxRuneCount,
    main,
    twoRes,
    upperDam,
    lowerDam,
    initGold,
    goldGet,
    openBoxPeriod,
    maxBoxTimes
};
// Counts from 1, so Deadly is 5. Zero names no level, and a zero-initialised MapSafety is none of
// the five.
enum class MapSafety { Safe = 1, Risky, Perilous, Lethal, Deadly };
enum class MapGridType {
    NormalMonster,
    EliteMonster,
    BossMonster,
    Rebirth,
    RuneShop,
    Trainer,
    BranchRoad,
    Tavern,
    Blank,
    Town,
    JourneyEvent
};
enum class TrainType { PassiveSkill, SkillEnhancement, Property };
enum class NewJourneyType { NewJourney, PageChange, LoadMap };
enum class RuneShowType { Sell, Buy, Merge, Select, Update, MergeResult };
enum class RunePriceType { Sell, Buy, Merge, Update };
enum class JourneyEventType { Skill, Exp, Gold, Piece, Diamond, Recover, Rune, Main, Spd, Def, Mgr, MaxHP };

// The views point to string literals, so they stay valid for the whole run. Other gives an empty
// text through the default branch, and so would a new profession without a case of its own, with
// no compile error to tell of it.
constexpr std::string_view GetProfessionStr(Profession profession) {
    switch (profession) {
        case Profession::Tank: return "坦克";
        case Profession::Warrier: return "战士";
        case Profession::Archer: return "射手";
        case Profession::Mage: return "法师";
        case Profession::Priest: return "牧师";
        default: return "";
    }
}

}  // namespace Enums
}  // namespace quorvane
