// Rich text, as the rules parse it and the window draws it. Names, chat lines and mail come from
// other players; the first byte is how many letters a typewriter has revealed.

#include "app/markup.h"
#include "fuzz/fuzz.h"
#include "platform/text.h"
#include "ui/rich_text.h"

using namespace vantrell;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int revealed = data[0];
  const std::string_view text = fuzz::Text(data + 1, size - 1);

  const std::vector<ui::Span> spans = ui::ParseRichText(text);
  std::string plain;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const ui::Span& span = spans[i];
    Require(!span.text.empty(), "a span has text");
    Require(span.size >= 0 && span.size <= 300, "a size is within bounds");
    Require(i == 0 || spans[i - 1].colour != span.colour || spans[i - 1].size != span.size,
            "neighbouring spans differ in style");
    plain += span.text;
  }
  Require(plain == ui::PlainText(text), "the plain text is the spans' text");

  // What a player typed shows exactly as typed, also inside the game's own tags.
  Require(ui::PlainText(ui::Literal(text)) == text, "a literal shows as it stands");
  const std::vector<ui::Span> coloured = ui::ParseRichText(ui::Coloured(text, "red"));
  Require(coloured.size() == (text.empty() ? 0 : 1), "coloured text is one span");
  Require(text.empty() || (coloured[0].text == text && coloured[0].colour == "red"),
          "coloured text keeps its letters and takes the colour");

  // A tag may ask for the clear ink itself; only the typewriter's own must be gone.
  const Markup markup = ToMarkup(text, revealed);
  Require(revealed < Length(plain) || Contains(text, "#00000000") ||
              !markup.html.contains("\"#00000000\""),
          "once every letter is revealed, none is hidden");
  return 0;
}
