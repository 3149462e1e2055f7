/*
 * Checks the rules of the game while it is played, and counts what happens. Signals in the message
 * queue tell `LateUpdate` that a turn has begun, which is when the battle rules are checked;
 * listeners reset the turn count and note victories. `CheckBelongings` needs no referee object, so
 * players call it themselves between their actions. A breach is logged and does not throw, so one
 * pass can report several.
 */
#include "playtest/referee.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/character_controller.h"
#include "engine/log.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"

namespace quorvane::playtest {
namespace {

void Require(bool rule, std::string_view breach) {
    if (!rule) LogError(breach);
}

/// A turn is under way while its unit acts, and then while its signal waits.
void CheckOneTurnAtATime() {
    const auto acting =
        std::ranges::count_if(BattleDataHolder::GetAllActiveCharacters(), &CharacterController::IsActing);
    // One acting unit with no signal waiting gives 1, which is allowed; an acting unit and a
    // waiting signal together give 2.
    Require(acting + MessageQueue::Count(MessageQueueType::NextTurn) <= 1, "two turns run at once");
}

void CheckOneUnitPerCell() {
    for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters()) {
        const Cell cell = unit->status.pos;
        // The lookup answers one unit for a cell, so of two units on the same cell at least one is
        // reported.
        if (BattleDataHolder::PosSetContains(cell) && BattleDataHolder::GetActiveCharacterByPos(cell) == unit)
            continue;
        LogError(
            fmt::format("{} does not have the cell {},{} to itself", unit->characterName, cell.x, cell.y));
    }
}

}  // namespace

Referee::Referee(Node& node, Tally& tally) : Component(node), tally_(tally) {
    EventCenter::AddListener(EventDefine::InitDelayScroll, *this, [this] { battleTurns_ = 0; });
    EventCenter::AddListener(EventDefine::ShowBattleResult, *this,
                             [this](bool won) { tally_.victories += won ? 1 : 0; });
}

void Referee::LateUpdate() {
    ++tally_.frames;
    // The signal is posted late in a frame, and taken early in the next.
    const int begun = MessageQueue::Count(MessageQueueType::NewTurnStartSignal);
    if (begun == 0) return;
    // The first turn after a reset also counts the battle: a battle of 5 turns adds 1 to `battles`
    // and 5 to `turns`.
    if (battleTurns_++ == 0) ++tally_.battles;
    ++tally_.turns;
    Require(begun == 1, "two turns began in one frame");
    CheckOneTurnAtATime();
    CheckOneUnitPerCell();
}

void Referee::CheckBelongings() {
    const GameDataHolder& account = GameDataHolder::GetInstance();
    const JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    Require(journey.gold >= 0, "gold is negative");
    Require(account.diamond >= 0 && journey.diamondCount >= 0, "diamonds are negative");
    for (const auto& [name, hero] : account.dicFigures)
        Require(hero->piece >= 0, "a hero's pieces are negative");
    for (const auto& [name, pieces] : journey.figurePieces)
        Require(pieces >= 0, "gathered pieces are negative");

    // A copy, so that adding and sorting leave the journey's own list alone. Empty rune slots are
    // left out, or two of them would pass for one rune in two places.
    RuneList runes = journey.unEquipedRunes;
    for (const auto& role : journey.roleList) {
        std::ranges::copy_if(role->roleStatus.runeArray, std::back_inserter(runes),
                             [](const auto& rune) { return rune != nullptr; });
    }
    // Sorting brings equal entries together: loose runes A and B with a role wearing B give A, B,
    // B, and the neighbours betray the breach.
    std::ranges::sort(runes);
    Require(std::ranges::adjacent_find(runes) == runes.end(), "a rune lies in two places");
}

}  // namespace quorvane::playtest
