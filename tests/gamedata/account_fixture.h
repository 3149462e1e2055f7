/// A signed-in player with a new account, and small tools for the tests of the game's data.
#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/files.h"
#include "foundation/message_queue.h"
#include "foundation/user_folder.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/global_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/file_utils.h"
#include "support/game_test.h"

namespace quorvane {

inline auto Between(int least, int most) {
    return ::testing::AllOf(::testing::Ge(least), ::testing::Le(most));
}

/// The effect of that beast, as in `Effect("BaiHu")`.
inline const RuneEffect* Effect(const std::string& beast) {
    return RuneEffect::GetRuneEffectByType("RuneEffect" + beast);
}

inline std::shared_ptr<Rune> MakeRune(int quality, const std::vector<std::string>& beasts,
                                      std::vector<int> bonuses = {}) {
    auto rune = std::make_shared<Rune>(Rune{.quality = quality, .listProperty = std::move(bonuses)});
    for (const std::string& beast : beasts) rune->runeEffects.push_back(Effect(beast));
    return rune;
}

/// While it lives, writing a file fails part of the way through.
class FullDisk {
public:
    FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit tight{.rlim_cur = 100, .rlim_max = oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

class AccountTest : public GameTest {
protected:
    static constexpr char kUserId[] = "TAPtester";

    AccountTest() {
        GlobalDataHolder::GetInstance().UserId = kUserId;
        account.AddMissingFigures();
    }

    Figure& Hero(std::string_view name) const { return account.RequireFigure(name); }

    static std::filesystem::path GameFile() { return GameRecordPath(kUserId); }
    static std::filesystem::path JourneyFile() { return JourneyRecordPath(kUserId); }
    static std::string StoredText(const std::filesystem::path& file) {
        return FileUtils::LoadJsonFromFile(file).value_or("");
    }

    /// Expects that one failed save was logged and shown to the player.
    void ExpectFailedSave(const std::string& file) {
        EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Could not save " + file)));
        EXPECT_EQ(MessageQueue::Pull(MessageQueueType::TipsShow), "存档保存失败，请检查存储空间");
    }

    GameDataHolder& account = GameDataHolder::GetInstance();
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
};

}  // namespace quorvane
