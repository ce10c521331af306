/*
 * Turns parsed rich text into HTML for Qt: ToMarkup splits each span into a seen and an unseen
 * part, and Append escapes, colours and sizes each part.
 */
#include "app/markup.h"

#include <QColor>

#include "platform/text.h"
#include "ui/rich_text.h"
#include "ui/screen.h"

namespace vantrell {
namespace {

constexpr int kCanvasWidth = 405;

// Chosen to be read on a dark card, where plain blue and purple cannot be.
constexpr std::pair<std::string_view, const char*> kInks[] = {
    {"white", "#e9dfc8"},  {"lime", "#8fd16a"}, {"cyan", "#62cfd6"},
    {"purple", "#c491f2"}, {"red", "#f47a6b"},  {"orange", "#f5a742"},
    {"green", "#6fc48a"},  {"blue", "#7fb2f5"}, {"yellow", "#f0d75e"},
};

void Append(Markup& markup, std::string_view text, const QString& colour, int size) {
  if (text.empty()) return;
  QString html = ToQt(text).toHtmlEscaped();
  // Done after the escaping, or these entities would be escaped too. HTML folds runs of spaces and
  // drops one at a line's start, hence the hard spaces; line breaks go last because the step
  // before looks for them.
  html.replace("  ", " &nbsp;").replace("\n ", "\n&nbsp;").replace("\n", "<br>");
  // Both values go in at one pass, so a percent sign with a digit in the text is left alone.
  if (!colour.isEmpty()) html = QString("<font color=\"%1\">%2</font>").arg(colour, html);
  if (size > 0) {
    markup.sized = true;
    const int pixels = std::max(size * kCanvasWidth / ui::Screen::kWidth, 1);
    html = QString("<span style=\"font-size:%1px\">%2</span>").arg(QString::number(pixels), html);
  }
  markup.html += html;
}

}  // namespace

QString Ink(std::string_view word) {
  for (const auto& [name, colour] : kInks) {
    if (name == word) return colour;
  }
  return word.starts_with('#') && QColor::isValidColor(ToQt(word)) ? ToQt(word) : QString();
}

Markup ToMarkup(std::string_view richText, int revealed) {
  Markup markup;
  for (const ui::Span& span : ui::ParseRichText(richText)) {
    // With 4 revealed, the spans "abc" and "def" show "abc" and leave 1, so "d" is shown and "ef"
    // is drawn fully transparent.
    const std::string_view seen = Prefix(span.text, revealed);
    revealed -= Length(seen);
    Append(markup, seen, Ink(span.colour), span.size);
    Append(markup, std::string_view(span.text).substr(seen.size()), "#00000000", span.size);
  }
  return markup;
}

}  // namespace vantrell
