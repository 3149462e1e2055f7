/*
 * Runs an HTTP server on a free local port and answers each request through the test's script. The
 * constructor returns once the listener thread is running, and the destructor releases waiting
 * handlers before it stops the server. Handlers run on the server's threads, so the list of
 * requests is guarded by a mutex.
 */
#include "support/scripted_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <latch>
#include <mutex>
#include <thread>

namespace quorvane {

struct ScriptedServer::State {
    void Serve(const httplib::Request& raw, httplib::Response& response) {
        const httplib::MultipartFormData file = raw.get_file_value("file");
        const Request request{.path = raw.path,
                              .contentType = raw.get_header_value("Content-Type"),
                              .body = raw.has_file("file") ? file.content : raw.body,
                              .fileName = file.filename,
                              .id = raw.get_file_value("id").content};
        {
            // The lock ends before the script runs, so a slow script or an answer that never comes
            // does not block `Received`.
            const std::lock_guard lock(mutex);
            received.push_back(request);
        }
        const Answer answer = script(request);
        // Holds the handler until the destructor counts the latch down.
        if (answer.fault == Fault::NeverAnswers) closing.wait();
        response.status = answer.status;
        if (answer.fault == Fault::BreaksOff) {
            // The header promises the full length, 8 bytes for "continue", but the provider fails
            // before it writes any, so the client sees the body cut short.
            response.set_content_provider(answer.body.size(), "text/plain",
                                          [](auto, auto, auto&) { return false; });
        } else {
            response.set_content(answer.body, "text/plain");
        }
    }

    std::function<Answer(const Request&)> script;
    std::mutex mutex;
    std::vector<Request> received;
    std::latch closing{1};
    httplib::Server http;
    int port = 0;
    // Declared last, so it is destroyed and joined first, while the server and the latch that its
    // thread uses still exist.
    std::jthread listener;
};

ScriptedServer::ScriptedServer(std::function<Answer(const Request&)> script)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.script = std::move(script);
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, &state);
    // One request per connection, so that no idle connection keeps a server thread busy.
    state.http.Get(".*", serve)
        .Post(".*", serve)
        .set_keep_alive_max_count(1)
        .set_socket_options([](socket_t) {});
    state.port = state.http.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("no free port");
    // The thread refers to the `State` on the heap, which stays in place. The constructor then
    // waits for the server to run, so a request or a `stop` cannot come too early.
    state.listener = std::jthread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running()) std::this_thread::yield();
}

ScriptedServer::ScriptedServer(const Answer& answer)
    : ScriptedServer([answer](const Request&) { return answer; }) {}

ScriptedServer::~ScriptedServer() {
    // Must come before the end of the listener, which waits for its handlers: one still held by
    // `NeverAnswers` would block the join.
    state_->closing.count_down();
    state_->http.stop();
}

std::string ScriptedServer::Url() const { return fmt::format("Http://127.0.0.1:{}", state_->port); }

std::vector<ScriptedServer::Request> ScriptedServer::Received() const {
    const std::lock_guard lock(state_->mutex);
    return state_->received;
}

}  // namespace quorvane
