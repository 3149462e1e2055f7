/*
 * Reads whole files, lists folders, and replaces files by way of a draft. A write fills a sibling
 * file, syncs it to disk, and then renames it over the target, so a failure before the rename
 * leaves the target untouched.
 */
#include "engine/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

/// Returns only when the text has reached the disk.
void WriteAndSync(const fs::path& file, std::string_view text) {
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "wb"));
    // The chain stops at the first failure, so `errno` is still that call's own. The flush must
    // precede `fsync`, which knows nothing of bytes still in the stream's buffer.
    const bool written = stream && std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category());
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An unopened file skips `file_size`, which would throw its own error; the read below then
    // fails and names the path.
    std::string content(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    // The draft shares the target's folder because a rename cannot cross filesystems: `a.json` is
    // drafted as `a.json.tmp`.
    const fs::path draft = fs::path(path).concat(".tmp");
    try {
        WriteAndSync(draft, content);
        fs::rename(draft, path);
    } catch (...) {
        // With an error code, a failed removal cannot displace the exception being rethrown.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

}  // namespace quorvane
