/*
 * Trims, splits, measures and builds UTF-8 text byte by byte, without checking that it is well
 * formed. The views returned point into the caller's text, which must outlive them.
 */
#include "platform/text.h"

#include <algorithm>

namespace vantrell {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  // Blank text must leave here, since `substr` throws for a start of `npos`.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator, so "a," gives "a" and "", and empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    words.push_back(text.substr(0, text.find_first_of(kSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Steps over what was put in, so replacing "a" with "aa" ends.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

int Length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view Prefix(std::string_view text, int count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Stops where the character after the last wanted one starts, so none is cut in half; a count
    // of 0 or less gives nothing.
    if (StartsCharacter(text[at]) && count-- <= 0) return text.substr(0, at);
  }
  return text;
}

void AppendCharacter(std::string& text, char32_t character) {
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  constexpr unsigned kLead[] = {0x00, 0xc0, 0xe0, 0xf0};
  // U+20AC has two following bytes: the lead is 0xe0 | 2, then come 0x82 and 0xac.
  text += static_cast<char>(kLead[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
}

}  // namespace vantrell
