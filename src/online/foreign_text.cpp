#include "online/foreign_text.h"

#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

// Line breaks, and the marks that turn the direction of the rest of a line.
constexpr std::u32string_view kLineControls =
    U"\n\u2028\u2029\x202a\x202b\x202c\x202d\x202e\x2066\x2067\x2068\x2069";

std::string Flattened(std::string line) {
  for (const char32_t control : kLineControls) {
    std::string bytes;
    AppendCharacter(bytes, control);
    line = ReplaceAll(std::move(line), bytes, " ");
  }
  return line;
}

}  // namespace

std::string OneLine(std::string_view text) { return Flattened(ui::Literal(text)); }

std::string OwnColours(std::string_view text) {
  std::string safe;
  for (const ui::Span& span : ui::ParseRichText(text)) {
    safe += span.colour.empty() ? ui::Literal(span.text) : ui::Coloured(span.text, span.colour);
  }
  return safe;
}

std::string Heading(std::string_view text) { return Flattened(OwnColours(text)); }

}  // namespace vantrell
