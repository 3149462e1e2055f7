/*
 * Wraps the HTTP client in calls that answer with a plain string or a bool. The GET blocks, while
 * both posts build their body first, go through `Post` and are awaited. They differ in what
 * becomes of a failure, so a caller has to know which of them can throw.
 */
#include "foundation/web_util.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "gamedata/global_data_holder.h"

namespace quorvane::WebUtil {
namespace {

constexpr std::chrono::seconds kTimeout{3};

// The ordered object keeps the fields in the order given; a repeated name keeps its first place
// and takes the last value.
JsonBody ToJson(const JsonFields& fields) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) object[name] = value;
    // Pasted text may be broken UTF-8.
    return {object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Reads the whole file into memory, and sends its bare name without the local folder.
FormBody ToForm(const std::filesystem::path& file) {
    return {{.name = "file", .content = ReadFile(file), .fileName = file.filename()},
            {.name = "id", .content = GlobalDataHolder::GetInstance().UserId}};
}

Task<HttpResponse> Post(std::string url, HttpBody body) {
    return Http::Send({.url = std::move(url), .body = std::move(body), .timeout = kTimeout});
}

}  // namespace

Task<std::string> GetValueFromRemote(std::string url) {
    try {
        const HttpResponse response = Http::SendBlocking({.url = url, .timeout = kTimeout});
        if (response.IsSuccess()) co_return response.body;
        LogError(fmt::format("{}请求错误，错误码{}", url, response.StatusName()));
    } catch (const HttpError& error) {
        switch (error.kind) {
            // Passed on so that the caller can tell an unreachable server from an empty answer.
            case HttpError::Kind::Unreachable: throw;
            case HttpError::Kind::BrokenBody: LogException(error); break;
            case HttpError::Kind::TimedOut: fmt::print("请求超时\n"); break;
        }
    }
    // Reached after an error status, a broken body or a time-out.
    co_return "";
}

Task<bool> PostRequestAsync(JsonFields data, std::string url) {
    try {
        Task<HttpResponse> post = Post(url, ToJson(data));
        const HttpResponse response = co_await post;
        // A success status is not enough: the body must equal `kAccepted` exactly.
        if (response.IsSuccess()) co_return response.body == ServerProtocol::kAccepted;
        Log(fmt::format("请求失败，状态码: {0}", response.StatusName()));
    } catch (const std::exception& error) {
        Log(fmt::format("请求发生异常: {}", error.what()));
    }
    co_return false;
}

Task<std::string> UpLoadFileToServer(std::filesystem::path filePath, std::string uploadUrl) {
    // A folder counts as missing too, and nothing is sent.
    if (!std::filesystem::is_regular_file(filePath)) co_return fmt::format("文件{}不存在", filePath.string());
    Task<HttpResponse> post = Post(uploadUrl, ToForm(filePath));
    const HttpResponse response = co_await post;
    if (response.IsSuccess()) co_return response.body;
    co_return "error code:" + response.StatusName();
}

}  // namespace quorvane::WebUtil
