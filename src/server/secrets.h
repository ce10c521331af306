#pragma once

#include <string>
#include <string_view>

namespace vantrell::server {

/// Argon2id, salted. It takes some tens of milliseconds on purpose.
std::string HashPassword(std::string_view password);
bool IsPasswordOf(const std::string& hash, std::string_view password);

/// 256 random bits in hexadecimal.
std::string NewToken();
/// What is stored in place of a token.
std::string Fingerprint(std::string_view token);

std::string Base64(std::string_view bytes);

}  // namespace vantrell::server
