/// The three kinds of request that the game sends to its server, each bounded to three seconds.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"
#include "foundation/server_protocol.h"

namespace quorvane::WebUtil {

/// The members of a JSON object of texts, in order.
using JsonFields = std::vector<std::pair<std::string, std::string>>;

/// The answer to a GET; empty after a time-out or an error status. Blocks the main thread while it waits.
/// Throws `HttpError` when the server cannot be reached.
Task<std::string> GetValueFromRemote(std::string url);

/// Posts the fields as JSON and tells whether the server accepted them. Errors are logged, not thrown.
Task<bool> PostRequestAsync(JsonFields data, std::string url);

/// Posts a file with the user ID. Gives the server's answer, or a text that names the missing file or the
/// error status. Throws `HttpError` after a time-out or when the server cannot be reached.
Task<std::string> UpLoadFileToServer(std::filesystem::path filePath, std::string uploadUrl);

}  // namespace quorvane::WebUtil
