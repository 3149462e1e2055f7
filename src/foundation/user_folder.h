/// Where a user's records lie. A user ID comes from outside, so it never reaches a path unencoded.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane {

/// Percent-encodes every byte outside A-Za-z0-9_+=- , which leaves no separator and no dot.
std::string PercentEncode(std::string_view name);

/// The user's folder in `Constants::SaveDir()`. It may not exist yet.
std::filesystem::path UserFolder(std::string_view userId);

std::filesystem::path GameRecordPath(std::string_view userId);
std::filesystem::path JourneyRecordPath(std::string_view userId);

}  // namespace quorvane
