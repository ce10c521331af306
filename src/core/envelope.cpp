/*
 * Wraps text for storage and unwraps it again. Writing encrypts, then encodes to Base64 and adds a
 * line break; reading takes the same steps backwards, and the decoder drops that line break with
 * other white space. Both directions share one cipher routine.
 */
#include "core/envelope.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace vantrell {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;
// Half the range leaves room for Base64, which grows its input by a third, and for the padding
// block.
constexpr std::size_t kLargestInput = INT_MAX / 2;  // OpenSSL counts in int

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int SizeOf(std::string_view text) {
  if (text.size() > kLargestInput) throw FileError("the file is too large");
  return static_cast<int>(text.size());
}

std::string Cipher(std::string_view input, std::string_view key, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The key's length is tested first because OpenSSL reads 32 bytes from the pointer unasked. The
  // order of the tests matters further on too: the final call writes at `body`, which the update
  // has just set.
  if (key.size() != kKeySize || !context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), SizeOf(input)) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    throw FileError("the file is damaged, or was written with another key");
  }
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Each three bytes begun give four characters, and one more holds the terminator that OpenSSL
  // writes: 16 bytes need 24 + 1, and the resize drops the last.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), SizeOf(bytes)));
  return text;
}

std::string FromBase64(std::string_view spaced) {
  std::string text(spaced);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const std::string_view padding =
      std::string_view(text).substr(std::min(text.find('='), text.size()));

  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), SizeOf(text));
  // `padding` runs from the first '=' to the end, so this admits none, one or two, and nothing
  // after them.
  if (size != SizeOf(text) / 4 * 3 || text.size() % 4 != 0 ||
      !std::string_view("==").starts_with(padding)) {
    throw FileError("the file is not Base64 text");
  }
  // OpenSSL counts padding as decoded zero bytes: 24 characters ending in "==" give 18, of which
  // 16 are real.
  bytes.resize(size - padding.size());
  return bytes;
}

}  // namespace

std::string ConductEncryption(std::string_view input, std::string_view keyValue) {
  return ToBase64(Cipher(input, keyValue, true));
}

std::string ConductDecrypt(std::string_view valueDense, std::string_view keyValue) {
  return Cipher(FromBase64(valueDense), keyValue, false);
}

void WriteEnvelope(const Path& file, std::string_view content, std::string_view key) {
  WriteFile(file, ConductEncryption(content, key) + '\n');
}

std::string ReadEnvelope(const Path& file, std::string_view key) {
  return ConductDecrypt(ReadFile(file), key);
}

}  // namespace vantrell
