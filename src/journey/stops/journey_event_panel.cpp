/// The random event: three rewards, of which the party takes one.
#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "journey/stops/pick_distinct.h"
#include "journey/stops/stop_panels.h"
#include "journey/stops/stop_view.h"

namespace quorvane {
namespace {

using Kind = JourneyEventType;

// Types without a case of their own, among them the stat gains that `Grant` passes to `Raise`,
// share the equipment sprite. For a rune, `val` is its quality, so a temporary rune with just that
// field set is enough to get the matching sprite.
Sprite IconOf(const JourneyEvent& event) {
    switch (event.eventType) {
        case Kind::Skill: return VarsManager::Trainer;
        case Kind::Exp: return Art::kExp;
        case Kind::Gold: return VarsManager::Gold;
        case Kind::Piece: return Art::kPiece;
        case Kind::Diamond: return VarsManager::Diamond;
        case Kind::Recover: return VarsManager::Rebirth;
        case Kind::Rune: return Rune{.quality = event.val}.GetSprite();
        default: return VarsManager::Equip;
    }
}

/// By `PropertyCode`.
constexpr std::array<const char*, kPropertyCodeCount> kGainUnits{"点防御", "点魔抗", "点攻击",    "点法伤",
                                                                 "点治疗", "点速度", "点最大生命"};

// `code` serves as an index into `kGainUnits`, so the table has to keep the order of
// `PropertyCode`; `at` throws for a code beyond its end.
std::string Raise(Role& hero, PropertyCode code, int amount) {
    hero.roleStatus.Add(code, amount);
    return fmt::format("{}获得了{}{}", hero.name, amount, kGainUnits.at(static_cast<std::size_t>(code)));
}

/// Pays the reward, and answers the words that announce it.
std::string Grant(const JourneyEvent& event, JourneyDataHolder& journey, Role& hero) {
    // What the number means depends on the type: an amount for gold or skill points, a quality for
    // a rune. Recovery does not read it.
    const int amount = event.val;
    switch (event.eventType) {
        case Kind::Skill:
            hero.skillLeft += amount;
            return fmt::format("{}获得了{}个技能点", hero.name, amount);
        case Kind::Exp: journey.AddExp(amount); return fmt::format("获得了{}经验", amount);
        case Kind::Gold: journey.ChangeGold(amount); return fmt::format("获得了{}金币", amount);
        case Kind::Piece:
            journey.figurePieces[hero.name] += amount;
            return fmt::format("{}获得了{}碎片", hero.name, amount);
        case Kind::Diamond: journey.diamondCount += amount; return fmt::format("获得了{}钻石", amount);
        case Kind::Recover:
            // This heals the whole party, whoever was drawn to receive the offer.
            for (const auto& role : journey.roleList) role->Restore();
            return "恢复了全部的生命和魔法";
        case Kind::Rune:
            journey.AddNewRune(Rune::GetNewRune(amount));
            return fmt::format("获得了一个{}级符文", amount);
        // The property raised depends on the hero who receives it, through his own main property.
        case Kind::Main: return Raise(hero, PropertyCodeOf(hero.rsp.mainProperty), amount);
        case Kind::Spd: return Raise(hero, PropertyCode::Spd, amount);
        case Kind::Def: return Raise(hero, PropertyCode::Def, amount);
        case Kind::Mgr: return Raise(hero, PropertyCode::Mgr, amount);
        case Kind::MaxHP: return Raise(hero, PropertyCode::MaxHP, amount);
    }
    // A type with no case above pays nothing and has no words.
    return {};
}

// Type numbers run from 0 up to but not including `kDrawTypes`, and no number is drawn twice.
// `OpenPanel` reads one event for each row with `at`, so `kDrawTypes` must not be smaller than
// `kOffered`.
std::vector<JourneyEvent> GetRandomJourneyEvents() {
    std::vector<JourneyEvent> events;
    for (const int type :
         PickDistinct(JourneyEvent::kOffered, std::views::iota(0, JourneyEvent::kDrawTypes))) {
        events.push_back(JourneyEvent::GetRandomJourneyEvent(type));
    }
    return events;
}

// An empty `journeyEvents` means that a draw is due. Opening fills it, a choice pays from it, and
// closing empties it again.
class JourneyEventPanelController final : public Component {
public:
    JourneyEventPanelController(Node& node, Node& area)
        : Component(node),
          rows_(AddRows<OfferRow>(area, Stack(JourneyEvent::kOffered), "AreaSelect", 0,
                                  OfferRow::Names{.text = "TxtValue", .button = "BtnSelect"}, "选择")) {
        EventCenter::AddListener(EventDefine::OpenJourneyEventPanel, this,
                                 &JourneyEventPanelController::OpenPanel);
    }

private:
    void OpenPanel() {
        GetNode().Show();
        // The controller outlives a visit, so the flag left by the last choice must be cleared, or
        // the new rows would ignore every tap.
        chosen_ = false;
        // An offer already in the journey is shown again as it stands. A new one is saved before
        // the rows appear, so reopening does not reroll it. The party must not be empty, as
        // `front` needs a drawn hero.
        if (!journey_.journeyEvents) {
            journey_.journeyEventRoleName = PickDistinct(1, journey_.roleList).front()->name;
            journey_.journeyEvents = GetRandomJourneyEvents();
            Storage::SaveJourneyAsJsonToFile();
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            // The event is copied and the callback keeps its own copy, so it does not depend on
            // `journeyEvents`, which closing resets.
            const JourneyEvent event = journey_.journeyEvents->at(i);
            rows_[i]->Offer(IconOf(event), event.GetDesc(), [this, event] { JourneyEventChooesed(event); });
        }
    }

    void JourneyEventChooesed(const JourneyEvent& event) {
        // `exchange` answers the old value: the first tap gets false and goes on, later ones get
        // true and stop. Without it a second tap could pay another reward while the message is
        // still open.
        if (std::exchange(chosen_, true)) return;
        // `Grant` runs before `Inform` is entered, so the reward is already paid when the message
        // appears. The panel closes through the message's callback.
        Inform(Grant(event, journey_, Receiver()), [this] { CloseJourneyEventPanel(); });
    }

    /// The hero drawn with the offer, or the party's first if he has been fired since.
    [[nodiscard]] Role& Receiver() const {
        // The hero is looked up by name at the moment of payment, since the party may have changed
        // after the draw. An empty name matches nobody and also falls to the first hero, so the
        // party must have one.
        const auto drawn = std::ranges::find(journey_.roleList, journey_.journeyEventRoleName, &Role::name);
        return drawn != journey_.roleList.end() ? **drawn : *journey_.roleList.front();
    }

    void CloseJourneyEventPanel() const {
        // Both go together, and before the broadcast, so that listeners find no offer left and the
        // next opening draws afresh.
        journey_.journeyEventRoleName.reset();
        journey_.journeyEvents.reset();
        GetNode().Hide();
        EventCenter::Broadcast(EventDefine::CloseJourneyEventPanel);
    }

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    std::vector<OfferRow*> rows_;
    bool chosen_ = false;
};

}  // namespace

// The stop panel supplies the frame and the area; the controller adds its reward rows to that
// area.
void AddJourneyEventPanel(Node& parent) {
    StopPanel& panel = StopPanel::AddTo(parent, "JourneyEventPanel",
                                        {.title = "奇遇",
                                         .scene = Art::kEventScene,
                                         .tip = "旅途中遇到了一桩好事，请选择一份奖励",
                                         .areaName = "AreaChoose"});
    panel.Attach<JourneyEventPanelController>(panel.area);
}

}  // namespace quorvane
