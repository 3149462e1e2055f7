/*
 * Derives the paths of a user's two records from the save folder and the encoded user ID.
 */
#include "foundation/user_folder.h"

#include <fmt/format.h>

#include "foundation/constants.h"

namespace quorvane {
namespace {

// `%` is not listed, so it is encoded as well, and two different names cannot get the same
// encoding.
constexpr std::string_view kPlainBytes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_+=-";

}  // namespace

std::string PercentEncode(std::string_view name) {
    std::string encoded;
    for (const char byte : name) {
        if (kPlainBytes.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast keeps a byte above 7F from formatting as a negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::filesystem::path UserFolder(std::string_view userId) {
    return Constants::SaveDir() / PercentEncode(userId);
}

std::filesystem::path GameRecordPath(std::string_view userId) { return UserFolder(userId) / "game.txt"; }

std::filesystem::path JourneyRecordPath(std::string_view userId) {
    return UserFolder(userId) / "journey.txt";
}

}  // namespace quorvane
