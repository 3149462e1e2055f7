#include "gamedata/records/file_utils.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/log.h"
#include "gamedata/records/record_error.h"
#include "gamedata/records/security_util.h"

namespace quorvane::FileUtils {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

/// Returns only when the text has reached the disk.
void WriteAndSync(const fs::path& file, std::string_view text) {
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "wb"));
    const bool written = stream && std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category());
}

}  // namespace

void SaveJsonToFile(const fs::path& file, std::string_view json) {
    fs::create_directories(file.parent_path());
    const fs::path draft = fs::path(file).concat(".tmp");
    try {
        WriteAndSync(draft, SecurityUtil::EncryptText(json));
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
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
