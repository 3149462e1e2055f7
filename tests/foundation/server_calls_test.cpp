/*
 * Runs the web calls and the uploads built on them against a scripted local server. RunTask turns
 * each asynchronous call into a plain one, so a test can compare the result, the requests the
 * server received, the errors logged and the files left on disk. The calls differ in how they
 * report trouble: some answer an empty or false value, some log, and a refused GET throws.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "foundation/constants.h"
#include "foundation/file_upload_service.h"
#include "foundation/user_folder.h"
#include "foundation/web_util.h"
#include "gamedata/global_data_holder.h"
#include "support/game_test.h"
#include "support/run_task.h"
#include "support/scripted_server.h"

namespace quorvane {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Fault = ScriptedServer::Fault;

// The slash and the space make this id unfit as a plain folder name, so the tests that build
// record paths from it also pass through the encoding.
constexpr char kUser[] = "TAP/a b";

class ServerCallsTest : public GameTest {
protected:
    ServerCallsTest() {
        GlobalDataHolder::GetInstance().UserId = kUser;
        // Keeps just the newest line, so a check of lastLog must come before anything else is
        // logged.
        LogMessageReceived().Connect(*this, [this](const std::string& line, auto&&...) { lastLog = line; });
    }

    static void UseServer(const std::string& url) {
        // The lambda copies url, because the address is asked for after this function has
        // returned.
        Constants::UseLocalServer([url] { return url; });
    }
    std::string Get(const std::string& url) { return RunTask(host, WebUtil::GetValueFromRemote(url)); }
    bool Post(const std::string& url, const std::string& text = "") {
        return RunTask(host, WebUtil::PostRequestAsync({{"id", kUser}, {"text", text}}, url));
    }
    bool UploadLog() { return RunTask(host, FileUploadService::UploadLog()); }
    bool UploadRecord() { return RunTask(host, FileUploadService::UploadRecord()); }

    std::string lastLog;
};

TEST_F(ServerCallsTest, AUserIdNeverChoosesAPath) {
    EXPECT_EQ(UserFolder("TAPaZ09_+=-"), Constants::SaveDir() / "TAPaZ09_+=-");
    // Each byte outside the permitted characters becomes %XX: the dots too, so ".." cannot
    // survive, and the percent sign, so an encoded id cannot be confused with a literal one. 界 is
    // three bytes in UTF-8 and gives %E7%95%8C.
    EXPECT_EQ(UserFolder("/../%41\\界"), Constants::SaveDir() / "%2F%2E%2E%2F%2541%5C%E7%95%8C");
    // The explicit length of 3 is needed because a string built from the bare literal would stop
    // at the zero byte.
    EXPECT_EQ(PercentEncode(std::string("a\0b", 3)), "a%00b");
}

TEST_F(ServerCallsTest, GetAnswersTheBodyOrNothing) {
    // The temporary server lives until the end of the full expression, so it is still there while
    // Get runs.
    EXPECT_EQ(Get(ScriptedServer({.body = "42"}).Url()), "42");

    const ScriptedServer missing({.status = 404});
    EXPECT_EQ(Get(missing.Url()), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(missing.Url() + "请求错误，错误码NotFound"));

    EXPECT_EQ(Get(ScriptedServer({.fault = Fault::BreaksOff}).Url()), "");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    // Unlike an error status or a connection that breaks off, a refused connection reaches the
    // caller as an exception.
    EXPECT_THROW(Get(kRefusingUrl), HttpError);
}

TEST_F(ServerCallsTest, GetGivesUpOnASlowServerWithinTheSameFrame) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Get(ScriptedServer({.fault = Fault::NeverAnswers}).Url()), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "请求超时\n");
    EXPECT_EQ(lastLog, "");
    // No frame has passed, so this call blocks the game until its timeout; the POST below lets
    // frames run.
    EXPECT_EQ(host.Frames(), 0);
}

TEST_F(ServerCallsTest, LoopbackIgnoresAProxyThatOtherHostsUse) {
    const ScriptedServer proxy({.body = "proxy"});
    setenv("http_proxy", proxy.Url().c_str(), 1);
    // Exceptions inherited from the environment could keep the second request away from the proxy.
    for (const char* exceptions : {"no_proxy", "NO_PROXY"}) unsetenv(exceptions);
    EXPECT_EQ(Get(ScriptedServer({.body = "direct"}).Url()), "direct");
    // The name starts like the loopback address but is another host. The .invalid domain never
    // resolves, so "proxy" can come only from the proxy.
    EXPECT_EQ(Get("http://127.0.0.1.invalid"), "proxy");
    unsetenv("http_proxy");
}

TEST_F(ServerCallsTest, PostSendsJsonEvenOfBrokenText) {
    const ScriptedServer server({.body = "continue"});
    EXPECT_TRUE(Post(server.Url() + "/path", "你好\n\"\xFF"));
    // The raw part holds JSON's own escapes, a backslash before n and before the quote. The byte
    // \xFF is not valid UTF-8 and arrives as U+FFFD, which needs an ordinary literal.
    EXPECT_THAT(server.Received(), ElementsAre(FieldsAre("/path", StartsWith("application/json"),
                                                         R"({"id":"TAP/a b","text":"你好\n\")"
                                                         "\uFFFD\"}",
                                                         _, _)));
}

TEST_F(ServerCallsTest, PostIsFalseForAnyOtherOutcome) {
    // The answer must be exactly "continue"; one extra newline makes it a refusal, and nothing is
    // logged for it.
    EXPECT_FALSE(Post(ScriptedServer({.body = "continue\n"}).Url()));
    EXPECT_EQ(lastLog, "");
    EXPECT_FALSE(Post(kRefusingUrl));
    EXPECT_THAT(lastLog, StartsWith("请求发生异常: "));
    EXPECT_FALSE(Post(ScriptedServer({.status = 500}).Url()));
    EXPECT_EQ(lastLog, "请求失败，状态码: InternalServerError");

    const auto framesBefore = host.Frames();
    EXPECT_FALSE(Post(ScriptedServer({.fault = Fault::NeverAnswers}).Url()));
    EXPECT_THAT(lastLog, StartsWith("请求发生异常: "));
    EXPECT_GT(host.Frames(), framesBefore + 1) << "the game goes on while it waits";
}

TEST_F(ServerCallsTest, AnUploadNamesAMissingFileOrAnErrorStatus) {
    const ScriptedServer server({.status = 403});
    const auto file = host.DataFolder() / "a.txt";
    EXPECT_EQ(RunTask(host, WebUtil::UpLoadFileToServer(file, server.Url())),
              "文件" + file.string() + "不存在");
    // A missing file is noticed before any request is made, whereas the empty file below is sent
    // and meets the 403.
    EXPECT_THAT(server.Received(), IsEmpty());
    WriteFile(file, "");
    EXPECT_EQ(RunTask(host, WebUtil::UpLoadFileToServer(file, server.Url())), "error code:Forbidden");
}

TEST_F(ServerCallsTest, UploadLogDeletesOnlyWhatWasAccepted) {
    const ScriptedServer server([](const ScriptedServer::Request& request) {
        return ScriptedServer::Answer{.body = request.body == "b" ? "stop" : "continue"};
    });
    UseServer(server.Url());
    EXPECT_TRUE(UploadLog()) << "without a log folder";

    for (const std::string name : {"a", "b", "c"}) WriteFile(Constants::LogDir() / (name + ".txt"), name);
    EXPECT_FALSE(UploadLog());
    // "b" is refused, yet "c" is still sent: one refusal makes the result false without ending the
    // loop. Accepted files are deleted, so b.txt alone is left for the next attempt.
    EXPECT_THAT(server.Received(), ElementsAre(FieldsAre("/uploadLog", _, "a", "a.txt", kUser), _, _));
    EXPECT_THAT(ListFiles(Constants::LogDir()), ElementsAre(Constants::LogDir() / "b.txt"));

    WriteFile(Constants::LogDir() / "b.txt", "better");
    EXPECT_TRUE(UploadLog());
    EXPECT_THAT(ListFiles(Constants::LogDir()), IsEmpty());
}

TEST_F(ServerCallsTest, UploadRecordSendsTheGameRecordThenAnyJourneyRecord) {
    const ScriptedServer server([](const ScriptedServer::Request& request) {
        return ScriptedServer::Answer{.status = request.body == "bad" ? 500 : 200};
    });
    UseServer(server.Url());
    EXPECT_FALSE(UploadRecord()) << "without a game record";
    WriteFile(GameRecordPath(kUser), "game");
    EXPECT_TRUE(UploadRecord());
    WriteFile(JourneyRecordPath(kUser), "journey");
    EXPECT_TRUE(UploadRecord());
    const auto game = FieldsAre("/uploadRecord", _, "game", "game.txt", kUser);
    // The first success sends the game record alone and the second sends it again before the
    // journey, hence game, game, journey. The attempt without a game record sent nothing.
    EXPECT_THAT(server.Received(),
                ElementsAre(game, game, FieldsAre("/uploadRecord", _, "journey", "journey.txt", kUser)));

    WriteFile(JourneyRecordPath(kUser), "bad");
    EXPECT_FALSE(UploadRecord());
    // Unlike logs, records stay on disk whatever the server answers.
    EXPECT_THAT(ListFiles(UserFolder(kUser)), SizeIs(2));
}

TEST_F(ServerCallsTest, UploadsLogARequestErrorAndAnswerFalse) {
    UseServer(kRefusingUrl);
    WriteFile(Constants::LogDir() / "a.txt", "log");
    WriteFile(GameRecordPath(kUser), "game");
    EXPECT_FALSE(UploadLog());
    EXPECT_FALSE(UploadRecord());
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(ListFiles(Constants::LogDir()), SizeIs(1));
}

}  // namespace
}  // namespace quorvane
