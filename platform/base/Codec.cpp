/*
 * Converts bytes to and from text forms and encrypts them under a password, with OpenSSL doing the
 * digests and the cipher. Both `encrypt` and `decrypt` go through `runCipher`, which derives its
 * key from the password and a salt. The salt travels in front of the encrypted bytes, so the
 * password is all that a reader has to know. The functions share no state between calls.
 */
#include "platform/base/Codec.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <memory>
#include <span>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::string_view saltMark = "Salted__";
constexpr int saltLength = 8;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The high half of a byte comes first: 0xAF becomes "af". Sixteen bytes therefore give 32 digits.
std::string hexadecimal(std::span<const unsigned char> bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

// Derives 48 bytes from password and salt: the first 32 are the key, the last 16 the initial
// block. The same password and salt thus give the same pair in both directions. Null means that a
// step failed, such as the padding check at the end of a decryption.
std::optional<std::string> runCipher(std::string_view input, std::string_view password, std::string_view salt,
                                     bool isEncrypting) {
    constexpr int keyLength = 32;
    constexpr int blockLength = 16;
    constexpr int rounds = 10'000;

    std::array<unsigned char, keyLength + blockLength> secret{};
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds up to one block: 10 bytes encrypt to 16, and 16 bytes to 32. The surplus is cut
    // off once both lengths are known.
    std::string output(input.size() + blockLength, '\0');
    int body = 0;
    int tail = 0;
    if (!PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), bytesOf(salt), int(salt.size()), rounds, EVP_sha256(),
                           secret.size(), secret.data()) ||
        !EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), secret.data(), &secret[keyLength], isEncrypting) ||
        !EVP_CipherUpdate(cipher.get(), writable(output), &body, bytesOf(input), int(input.size())) ||
        !EVP_CipherFinal(cipher.get(), writable(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

std::string base64Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // `EVP_EncodeBlock` also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writable(text), bytesOf(bytes), int(bytes.size()));
    return text;
}

std::string base64Decode(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const std::size_t digit = alphabet.find(character);
        if (digit == std::string_view::npos)
            continue;
        // Old bits run off the top of `pending` harmlessly, as only the lowest `pendingBits` still
        // matter. "TWE=" brings 6, then 12 bits, which yields "M" and leaves 4; the next 6 make
        // 10, which yields "a". The last 2 bits are dropped.
        pending = pending << 6 | unsigned(digit);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += char(pending >> pendingBits);
        }
    }
    return bytes;
}

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return hexadecimal(digest);
}

std::string hmacMd5(std::string_view bytes, std::string_view key) {
    std::array<unsigned char, 16> digest{};
    HMAC(EVP_md5(), key.data(), int(key.size()), bytesOf(bytes), bytes.size(), digest.data(), nullptr);
    return hexadecimal(digest);
}

std::string encrypt(std::string_view bytes, std::string_view password) {
    std::string salt(saltLength, '\0');
    if (RAND_bytes(writable(salt), saltLength) != 1)
        throw std::runtime_error("The system has no random numbers to encrypt with.");
    // Five bytes become 8 of mark, 8 of salt and 16 of cipher text. A failed cipher throws here,
    // through `value`.
    return std::string(saltMark) + salt + runCipher(bytes, password, salt, true).value();
}

std::optional<std::string> decrypt(std::string_view bytes, std::string_view password) {
    if (!bytes.starts_with(saltMark) || bytes.size() < saltMark.size() + saltLength)
        return std::nullopt;
    bytes.remove_prefix(saltMark.size());
    return runCipher(bytes.substr(saltLength), password, bytes.substr(0, saltLength), false);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // `find` gives a huge number for a character that is not among the four. Bytes from 128 up
        // never reach `isalnum`, whose answer for them depends on the locale; "é" in UTF-8 becomes
        // "%C3%A9".
        const bool isPlain = byte < 128 && (std::isalnum(byte) || std::string_view("-._~").find(char(byte)) < 4);
        encoded += isPlain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace platform
