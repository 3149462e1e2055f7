#include "engine/files.h"

#include <fstream>
#include <stdexcept>

namespace quorvane {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content(file ? std::filesystem::file_size(path) : 0, '\0');
    if (!file.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

}  // namespace quorvane
