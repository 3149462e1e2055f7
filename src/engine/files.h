/// Whole files.
#pragma once

#include <filesystem>
#include <string>

namespace quorvane {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace quorvane
