/// Enciphered text files that are replaced whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::FileUtils {

/// Makes the folder if need be. Throws if the file cannot be written, and then leaves the old one as it was.
void SaveJsonToFile(const std::filesystem::path& file, std::string_view json);
/// The deciphered text; none if there is no such file, or it holds only blanks and line breaks. Throws if it
/// cannot be read.
std::optional<std::string> LoadJsonFromFile(const std::filesystem::path& file);
/// A missing file is no error; any other failure is logged.
void DeleteRecordFile(const std::filesystem::path& file);

}  // namespace quorvane::FileUtils
