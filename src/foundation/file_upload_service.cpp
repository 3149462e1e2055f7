/*
 * Sends files to the server one after another and reduces each answer to a bool. Both public
 * functions run inside `FalseOnError`, so an exception ends the remaining uploads, while a refused
 * log file lets the loop go on.
 */
#include "foundation/file_upload_service.h"

#include <fmt/format.h>

#include "engine/files.h"
#include "engine/log.h"
#include "foundation/constants.h"
#include "foundation/user_folder.h"
#include "foundation/web_util.h"
#include "gamedata/global_data_holder.h"

namespace quorvane::FileUploadService {
namespace {

namespace fs = std::filesystem;

Task<bool> Upload(fs::path file, const char* serverPath) {
    const std::string url = Constants::ServerURL() + serverPath;
    const std::string answer = co_await WebUtil::UpLoadFileToServer(file, url);
    // A missing file or an error status comes back as some other text, and so reads as false too.
    co_return answer == ServerProtocol::kAccepted;
}

Task<bool> UploadLogFiles() {
    const std::vector<fs::path> files = ListFiles(Constants::LogDir());
    bool success = true;
    for (const fs::path& file : files) {
        const bool accepted = co_await Upload(file, ServerProtocol::kLogPath);
        if (accepted) fs::remove(file);
        // One refusal settles the result without stopping the loop; an empty folder gives true.
        success = success && accepted;
    }
    co_return success;
}

Task<bool> UploadRecordFiles() {
    const std::string userId = GlobalDataHolder::GetInstance().UserId;
    const fs::path game = GameRecordPath(userId);
    const fs::path journey = JourneyRecordPath(userId);
    const bool accepted = co_await Upload(game, ServerProtocol::kRecordPath);
    // A missing journey record is no failure: the result is then that of the game record.
    if (!accepted || !fs::exists(journey)) co_return accepted;
    co_return co_await Upload(journey, ServerProtocol::kRecordPath);
}

Task<bool> FalseOnError(Task<bool> uploads) {
    try {
        co_return co_await uploads;
    } catch (const std::exception& error) {
        LogError(fmt::format("An upload failed: {}", error.what()));
    }
    co_return false;
}

}  // namespace

Task<bool> UploadLog() { return FalseOnError(UploadLogFiles()); }

Task<bool> UploadRecord() { return FalseOnError(UploadRecordFiles()); }

}  // namespace quorvane::FileUploadService
