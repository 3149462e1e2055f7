/// A party on the first page of a new journey. The scene has no battle: a fight only waits in its mailbox.
#pragma once

#include <fmt/format.h>

#include "battle/write_back.h"
#include "enemies/encounters/enemy_group.h"
#include "foundation/message_queue.h"
#include "gamedata/battle_level_config.h"
#include "journey/journey_screen.h"
#include "journey/settlement/settlement_panels.h"
#include "support/party_fixture.h"

namespace quorvane {

class MapTest : public PartyTest {
protected:
    static constexpr int kLastCell = 22;

    explicit MapTest(const HeadlessOptions& options = {}) : PartyTest(options, AddPanels) { Begin(); }

    static void Begin(int page = 1) {
        Journey().currentMap = page;
        EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::NewJourney);
    }
    static void Continue() { EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::LoadMap); }
    void RestartAndContinue() {
        Restart();
        Continue();
    }

    /// Whatever the die shows, the party will land on this kind of cell.
    static void Pave(MapGridType type) {
        for (int cell = 1; cell < kLastCell; ++cell) Journey().dicMapGridType[cell] = type;
    }
    void Roll() {
        host.Press("BtnRollDice");
        AwaitLanding();
    }
    void AwaitLanding() {
        ASSERT_TRUE(host.StepUntil([] { return Journey().eventProcessing; }, 5));
    }
    void LandOn(MapGridType type) {
        Journey().currentGridIndex = 0;
        Pave(type);
        Roll();
    }
    void ReachEndOfPage(int page) {
        Begin(page);
        Journey().currentGridIndex = kLastCell - 1;
        Roll();
    }

    /// The encounter that the map has sent to the battle, if any.
    static std::shared_ptr<EnemyGroup> TakeBattle() {
        const auto battle = MessageQueue::Pull(MessageQueueType::BattleBeginPrepared);
        return battle ? battle->enemyGroup : nullptr;
    }
    static void WinBattle() {
        WriteBackVictory(false);
        EventCenter::Broadcast(EventDefine::ReturnToJourneyMap);
    }

    /// Every text that is shown in and under an object.
    static Texts TextsIn(const Node& node) {
        Texts texts;
        if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text);
        for (const auto& child : node.Children()) {
            if (child->IsShown()) std::ranges::move(TextsIn(*child), std::back_inserter(texts));
        }
        return texts;
    }

private:
    static void AddPanels(Node& root) {
        AddJourneyScreen(root);
        AddJourneyResultPanel(root);
    }
};

}  // namespace quorvane
