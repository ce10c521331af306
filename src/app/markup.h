#pragma once

#include <QString>

#include <string_view>

namespace vantrell {

/// The colour that a colour word is drawn in, as "#rrggbb"; empty for an unknown word.
QString Ink(std::string_view word);

struct Markup {
  QString html;
  bool sized = false;  // needs Qt's full rich text, which is slower than its styled text
};

/// The game's rich text as Qt draws it. Letters after the first `revealed` take up their room but
/// cannot be seen, so that a line does not shift as it appears.
Markup ToMarkup(std::string_view richText, int revealed);

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vantrell
