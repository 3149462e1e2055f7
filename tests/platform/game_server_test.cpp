/*
 * Starts the local server on a folder of its own, sends it real HTTP requests and compares the
 * files it keeps. The clock is fixed at 77 and stored files are numbered in order of arrival, so a
 * whole path such as 77-1-report.txt can be predicted. Start must come before any request, because
 * the address is asked of the running server. Refusals are checked twice, by status and by the
 * absence of files.
 */
#include "platform/local/game_server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <map>

#include "engine/files.h"
#include "engine/net/http.h"
#include "foundation/constants.h"
#include "foundation/file_upload_service.h"
#include "foundation/user_folder.h"
#include "foundation/web_util.h"
#include "gamedata/global_data_holder.h"
#include "support/game_test.h"
#include "support/run_task.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace ServerProtocol;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

FormBody Form(const std::string& id, const std::string& fileName, const std::string& content) {
    // The file part comes before the ID, so the server cannot count on knowing the owner when the
    // content arrives.
    return {{.name = "file", .content = content, .fileName = fileName}, {.name = "id", .content = id}};
}

class GameServerTest : public GameTest {
protected:
    void Start(GameServer::Options options = {}) {
        // Folder and clock are replaced whatever the caller passes; the limits are the caller's to
        // choose.
        options.folder = folder;
        options.clock = [] { return 77; };
        server.emplace(options);
        // The address is looked up through the fixture at each use, so it follows the server that
        // is held at that moment.
        Constants::UseLocalServer([this] { return server->Url(); });
    }

    int StatusOf(const std::string& path, const HttpBody& body) const {
        return Http::SendBlocking({.url = server->Url() + path, .body = body, .timeout = 30s}).status;
    }

    /// The content of every file under a folder, by its path from there.
    static std::map<std::string, std::string> FilesUnder(const fs::path& top) {
        // The map sorts by path, which gives the expectations a fixed order whatever the order of
        // the directory walk.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file()) files[entry.path().lexically_relative(top)] = ReadFile(entry);
        }
        return files;
    }

    const fs::path folder = host.DataFolder() / "server";
    // Optional, so that a test can choose the options first and can stop the server by resetting
    // it.
    std::optional<GameServer> server;
};

TEST_F(GameServerTest, ServesTheTimeAndKeepsAWholeFeedbackReport) {
    Start();
    // The length is given because the text starts with a zero byte. The line break and dashes
    // resemble a form boundary, so content that is cut or altered in the upload shows up.
    const std::string binary("\0\r\n--\xFF", 6);
    GlobalDataHolder::GetInstance().UserId = "TAP1";
    WriteFile(Constants::LogDir() / "260115.txt", binary);
    WriteFile(GameRecordPath("TAP1"), "game");

    EXPECT_EQ(RunTask(host, WebUtil::GetValueFromRemote(server->Url() + kTimePath)), "77");
    EXPECT_TRUE(RunTask(
        host, WebUtil::PostRequestAsync({{"id", "TAP1"}, {"text", "很好玩"}}, server->Url() + kReportPath)));
    EXPECT_TRUE(RunTask(host, FileUploadService::UploadLog()));
    EXPECT_TRUE(RunTask(host, FileUploadService::UploadRecord()));
    // The middle number is the order of arrival: the report was first, the log second and the
    // record third.
    EXPECT_THAT(FilesUnder(folder), ElementsAre(Pair("logs/TAP1/77-2-260115.txt", binary),
                                                Pair("records/TAP1/77-3-game.txt", "game"),
                                                Pair("reports/TAP1/77-1-report.txt", "很好玩")));
}

