/// What the game and its server agree on: the paths that follow `Constants::ServerURL()`, and the answer.
#pragma once

namespace quorvane::ServerProtocol {

/// GET: the time in Unix milliseconds, as decimal text.
inline constexpr char kTimePath[] = "/util/getTime";
/// POST: a JSON object with "id" and "text".
inline constexpr char kReportPath[] = "/errorReport/upload";
/// POST, both: a multipart form with the parts "file" and "id".
inline constexpr char kLogPath[] = "/uploadLog";
inline constexpr char kRecordPath[] = "/uploadRecord";

/// The answer to a POST that the server has stored.
inline constexpr char kAccepted[] = "continue";

}  // namespace quorvane::ServerProtocol
