#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rich text knows <color=lime>…</color>, <size=60>…</size> and the story's {color=red}…{/color}.
// Everything else is drawn as it stands.
namespace vantrell::ui {

/// A stretch of text in one style.
struct Span {
  std::string text;
  std::string colour;  // a colour word or #rrggbb; empty for the label's own
  int size = 0;        // in pixels of a screen 1080 wide; 0 for the label's own

  bool operator==(const Span&) const = default;
};

std::vector<Span> ParseRichText(std::string_view text);

/// What a reader sees: the text without its tags.
std::string PlainText(std::string_view text);

/// Rich text that shows exactly `text`, whatever tags it holds. For all that a player typed.
std::string Literal(std::string_view text);

/// "<color=" + colour + ">" + text + "</color>", the text taken literally.
std::string Coloured(std::string_view text, std::string_view colour);

}  // namespace vantrell::ui