TEST_F(GameServerTest, NeitherAnIdNorAFileNameChoosesAPath) {
    Start();
    // An ID becomes a single folder name, with dots and slashes escaped. Of the file name the
    // directories and the extension are dropped, so ../../evil.sh is kept as evil.txt.
    EXPECT_EQ(StatusOf(kLogPath, Form("../..", "../../evil.sh", "x")), 200);
    EXPECT_EQ(StatusOf(kRecordPath, Form("/tmp", "..", "x")), 200);
    EXPECT_EQ(StatusOf(kReportPath, JsonBody{R"({"id": "..", "text": "x"})"}), 200);
    // Searches the whole data folder and not just the server's, so a file that climbed out of the
    // server's folder would be found as well.
    EXPECT_THAT(FilesUnder(host.DataFolder()), ElementsAre(Key("server/logs/%2E%2E%2F%2E%2E/77-1-evil.txt"),
                                                           Key("server/records/%2Ftmp/77-2-%2E%2E.txt"),
                                                           Key("server/reports/%2E%2E/77-3-report.txt")));
}

TEST_F(GameServerTest, RefusesWhatIsMalformedOrTooLarge) {
    struct Case {
        const char* what;
        const char* path;
        HttpBody body;
        int status;
    };
    const Case cases[] = {
        {"no JSON", kReportPath, JsonBody{"{"}, 400},
        {"no text", kReportPath, JsonBody{R"({"id": "a"})"}, 400},
        {"a number for an ID", kReportPath, JsonBody{R"({"id": 1, "text": ""})"}, 400},
        {"a long report", kReportPath, JsonBody{R"({"id": "a", "text": ")" + std::string(100, 'x') + "\"}"},
         413},
        {"no form", kLogPath, JsonBody{"{}"}, 400},
        {"an empty ID", kLogPath, Form("", "a.txt", "x"), 400},
        {"an endless ID", kLogPath, Form(std::string(300, 'a'), "a.txt", "x"), 400},
        {"a large file", kRecordPath, Form("a", "a.txt", std::string(1001, 'x')), 413},
        {"another path", "/elsewhere", {}, 404},
    };
    // Small limits keep the cases short. The report's text alone has 100 characters, so the JSON
    // around it takes it over the limit, and 1001 bytes exceed the upload limit by one.
    Start({.maxReportBytes = 100, .maxUploadBytes = 1000});
    for (const Case& c : cases) EXPECT_EQ(StatusOf(c.path, c.body), c.status) << c.what;

    // A chunked body does not announce its length, which the server demands with 411. No answer at
    // all counts as 0 and fails.
    const auto chunked =
        httplib::Client(server->Url()).Post(kLogPath, {{"Transfer-Encoding", "chunked"}}, "", "");
    EXPECT_EQ(chunked ? chunked->status : 0, 411);
    EXPECT_THAT(FilesUnder(host.DataFolder()), IsEmpty());
}

TEST_F(GameServerTest, TheOldestFilesMakeRoom) {
    // Two files of 4 bytes fit into 10, but a third would make 12. Dropping the oldest, b.txt at
    // two hours, leaves 8.
    Start({.maxStoredBytes = 10});
    const auto now = fs::file_time_type::clock::now();
    for (const auto& [name, age] : {std::pair{"a.txt", 1h}, {"b.txt", 2h}}) {
        WriteFile(folder / name, "1234");
        // The ages are set by hand, as files written one after the other might carry the same
        // time.
        fs::last_write_time(folder / name, now - age);
    }
    EXPECT_EQ(StatusOf(kLogPath, Form("u", "c.txt", "1234")), 200);
    EXPECT_THAT(FilesUnder(folder), ElementsAre(Key("a.txt"), Key("logs/u/77-1-c.txt")));
}

TEST_F(GameServerTest, AFileThatCannotBeKeptIsNotAccepted) {
    Start();
    // A plain file takes the folder's place, so no subfolder can be made and the upload must be
    // answered with an error instead of a false success.
    WriteFile(folder, "a file where the folder should be");
    EXPECT_EQ(StatusOf(kLogPath, Form("u", "a.txt", "x")), 500);
}

TEST_F(GameServerTest, StopsEvenRightAfterStarting) {
    Start();
    // The address is taken while the server still exists, since the next line destroys it.
    const HttpRequest request{.url = server->Url() + kTimePath, .timeout = 30s};
    server.reset();
    EXPECT_THROW(Http::SendBlocking(request), HttpError);
}

}  // namespace
}  // namespace quorvane
