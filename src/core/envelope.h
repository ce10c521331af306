#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

// The envelope of the catalogue and of every slot: one line of Base64 around AES-256-ECB.
// It keeps casual eyes out and is no protection beyond that. Every fault throws a `FileError`.
namespace vantrell {

std::string ConductEncryption(std::string_view input, std::string_view keyValue);
/// White space anywhere in `valueDense` is skipped.
std::string ConductDecrypt(std::string_view valueDense, std::string_view keyValue);

void WriteEnvelope(const Path& file, std::string_view content, std::string_view key);
std::string ReadEnvelope(const Path& file, std::string_view key);

// The catalogue in the read-only data folder: as the game reads it, and before it is wrapped.
inline constexpr std::string_view kCatalogueFile = "GameData1.json";
inline constexpr std::string_view kPlainCatalogueFile = "GameData.json";

}  // namespace vantrell
