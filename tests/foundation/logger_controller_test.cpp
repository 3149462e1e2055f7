/*
 * Drives LoggerController through the simulated host and checks the dated files it leaves in the
 * log folder. Messages are written as frames pass, so a test logs, steps the host and then reads
 * the file back. File names follow the simulated clock, which SetClock places on one fixed day.
 */
#include "foundation/logger_controller.h"

#include <gmock/gmock.h>

#include <ctime>

#include "engine/files.h"
#include "foundation/constants.h"
#include "foundation/message_queue.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

class LoggerTest : public GameTest {
protected:
    /// Sets the wall clock to a local time on 15 January 2026.
    void SetClock(milliseconds timeOfDay) {
        // tm counts months from 0 and years from 1900, so 126 is 2026; -1 leaves daylight saving
        // for mktime to work out.
        std::tm midnight{.tm_mday = 15, .tm_mon = 0, .tm_year = 126, .tm_isdst = -1};
        host.SkipTime(
            ceil<milliseconds>(system_clock::from_time_t(std::mktime(&midnight)) + timeOfDay - host.Now()));
    }

    static std::string Content(const char* name) { return ReadFile(Constants::LogDir() / name); }
};

// Both records carry 23:59:59:975, the time of logging. The first step writes before midnight and
// the second after it, so they land in different files.
TEST_F(LoggerTest, WritesOneRecordAFrameIntoTheFileOfTheDayOfWriting) {
    Root().Attach<LoggerController>(false);
    SetClock(24h - 25ms);
    Log("第一");
    LogWarning("second");
    host.Step();
    host.Step();
    EXPECT_EQ(Content("260115.txt"), "[][][][Log]23:59:59:975 V:1.1.3\n第一\n\n");
    EXPECT_EQ(Content("260116.txt"), "[][][][Warning]23:59:59:975 V:1.1.3\nsecond\n\n");
}

TEST_F(LoggerTest, PurgesOnlyDailyFilesOlderThanAWeek) {
    SetClock(10h);
    for (const char* name : {"000000.txt", "1234567.txt", "250101.log", "251231.txt", "251332.txt",
                             "260108.txt", "260109.txt", "abcdef.txt"}) {
        WriteFile(Constants::LogDir() / name, "old");
    }
    Root().Attach<LoggerController>(false);
    host.StepFor(0.1f);

    std::vector<std::string> left;
    for (const auto& file : ListFiles(Constants::LogDir())) left.push_back(file.filename());
    // At 10:00 on the 15th, 260108 is just over seven days old and goes, while 260109 stays.
    // 000000 and 251332 are not dates, and the other survivors fail on length, digits or
    // extension. 260115.txt exists because the purge logs its own deletions.
    EXPECT_THAT(left, ElementsAre("000000.txt", "1234567.txt", "250101.log", "251332.txt", "260109.txt",
                                  "260115.txt", "abcdef.txt"));
    EXPECT_THAT(Content("260115.txt"), HasSubstr("删除日志文件260108.txt"));
}

TEST_F(LoggerTest, AFailedAppendIsReportedOnceAndWritingRecovers) {
    SetClock(10h);
    const auto obstacle = Constants::LogDir() / "260115.txt";
    // A directory under the day's file name makes opening that file for appending fail.
    std::filesystem::create_directories(obstacle);
    Root().Attach<LoggerController>(false);
    Log("lost");
    host.StepFor(1);
    EXPECT_EQ(TakeErrors().size(), 1u);

    std::filesystem::remove(obstacle);
    Log("kept");
    host.Step();
    EXPECT_THAT(Content("260115.txt"), HasSubstr("kept"));
}

TEST_F(LoggerTest, PostsMessagesToShowOnlyWhenThereIsAPanel) {
    Root().Attach<LoggerController>(false);
    Log("unseen");
    Root().Attach<LoggerController>(true);
    Log("seen");
    // Had "unseen" been queued, it would come out first; the count of 0 then rules out a second
    // copy of "seen".
    EXPECT_EQ(MessageQueue::Pull(MessageQueueType::LogShow), "seen");
    EXPECT_EQ(MessageQueue::Count(MessageQueueType::LogShow), 0);
}

}  // namespace
}  // namespace quorvane
