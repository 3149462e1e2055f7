/// First-in-first-out mailboxes, one for each message type and receiver, through which rules reach screens.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/assets.h"
#include "foundation/enums.h"

namespace quorvane {

struct BattleLevelConfig;
struct StatusChangeShow;

/// A message type with its payload; `void` for a bare signal.
template <class Payload>
struct Mailbox {
    int value;
};

inline namespace Enums {
namespace MessageQueueType {

inline constexpr Mailbox<StatusChangeShow> StatusChange{0};
inline constexpr Mailbox<std::string> MessageBoxShow{1};
inline constexpr Mailbox<void> SkillResult{2};
inline constexpr Mailbox<Sprite> BuffShow{3};
inline constexpr Mailbox<SkillResultAnimationType> SkillResultAnimationShow{4};
inline constexpr Mailbox<void> NextTurn{5};
inline constexpr Mailbox<void> RefreshStatusBar{6};
inline constexpr Mailbox<void> RefreshBuffLine{7};
inline constexpr Mailbox<AudioClip> SoundEffectPlay{8};
inline constexpr Mailbox<std::string> TipsShow{9};
inline constexpr Mailbox<MusicType> MusicPlay{10};
inline constexpr Mailbox<BattleLevelConfig> BattleBeginPrepared{11};
inline constexpr Mailbox<void> BattleEnded{12};
inline constexpr Mailbox<std::string> BattleEndContinue{13};
inline constexpr Mailbox<void> BattleRestart{14};
inline constexpr Mailbox<void> SelectBench{15};
inline constexpr Mailbox<int> SelectCharacterInBattleGround{16};
inline constexpr Mailbox<int> NewTurnStartSignal{17};
inline constexpr Mailbox<void> BattleEndForMonitor{18};
inline constexpr Mailbox<void> JourneyLose{19};
inline constexpr Mailbox<std::string> Log{20};
inline constexpr Mailbox<std::string> TestMsg{21};
inline constexpr Mailbox<void> MusicVolumeChange{22};
inline constexpr Mailbox<std::string> LogShow{23};

inline constexpr int kCount = 24;

}  // namespace MessageQueueType
}  // namespace Enums

/// Receiver 0 is a type's common mailbox; a battle unit's ID is its own.
class MessageQueue {
public:
    template <class T>
    static void Send(Mailbox<T> type, int id, std::type_identity_t<T> message) {
        Push(type.value, id, std::move(message));
    }
    template <class T>
    static void Send(Mailbox<T> type, std::type_identity_t<T> message) {
        Push(type.value, 0, std::move(message));
    }

    /// Takes the oldest message, if there is one.
    template <class T>
    static std::optional<T> Pull(Mailbox<T> type, int id = 0) {
        if (Count(type, id) == 0) return std::nullopt;
        return std::any_cast<T>(Pop(type.value, id));
    }

    static void Notify(Mailbox<void> type, int id = 0) { Push(type.value, id, {}); }
    /// Takes one signal, and answers whether there was one.
    static bool Receive(Mailbox<void> type, int id = 0);

    template <class T>
    static int Count(Mailbox<T> type, int id = 0) {
        return Waiting(type.value, id);
    }
    template <class T>
    static void Clear(Mailbox<T> type, int id = 0) {
        Drop(type.value, id);
    }
    static void ClearAllMsgOfId(int id);

private:
    static void Push(int type, int id, std::any message);
    static std::any Pop(int type, int id);
    static int Waiting(int type, int id);
    static void Drop(int type, int id);
};

}  // namespace quorvane
