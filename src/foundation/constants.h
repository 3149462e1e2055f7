/// The folders, the record key and the server's address.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorvane::Constants {

/// The rich-text colour of heal amounts.
inline constexpr std::string_view HealColor = "#26ED12";

std::filesystem::path SaveDir();
std::filesystem::path LogDir();
/// Its 24 bytes are the records' AES key.
std::string_view SecurityKey();

/// The game server's base URL, without a closing slash.
std::string ServerURL();
/// Says where the server is when the build names no host. `url` is asked at each need, and no earlier.
void UseLocalServer(std::function<std::string()> url);

}  // namespace quorvane::Constants
