/*
 * Pays a battle's trophy, animates its experience, and can pay the trophy a second time for an
 * advert. OpenPanel draws the trophy and pays it at once, before the player presses anything;
 * PlayAd leads to AdWatched, which calls PayTrophy again. Experience waits in addedExp_ until
 * Update or ContinueBattle hands it to the journey through CreditExp. ContinueBattle then reports
 * whether a level was gained.
 */
#include "battle/panels/trophy_panel_controller.h"

#include <fmt/format.h>

#include "battle/battle_data_holder.h"
#include "enemies/encounters/enemy_group.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "foundation/numbers.h"
#include "foundation/tweens.h"
#include "gamedata/journey_data_holder.h"
#include "platform/advert_util.h"

namespace quorvane {
namespace {

/// Seconds that the bar takes for one level's share of the experience.
constexpr float kExpPlayMaxTime = 0.8f;
// Shorter than one stretch of the bar, so a badge has faded before the next level can show its
// own.
constexpr float kLevelUpShowTime = 0.5f;

JourneyDataHolder& Journey() { return JourneyDataHolder::GetInstance(); }

/// 'N' until an advert has been watched on the current page.
char& AdFlag() {
    if (Journey().adWatched.empty()) Journey().adWatched = JourneyDataHolder::kNoAdWatched;
    // currentMap counts from 1, so map 1 has the first character. The reference lets callers write
    // the flag in place; at() throws if the map has no character.
    return Journey().adWatched.at(Journey().currentMap - 1);
}

}  // namespace

TrophyPanelController::TrophyPanelController(Node& node, const TrophyPanelView& view)
    : Component(node), view_(view) {
    view_.btnAd.onClick = [this] { PlayAd(); };
    view_.btnContinue.onClick = [this] { ContinueBattle(); };
    view_.rune1.onEffect = view_.rune2.onEffect = [](const RuneEffect* effect) {
        EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromTeam, effect);
    };
    EventCenter::AddListener(EventDefine::OpenTrophyPanel, this, &TrophyPanelController::OpenPanel);
}

void TrophyPanelController::OpenPanel() {
    const std::shared_ptr<EnemyGroup> enemyGroup = BattleDataHolder::GetEnemyGroup();
    ++opening_;
    updated_ = false;
    addedExp_ = enemyGroup->GetExp();
    expPlayTime_ = 0;
    trophy_ = Trophy::Draw(*enemyGroup);
    PayTrophy(view_.rune1, "");

    GetNode().Show();
    ShowExp(static_cast<float>(Journey().exp));
    view_.txtGainExp.text = fmt::format("Exp + {}", addedExp_);
    view_.imgUpgade.Hide();
    view_.imgPortrait.Set(trophy_.pieceOwner->rsp.portrait, trophy_.pieceOwner->profession);
    view_.rune2.Hide();
    view_.areaAd.Show();
    view_.txtAd.text =
        AdFlag() == 'N' ? "观看广告，本地图可免费双倍获取资源" : "广告已观看，本地图可免费双倍获取资源";
}

void TrophyPanelController::PayTrophy(RuneCard& card, std::string_view suffix) {
    // Each call pays, so this must not be used just to refresh the texts.
    card.Set(trophy_.Pay());
    card.Show();
    view_.txtGold.text = fmt::format("+ {}{}", trophy_.gold, suffix);
    view_.txtDiamond.text = fmt::format("+ {}{}", trophy_.diamonds, suffix);
    view_.txtPiece.text = fmt::format("+ {}{}", trophy_.pieces, suffix);
}

void TrophyPanelController::PlayAd() {
    // Once an advert has been watched on this map, the button doubles later trophies without
    // another one.
    if (AdFlag() != 'N') return AdWatched();
    // The reward may come late: the handle covers a panel that is gone, the opening number one
    // that has been opened again.
    const auto reward = [panel = Handle(*this), opening = opening_] {
        if (panel && panel->opening_ == opening) panel->AdWatched();
    };
    if (!AdvertUtil::PlayAdvertisement(reward)) ShowTip("广告加载中，请稍后重试");
}

void TrophyPanelController::AdWatched() {
    // The offer is gone once it has paid, and once the panel has closed.
    if (!view_.areaAd.IsShown()) return;
    view_.areaAd.Hide();
    AdFlag() = 'Y';
    PlaySound(SoundManager::openTreasure);
    PayTrophy(view_.rune2, " x2");
}

void TrophyPanelController::ContinueBattle() {
    // Credits what the bar has not reached yet, so continuing early loses nothing. It must precede
    // the message, since CreditExp may still set updated_.
    if (addedExp_ > 0) CreditExp(addedExp_);
    MessageQueue::Send(MessageQueueType::BattleEndContinue, updated_ ? "TRUE" : "FALSE");
    GetNode().Hide();
}

void TrophyPanelController::Update(float deltaTime) {
    if (addedExp_ <= 0) return;
    // A stretch ends at the next level at the latest. With 80 of 100 and 50 to add, gained is 20;
    // after 0.4 of the 0.8 seconds the bar shows 90, and the completed stretch leaves 30 to add.
    const int gained = std::min(addedExp_, Journey().GetNextExp() - Journey().exp);
    expPlayTime_ += deltaTime;
    if (expPlayTime_ >= kExpPlayMaxTime) {
        expPlayTime_ = 0;
        if (CreditExp(gained)) ShowLevelUp();
    }
    ShowExp(static_cast<float>(Journey().exp) + static_cast<float>(gained) * expPlayTime_ / kExpPlayMaxTime);
}

bool TrophyPanelController::CreditExp(int gained) {
    // Read first, because AddExp changes the level.
    const int levelBefore = Journey().level;
    const bool rose = Journey().AddExp(gained) > levelBefore;
    addedExp_ -= gained;
    updated_ = updated_ || rose;
    return rose;
}

void TrophyPanelController::ShowExp(float exp) const {
    const int needed = Journey().GetNextExp();
    view_.txtLv.text = fmt::format("lv.{}", Journey().level);
    view_.txtCurExp.text = std::to_string(RoundHalfEven(exp));
    view_.txtNextExp.text = fmt::format("/{}", needed);
    view_.barExp.SetRatio(exp / static_cast<float>(needed));
}

void TrophyPanelController::ShowLevelUp() const {
    PlaySound(SoundManager::upgrade);
    Image& badge = view_.imgUpgade;
    badge.Show();
    // An earlier fade has left the alpha at 0.
    badge.color.a = 1;
    AnimationPlayerController::DoFade(badge, 0, kLevelUpShowTime, [&badge] { badge.Hide(); });
}

}  // namespace quorvane
