#include "gamedata/records/file_utils.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "gamedata/records/record_error.h"
#include "gamedata/records/security_util.h"

namespace quorvane::FileUtils {

namespace fs = std::filesystem;

void SaveJsonToFile(const fs::path& file, std::string_view json) {
    WriteFile(file, SecurityUtil::EncryptText(json));
}

std::optional<std::string> LoadJsonFromFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) throw RecordError(error.message());

    std::string envelope(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(envelope.data(), std::ssize(envelope))) throw RecordError("the file cannot be opened");
    return SecurityUtil::DecryptText(envelope);
}

void DeleteRecordFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) LogError(fmt::format("Could not delete {}: {}", file.filename().string(), error.message()));
}

}  // namespace quorvane::FileUtils
