#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The standard alphabet, padded, on one line.
std::string base64Encode(std::string_view bytes);
/// Skips whatever is not in the alphabet.
std::string base64Decode(std::string_view text);

/// Digests are 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);
std::string hmacMd5(std::string_view bytes, std::string_view key);

/// AES-256-CBC in the format of `openssl enc -aes-256-cbc -pbkdf2`.
std::string encrypt(std::string_view bytes, std::string_view password);
std::optional<std::string> decrypt(std::string_view bytes, std::string_view password);

/// Makes text safe as one component of an address.
std::string percentEncode(std::string_view text);

} // namespace platform
