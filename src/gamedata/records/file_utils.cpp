/*
 * Keeps record texts enciphered on disk, without looking at what they mean.
 */
#include "gamedata/records/file_utils.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "gamedata/records/security_util.h"

namespace quorvane::FileUtils {

namespace fs = std::filesystem;

void SaveJsonToFile(const fs::path& file, std::string_view json) {
    WriteFile(file, SecurityUtil::EncryptText(json));
}

std::optional<std::string> LoadJsonFromFile(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    const std::string text = ReadFile(file);
    // A blank file counts as no record and is not passed on to be deciphered.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    return SecurityUtil::DecryptText(text);
}

void DeleteRecordFile(const fs::path& file) {
    std::error_code error;
    // This overload reports through `error` instead of throwing, and leaves it clear when the file
    // does not exist.
    fs::remove(file, error);
    if (error) LogError(fmt::format("Could not delete {}: {}", file.filename().string(), error.message()));
}

}  // namespace quorvane::FileUtils
