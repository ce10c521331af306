/*
 * Splits tagged text into styled spans, and guards plain text against being read as tags. The
 * parser goes from bracket to bracket and keeps the open colours and sizes on two stacks, whose
 * tops style the text that follows. A bracket that starts no valid tag stays in the text.
 * `Literal` puts a mark after each opening bracket and `ReadBracket` takes it out again, so the
 * two have to agree on it.
 */
#include "ui/rich_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/numbers.h"

namespace vantrell::ui {
namespace {

// The invisible word joiner. After an opening bracket it means that no tag starts there.
constexpr std::string_view kEscape = "\u2060";
// In bytes, with both brackets; it bounds the search that a stray bracket starts.
// `<color=#rrggbb>` takes 15.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 300;

bool IsColour(std::string_view word) {
  return std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '#'; });
}

class Parser {
 public:
  std::vector<Span> Parse(std::string_view text) {
    while (!text.empty()) {
      const std::size_t bracket = std::min(text.find_first_of("<{"), text.size());
      Append(text.substr(0, bracket));
      text.remove_prefix(bracket);
      if (!text.empty()) text.remove_prefix(ReadBracket(text));
    }
    return std::move(spans);
  }

 private:
  /// Returns how many bytes it took.
  std::size_t ReadBracket(std::string_view text) {
    const bool angle = text.front() == '<';
    const std::size_t end = text.substr(0, kLongestTag).find(angle ? '>' : '}');
    if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1), angle)) return end + 1;
    Append(text.substr(0, 1));
    return 1 + (text.substr(1).starts_with(kEscape) ? kEscape.size() : 0);
  }

  bool ApplyTag(std::string_view tag, bool angle) {
    // Without a `=`, `find` gives `npos`, and adding 1 wraps round to 0: the value is then the
    // whole tag.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=") && IsColour(value)) {
      colours.emplace_back(value);
    } else if (tag == "/color" && !colours.empty()) {
      colours.pop_back();
    } else if (angle && tag.starts_with("size=") && ParseInt(value) > 0) {
      // An unreadable number is an empty optional, which is not greater than 0, so `<size=big>`
      // stays text.
      sizes.push_back(std::min(*ParseInt(value), kLargestSize));
    } else if (angle && tag == "/size" && !sizes.empty()) {
      sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    const std::string_view colour = colours.empty() ? "" : colours.back();
    const int size = sizes.empty() ? 0 : sizes.back();
    // Text in an unchanged style joins the last span: `a < b` arrives in three pieces but makes
    // one span.
    if (spans.empty() || spans.back().colour != colour || spans.back().size != size) {
      spans.push_back({.colour = std::string(colour), .size = size});
    }
    spans.back().text += text;
  }

  std::vector<Span> spans;
  // Views into the text being parsed, which must outlive `Parse`.
  std::vector<std::string_view> colours;
  std::vector<int> sizes;
};

}  // namespace

std::vector<Span> ParseRichText(std::string_view text) { return Parser().Parse(text); }

std::string PlainText(std::string_view text) {
  std::string plain;
  for (const Span& span : ParseRichText(text)) plain += span.text;
  return plain;
}

std::string Literal(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char byte : text) {
    escaped += byte;
    if (byte == '<' || byte == '{') escaped += kEscape;
  }
  return escaped;
}

std::string Coloured(std::string_view text, std::string_view colour) {
  // A colour of more than 16 bytes makes the tag outgrow `kLongestTag`, and it then shows as text.
  return fmt::format("<color={}>{}</color>", colour, Literal(text));
}

}  // namespace vantrell::ui
