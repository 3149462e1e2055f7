/// The envelope of a record: a line with the Base64 of a fresh vector, and one with that of the AES-CBC
/// ciphertext.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::SecurityUtil {

std::string EncryptText(std::string_view plainText);
/// Throws `RecordError` if the text is no envelope, is damaged or was written with another key.
std::string DecryptText(std::string_view cipherText);

}  // namespace quorvane::SecurityUtil
