/// A server on a real socket that answers as a test tells it to, and an address at which none does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

/// Nothing listens on this port, so a connection is refused.
inline constexpr char kRefusingUrl[] = "http://127.0.0.1:1";

class ScriptedServer {
public:
    struct Request {
        std::string path;
        std::string contentType;
        std::string body;  ///< Of a form, the content of its part "file".
        std::string fileName;
        std::string id;
    };

    enum class Fault { None, NeverAnswers, BreaksOff };

    struct Answer {
        int status = 200;
        std::string body = "continue";
        Fault fault = Fault::None;
    };

    /// `script` runs on the server's thread.
    explicit ScriptedServer(std::function<Answer(const Request&)> script);
    /// Gives the same answer to every request.
    explicit ScriptedServer(const Answer& answer);
    ~ScriptedServer();

    std::string Url() const;
    std::vector<Request> Received() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quorvane
