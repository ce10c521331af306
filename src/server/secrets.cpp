/*
 * Hashes passwords and tokens, draws random tokens and encodes bytes as text, all through
 * libsodium. The functions that hash or draw random bytes call StartSodium first; Base64 only
 * encodes and does without.
 */
#include "server/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace vantrell::server {
namespace {

constexpr unsigned kPasses = 2;
constexpr std::size_t kMemory = 19 << 20;

using Bytes = std::array<unsigned char, 32>;

// sodium_init runs once even when threads arrive together; it gives 1 if already started, hence 0
// or more.
void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* Raw(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Bytes& bytes) {
  char text[2 * sizeof bytes + 1];
  return sodium_bin2hex(text, sizeof text, bytes.data(), bytes.size());
}

}  // namespace

std::string HashPassword(std::string_view password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kPasses, kMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("there is no memory to hash a password in");
  }
  // The text carries its own salt and cost, so hashes made before a change of kPasses or kMemory
  // still verify.
  return hash;
}

bool IsPasswordOf(const std::string& hash, std::string_view password) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken() {
  StartSodium();
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string Fingerprint(std::string_view token) {
  StartSodium();
  Bytes hash;
  crypto_generichash(hash.data(), hash.size(), Raw(token), token.size(), nullptr, 0);
  return Hex(hash);
}

std::string Base64(std::string_view bytes) {
  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
  // The length counts the closing NUL, which pop_back drops: 3 bytes need 5, and leave 4
  // characters.
  std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), Raw(bytes), bytes.size(), kVariant);
  text.pop_back();
  return text;
}

}  // namespace vantrell::server
