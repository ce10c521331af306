#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text.
namespace vantrell {

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

/// Without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs between ASCII white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The number of characters, not of bytes.
int Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);
void AppendCharacter(std::string& text, char32_t character);

}  // namespace vantrell
