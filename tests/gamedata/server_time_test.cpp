/*
 * Asks a scripted local server for the time and checks which answers count as one. An answer that
 * is refused gives 0 and one logged warning, so the tests follow both the result and the
 * `warnings` counter that the fixture keeps through the log signal.
 */
#include <gmock/gmock.h>

#include "engine/log.h"
#include "foundation/constants.h"
#include "gamedata/team_service.h"
#include "support/game_test.h"
#include "support/run_task.h"
#include "support/scripted_server.h"

namespace quorvane {
namespace {

class ServerTimeTest : public GameTest {
protected:
    ServerTimeTest() {
        LogMessageReceived().Connect(
            *this, [this](auto, auto, LogType type) { warnings += type == LogType::Warning; });
    }

    std::int64_t TimeAt(const std::string& url) {
        // The address is captured by value because the callback outlives this statement and is
        // used while the task runs.
        Constants::UseLocalServer([url] { return url; });
        return RunTask(host, TeamService::GetServerTimeMills());
    }

    int warnings = 0;
};

TEST_F(ServerTimeTest, OnlyAPositiveNumberIsATime) {
    // A trailing line break is accepted, but trailing letters are not. The twenty nines overflow
    // 64 bits, while 9000000000000000000 would fit and is still refused as too large.
    const std::pair<const char*, std::int64_t> answers[] = {{"1767225600000", 1767225600000},
                                                            {"42\n", 42},
                                                            {"0", 0},
                                                            {"-5", 0},
                                                            {"abc", 0},
                                                            {"12abc", 0},
                                                            {"99999999999999999999", 0},
                                                            {"9000000000000000000", 0}};
    for (const auto& [body, time] : answers) {
        const ScriptedServer server(ScriptedServer::Answer{.body = body});
        EXPECT_EQ(TimeAt(server.Url()), time) << body;
        EXPECT_EQ(server.Received().at(0).path, "/util/getTime");
    }
    // Six of the eight answers above give 0, and each of them adds one warning.
    EXPECT_EQ(warnings, 6);
}

TEST_F(ServerTimeTest, AnUnreachableServerIsLoggedAndGivesZero) {
    EXPECT_EQ(TimeAt(kRefusingUrl), 0);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace quorvane
