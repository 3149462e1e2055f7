/*
 * Draws random rewards, packs them into single integers for the record and words them for the
 * player. A draw either rolls an amount from a fixed range or scales what a battle would pay.
 * Applying the reward is left to the caller.
 */
#include "gamedata/journey_event.h"

#include <fmt/format.h>

#include <iterator>

#include "enemies/encounters/enemy_group.h"
#include "foundation/common_util.h"
#include "foundation/numbers.h"

namespace quorvane {
namespace {

using Kind = JourneyEventType;

// Amounts must stay from 0 to 9999: a larger one would carry into the kind when packed.
constexpr int kKindTimes = 10000;

/// A kind of event and the range, both ends included, of its amount.
struct Gain {
    JourneyEventType kind;
    int least;
    int most;
};

constexpr Gain kPropertyGains[] = {
    {Kind::Main, 6, 15}, {Kind::Spd, 6, 15}, {Kind::Def, 3, 7}, {Kind::Mgr, 3, 7}, {Kind::MaxHP, 30, 90}};

// `GetRandomInt` excludes its upper bound, hence the 1 added to reach `most`.
JourneyEvent Roll(const Gain& gain) {
    return {gain.kind, CommonUtil::GetRandomInt(gain.least, gain.most + 1)};
}

/// Between one and a half and three battles' worth.
JourneyEvent Windfall(JourneyEventType kind, float battleReward) {
    // A battle reward of 40 gives 60 to 120; the fraction is dropped.
    return {kind, Truncate(battleReward * CommonUtil::GetRandomFloat(1.5f, 3.0f))};
}

}  // namespace

JourneyEvent JourneyEvent::GetRandomJourneyEvent(int type) {
    const EnemyGroup battle;
    switch (static_cast<JourneyEventType>(type)) {
        case Kind::Skill: return Roll({Kind::Skill, 1, 3});
        case Kind::Exp: return Windfall(Kind::Exp, static_cast<float>(battle.GetExp()));
        case Kind::Gold: return Windfall(Kind::Gold, battle.GetGold(false));
        case Kind::Piece: return Windfall(Kind::Piece, battle.GetFigurePieces(false));
        case Kind::Diamond: return Windfall(Kind::Diamond, battle.GetDiamond(false));
        // Needs no amount, as recovery is always complete; 0 is a filler that `GetDesc` does not
        // print.
        case Kind::Recover: return {Kind::Recover, 0};
        case Kind::Rune: return Roll({Kind::Rune, 3, 5});
        // One draw type stands for all five property gains. The row picked sets the final kind, so
        // asking for `Main` may return `Spd` with 6 to 15.
        case Kind::Main:
            return Roll(
                kPropertyGains[CommonUtil::GetRandomInt(0, static_cast<int>(std::size(kPropertyGains)))]);
        // Other numbers, the remaining property kinds included, give the default event: `Skill`
        // with amount 0.
        default: return {};
    }
}

int JourneyEvent::ToInt() const { return static_cast<int>(eventType) * kKindTimes + val; }

// Undoes `ToInt`: 60004 splits into kind 6 and amount 4. The kind is not checked against the enum.
JourneyEvent JourneyEvent::IntToJourneyEvent(int value) {
    return {static_cast<JourneyEventType>(value / kKindTimes), value % kKindTimes};
}

std::string JourneyEvent::GetDesc() const {
    switch (eventType) {
        case Kind::Skill: return fmt::format("随机英雄获取{}个技能点", val);
        case Kind::Exp: return fmt::format("队伍获取{}经验", val);
        case Kind::Gold: return fmt::format("队伍获取{}金币", val);
        case Kind::Piece: return fmt::format("随机英雄获取{}碎片", val);
        case Kind::Diamond: return fmt::format("队伍获取{}钻石", val);
        case Kind::Recover: return "恢复全部的生命和魔法";
        case Kind::Rune: return fmt::format("随机获取一个{}级符文", val);
        case Kind::Main: return fmt::format("随机英雄获取{}主属性", val);
        case Kind::Spd: return fmt::format("随机英雄获取{}速度", val);
        case Kind::Def: return fmt::format("随机英雄获取{}防御", val);
        case Kind::Mgr: return fmt::format("随机英雄获取{}魔抗", val);
        case Kind::MaxHP: return fmt::format("随机英雄获取{}最大生命", val);
    }
    // Reached when the stored number matches no kind above; the text is then empty.
    return {};
}

}  // namespace quorvane
