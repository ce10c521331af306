#include "online/foreign_text.h"

#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {

std::string OneLine(std::string_view text) {
  std::string line = ui::Literal(text);
  for (const std::string_view lineBreak : {"\n", "\u2028", "\u2029"}) {
    line = ReplaceAll(std::move(line), lineBreak, " ");
  }
  return line;
}

std::string OwnColours(std::string_view text) {
  std::string safe;
  for (const ui::Span& span : ui::ParseRichText(text)) {
    safe += span.colour.empty() ? ui::Literal(span.text) : ui::Coloured(span.text, span.colour);
  }
  return safe;
}

}  // namespace vantrell
