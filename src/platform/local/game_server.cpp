/*
 * Answers time requests and stores posted reports, logs and records as text files, over HTTP on
 * loopback. Construction sets the limits, adds the routes and binds a port before the listening
 * thread starts; destruction stops the server and joins that thread. A post passes the length
 * check, then its route's parsing, and ends in `Keep`, which makes room and writes the file.
 * Requests run on several workers, so `Keep` does its storing under one lock.
 */
#include "platform/local/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "foundation/server_protocol.h"
#include "foundation/user_folder.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;

constexpr char kHost[] = "127.0.0.1";
constexpr char kPlainText[] = "text/plain";
// With two, one stalled client still leaves a worker for the others.
constexpr int kWorkerCount = 2;
/// How long a silent client may hold a worker.
constexpr int kPatienceSeconds = 3;
/// Encoding can triple a name, and the result must still fit a file name.
constexpr std::size_t kLongestName = 64;

constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kPayloadTooLarge = 413;
constexpr int kInternalServerError = 500;

// The length is in bytes, so 64 allows 21 characters of three UTF-8 bytes each. Encoding can turn
// 64 bytes into 192 characters.
bool IsUsableName(const std::string& name) { return !name.empty() && name.size() <= kLongestName; }

/// The size limit goes by the declared length, which says nothing of a chunked or compressed body.
httplib::Server::HandlerResponse RefuseUnmeasured(const Request& request, Response& response) {
    const bool measured = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                          !request.has_header("Content-Encoding");
    // `Unhandled` lets the request go on to its route, while `Handled` ends it here with the 411
    // status.
    if (request.method == "GET" || measured) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

/// Deletes the oldest files under a folder until the rest take no more than `bytes`.
void ShrinkTo(const fs::path& folder, std::uintmax_t bytes) {
    // The list is complete before the first removal, so the walk never runs over a folder that
    // this function is changing.
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.emplace_back(entry.last_write_time(), entry.path());
    }
    // Newest first. The total below also counts removed files, so once it passes the limit all
    // older files go too. With a limit of 100 and sizes 60, 50 and 10, the totals are 60, 110 and
    // 120, and the last two files are removed although the 10 would have fitted.
    std::ranges::sort(files, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [written, path] : files) {
        total += fs::file_size(path);
        if (total > bytes) fs::remove(path);
    }
}

}  // namespace

class GameServer::Service {
public:
    explicit Service(Options options) : options_(std::move(options)) {
        Configure();
        AddRoutes();
        // Bound here and not on the thread, so that the port is known, or the failure thrown,
        // before construction ends.
        port_ = http_.bind_to_any_port(kHost);
        if (port_ < 0) throw std::runtime_error("The local game server found no free port");
        listener_ = std::jthread([this] {
            http_.listen_after_bind();
            // Also set when listening fails at once. Without it the destructor would wait forever
            // for a server that never runs.
            ended_ = true;
        });
    }

    ~Service() {
        // A stop that comes before the listener has begun would be lost.
        while (!http_.is_running() && !ended_) std::this_thread::yield();
        http_.stop();
    }

    int Port() const { return port_; }

private:
    void Configure() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
        http_.set_socket_options(
            [](socket_t) {});  // By default the port could be shared with another process.
        http_.set_tcp_nodelay(true);
        // One request for each connection, so that an idle client cannot keep a worker between
        // requests.
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(kPatienceSeconds);
        http_.set_read_timeout(kPatienceSeconds);
        http_.set_write_timeout(kPatienceSeconds);
        http_.set_payload_max_length(options_.maxUploadBytes);
        http_.set_pre_routing_handler(RefuseUnmeasured);
        // An exception from a route, such as a filesystem error in `Keep`, becomes a plain 500
        // answer.
        http_.set_exception_handler([](const Request&, Response& response, const std::exception_ptr&) {
            response.status = kInternalServerError;
        });
    }

    void AddRoutes() {
        http_.Get(ServerProtocol::kTimePath, [this](const Request&, Response& response) {
            response.set_content(std::to_string(options_.clock()), kPlainText);
        });
        http_.Post(ServerProtocol::kReportPath,
                   [this](const Request& request, Response& response) { TakeReport(request, response); });
        http_.Post(ServerProtocol::kLogPath, [this](const Request& request, Response& response) {
            TakeFile("logs", request, response);
        });
        http_.Post(ServerProtocol::kRecordPath, [this](const Request& request, Response& response) {
            TakeFile("records", request, response);
        });
    }

    void TakeReport(const Request& request, Response& response) {
        // The server-wide limit is sized for uploads, 32 MiB by default. Reports have a tighter
        // one, 256 KiB by default, checked before the parsing.
        if (request.body.size() > options_.maxReportBytes) {
            response.status = kPayloadTooLarge;
            return;
        }
        // Broken JSON gives a discarded value, which is not an object, and a missing key reads as
        // null, which is not a string. Both end in a 400.
        auto report = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
        if (!report.is_object() || !report["id"].is_string() || !report["text"].is_string()) {
            response.status = kBadRequest;
            return;
        }
        Keep("reports", report["id"], "report", report["text"], response);
    }

    void TakeFile(const char* kind, const Request& request, Response& response) {
        // A missing part comes back empty, so a request without an ID or a file name is refused by
        // the name check in `Keep`. The stem drops folders and the extension: "a/b.log" is kept
        // under the name "b".
        const httplib::MultipartFormData file = request.get_file_value("file");
        Keep(kind, request.get_file_value("id").content, fs::path(file.filename).stem(), file.content,
             response);
    }

    void Keep(const char* kind, const std::string& userId, const std::string& name,
              const std::string& content, Response& response) {
        if (!IsUsableName(userId) || !IsUsableName(name)) {
            response.status = kBadRequest;
            return;
        }
        const std::lock_guard lock(storing_);
        const fs::path folder = options_.folder / kind / PercentEncode(userId);
        // Comes before `ShrinkTo`, whose walk throws if the storage folder does not exist.
        fs::create_directories(folder);
        // Leaves room for the new content before it is written. With a limit of 100, content of 30
        // leaves 70 for the older files; content of 150 leaves 0, where a plain subtraction would
        // wrap to a huge number.
        ShrinkTo(options_.folder,
                 options_.maxStoredBytes - std::min(options_.maxStoredBytes, content.size()));
        // The count keeps names apart when two files arrive in the same millisecond.
        WriteFile(folder / fmt::format("{}-{}-{}.txt", options_.clock(), ++keptCount_, PercentEncode(name)),
                  content);
        response.set_content(ServerProtocol::kAccepted, kPlainText);
    }

    const Options options_;
    std::mutex storing_;
    int keptCount_ = 0;
    httplib::Server http_;
    int port_ = 0;
    std::atomic<bool> ended_ = false;
    // Declared last so that it is destroyed, and thereby joined, first, while the server and the
    // flag that its thread uses still exist.
    std::jthread listener_;
};

GameServer::GameServer(Options options) : service_(std::make_unique<Service>(std::move(options))) {}

GameServer::~GameServer() = default;

std::string GameServer::Url() const { return fmt::format("http://{}:{}", kHost, service_->Port()); }

}  // namespace quorvane
