/// Whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folders first. When it throws, the old content is still whole.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// The files directly in a folder, sorted by name; none when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace quorvane
