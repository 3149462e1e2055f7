/// A small HTTP client: one connection for each request, with a bound on its whole duration.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/tasks/task.h"

namespace quorvane {

struct JsonBody {
    std::string text;
};

/// One part of a multipart form; a part with a file name is sent as a file.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
};
using FormBody = std::vector<FormPart>;

using HttpBody = std::variant<std::monostate, JsonBody, FormBody>;

/// A GET without a body, a POST with one.
struct HttpRequest {
    std::string url;
    HttpBody body;
    /// In real time, name resolution included.
    std::chrono::milliseconds timeout;
};

struct HttpResponse {
    bool IsSuccess() const { return status / 100 == 2; }
    /// The standard reason without spaces, such as "NotFound"; the number for a status that has none.
    std::string StatusName() const;

    int status = 0;
    std::string body;
};

/// The request brought no complete answer.
class HttpError : public std::runtime_error {
public:
    enum class Kind {
        Unreachable,  ///< It failed before the server answered.
        BrokenBody,   ///< The answer began and broke off.
        TimedOut,
    };

    HttpError(Kind why, const std::string& message) : std::runtime_error(message), kind(why) {}

    Kind kind;
};

namespace Http {

/// Sends the request while the frames go on. Throws `HttpError`.
Task<HttpResponse> Send(HttpRequest request);

/// Sends the request and holds the calling thread until it ends. Throws `HttpError`.
HttpResponse SendBlocking(const HttpRequest& request);

}  // namespace Http

}  // namespace quorvane
