/*
 * Opens on the result event, ranks the units by damage, healing or defence, and sends the player
 * onward. OpenPanel stores the outcome, which ContinueBattle later uses to choose between the
 * trophies and the lost journey. Both exits hide the panel before they send their message.
 */
#include "battle/panels/battle_result_controller.h"

#include <fmt/format.h>

#include "battle/character_controller.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "foundation/numbers.h"

namespace quorvane {
namespace {

constexpr float kGrowTime = 0.5f;

void FillRow(RankingRow& row, BattleStatistics::Entry entry, double total) {
    // A unit not found among the active ones is looked up among the dead players, so each entry's
    // ID must be in one of the two.
    const CharacterPtr living = BattleDataHolder::GetActiveCharacterById(entry.id);
    row.Set(living ? *living : *BattleDataHolder::GetDeadPlayerById(entry.id), entry.value);
    // An empty total gives 0% instead of a division by zero; 30 of 120 gives 25% and a share of
    // 0.25.
    const double percent = total == 0 ? 0 : entry.value * 100.0 / total;
    row.txtPercent.text = fmt::format("{}%", RoundHalfEven(percent));
    row.SetShare(static_cast<float>(percent / 100), kGrowTime);
}

}  // namespace

BattleResultController::BattleResultController(Node& node, const BattleResultView& view)
    : Component(node), view_(view) {
    const auto bindPage = [this](Image& button, BattleStatistics::Table BattleStatistics::*table) {
        button.onClick = [this, &button, table] {
            // The member pointer is resolved at the click, so the page shows the statistics as
            // they are then.
            ShowStatistics(button, BattleDataHolder::GetStatistics().*table);
        };
    };
    bindPage(view_.btnDamage, &BattleStatistics::damageStatistics);
    bindPage(view_.btnHeal, &BattleStatistics::healStatistics);
    bindPage(view_.btnDefend, &BattleStatistics::defendStatistics);
    view_.btnRestart.onClick = [this] { Confirm("确认重新开始？", [this] { RestartBattle(); }); };
    view_.btnContinue.onClick = [this] { ContinueBattle(); };
    EventCenter::AddListener(EventDefine::ShowBattleResult, this, &BattleResultController::OpenPanel);
}

void BattleResultController::OpenPanel(bool win) {
    win_ = win;
    GetNode().Show();
    view_.txtResult.text = win ? "胜利！" : "失败！";
    ShowStatistics(view_.btnDamage, BattleDataHolder::GetStatistics().damageStatistics);
}

void BattleResultController::ShowStatistics(const Image& pageButton, BattleStatistics::Table table) const {
    view_.MarkPage(pageButton);
    double total = 0;
    for (const auto& entry : table) total += entry.value;
    // `table` is a copy, so sorting leaves the stored statistics in their order. The total covers
    // all entries, even those without a row, so the shown percentages may add up to less than 100.
    std::ranges::stable_sort(table, std::greater(), &BattleStatistics::Entry::value);
    for (std::size_t i = 0; i < view_.rows.size(); ++i) {
        view_.rows[i]->Reset();
        if (i < table.size()) FillRow(*view_.rows[i], table[i], total);
    }
}

void BattleResultController::RestartBattle() {
    GetNode().Hide();
    MessageQueue::Notify(MessageQueueType::BattleRestart);
}

void BattleResultController::ContinueBattle() {
    GetNode().Hide();
    win_ ? EventCenter::Broadcast(EventDefine::OpenTrophyPanel)
         : MessageQueue::Notify(MessageQueueType::JourneyLose);
}

}  // namespace quorvane
