/*
 * Turns text into an encrypted two-line envelope and back, using OpenSSL. EncryptText draws the
 * vector, runs the cipher with it and encodes both parts; DecryptText splits the lines, decodes
 * them and runs the cipher the other way. Both go through RunCipher, which takes its key from
 * Constants, and malformed input or a failed cipher step leaves as a RecordError.
 */
#include "gamedata/records/security_util.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "foundation/constants.h"
#include "gamedata/records/record_error.h"

namespace quorvane::SecurityUtil {
namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kKeyBytes = 24;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The values are what EVP_CipherInit_ex expects as its direction: 1 encrypts, 0 decrypts.
enum class Way { Decipher = 0, Encipher = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string ToBase64(std::string_view bytes) {
    // Base64 turns each 3 bytes, or a shorter last group, into 4 characters, and EVP_EncodeBlock
    // adds a zero byte that needs room too: 16 bytes get 25 characters here, and the resize cuts
    // them to 24.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes))));
    return text;
}

std::string FromBase64(std::string_view text) {
    // Splitting at the line feed leaves a carriage return behind when lines end in both; it has to
    // go before the length and padding are read.
    if (text.ends_with('\r')) text.remove_suffix(1);
    std::string bytes(text.size(), '\0');
    const int decoded = EVP_DecodeBlock(Buffer(bytes), Bytes(text), Length(text));
    // OpenSSL counts a zero byte for each "=" of padding.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock answers -1 for bad text, which is below every possible padding.
    if (decoded < padding) throw RecordError("the file is not Base64 text");
    bytes.resize(static_cast<std::size_t>(decoded - padding));
    return bytes;
}

std::string RunCipher(Way way, std::string_view vector, std::string_view input) {
    const std::string_view key = Constants::SecurityKey();
    if (key.size() != kKeyBytes) throw RecordError("the record key is not 24 bytes long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering, so 16 bytes of text become 32; the spare block
    // leaves room for that.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_192_cbc(), nullptr, Bytes(key), Bytes(vector),
                          static_cast<int>(way)) == 1 &&
        EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), Length(input)) == 1 &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail) == 1;
    if (!done) {
        throw RecordError(way == Way::Encipher ? "the cipher failed"
                                               : "the file is damaged, or was written with another key");
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string EncryptText(std::string_view plainText) {
    std::string vector(kBlockBytes, '\0');
    // A new vector for each call lets equal texts give different envelopes.
    if (RAND_bytes(Buffer(vector), Length(vector)) != 1) throw RecordError("the system gave no random bytes");
    return ToBase64(vector) + '\n' + ToBase64(RunCipher(Way::Encipher, vector, plainText));
}

std::string DecryptText(std::string_view cipherText) {
    const std::size_t lineEnd = cipherText.find('\n');
    if (lineEnd == std::string_view::npos) throw RecordError("the file lacks its second line");
    const std::string vector = FromBase64(cipherText.substr(0, lineEnd));
    if (vector.size() != kBlockBytes) throw RecordError("the file does not begin with a vector of 16 bytes");

    const std::string_view rest = cipherText.substr(lineEnd + 1);
    // Whatever follows a second line break is ignored.
    std::string plainText = RunCipher(Way::Decipher, vector, FromBase64(rest.substr(0, rest.find('\n'))));
    if (plainText.starts_with(kByteOrderMark)) plainText.erase(0, kByteOrderMark.size());
    return plainText;
}

}  // namespace quorvane::SecurityUtil
