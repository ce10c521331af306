/*
 * Writes single values and reads them back by recursive descent. The reader keeps one position in
 * the text, and each token is taken by peeking past white space and then moving on. Arrays and
 * objects go through `Open` and `More`, which also track the nesting depth. A mismatch ends in
 * `Fail`, so callers need not test for errors.
 */
#include "core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace vantrell {
namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

void WriteJson(std::string& out, int value) { out += std::to_string(value); }

void WriteJson(std::string& out, double value) {
  const std::string general = General(value);
  out += general;
  // A whole value such as 3 is written "3.0", which keeps it apart from an int.
  if (general.find_first_of(".E") == std::string::npos) out += ".0";
}

void WriteJson(std::string& out, std::string_view text) {
  out += '"';
  for (const char byte : text) {
    if (byte == '"' || byte == '\\') out += '\\';
    out += byte;
  }
  out += '"';
}

template <class Number>
Number JsonReader::ReadNumber(std::string_view expected) {
  Peek();
  // The run of number characters must be used up entirely: "12.5" read as an int stops at the dot
  // and fails. So do a leading plus, an empty run and a value out of range.
  const std::size_t end = std::min(text.find_first_not_of("+-.0123456789Ee", at), text.size());
  Number value{};
  const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, value);
  if (error != std::errc{} || stop != text.data() + end) Fail(fmt::format("expected {}", expected));
  at = end;
  return value;
}

int JsonReader::ReadInt() { return ReadNumber<int>("a whole number"); }

double JsonReader::ReadDouble() { return ReadNumber<double>("a number"); }

std::string JsonReader::ReadText() {
  Expect('"');
  std::string out;
  while (true) {
    const std::size_t start = at;
    while (at < text.size() && text[at] != '"' && text[at] != '\\') ++at;
    if (at == text.size()) Fail("a text does not end");
    out += text.substr(start, at - start);
    // Steps over the quote or the backslash alike; after a backslash the escape is decoded and the
    // loop goes on.
    if (text[at++] == '"') return out;
    ReadEscape(out);
  }
}

void JsonReader::SkipValue() {
  switch (Peek()) {
    // The recursion is bounded, since `Open` refuses to nest too deeply.
    case '{': ReadObject([this](const std::string&) { SkipValue(); }); break;
    case '[': ReadArray([this] { SkipValue(); }); break;
    case '"': ReadText(); break;
    default:
      if (!TakeNull() && !TakeWord("true") && !TakeWord("false")) ReadDouble();
  }
}

void JsonReader::ExpectEnd() {
  Peek();
  if (at != text.size()) Fail("there is more after the end");
}

void JsonReader::Fail(std::string_view why) const {
  throw FileError(
      fmt::format("line {}: {}", std::ranges::count(text.substr(0, at), '\n') + 1, why));
}

char JsonReader::Peek() {
  const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (at < text.size() && isSpace(text[at])) ++at;
  // The zero byte stands for the end of the text and matches no token that is asked for.
  return at < text.size() ? text[at] : '\0';
}

bool JsonReader::Take(char token) {
  if (Peek() != token) return false;
  ++at;
  return true;
}

bool JsonReader::TakeWord(std::string_view word) {
  if (Peek() != word.front() || !text.substr(at).starts_with(word)) return false;
  at += word.size();
  return true;
}

void JsonReader::Expect(char token) {
  if (!Take(token)) Fail(fmt::format("expected '{}'", token));
}

bool JsonReader::Open(char opening, char closing) {
  Expect(opening);
  // An empty pair returns before the depth is raised, because `More`, which lowers it, is then not
  // called.
  if (Take(closing)) return false;
  if (++depth > kDeepestNesting) Fail("nested too deeply");
  return true;
}

bool JsonReader::More(char closing) {
  if (Take(',')) return true;
  Expect(closing);
  --depth;
  return false;
}

void JsonReader::ReadEscape(std::string& out) {
  // The two strings run in parallel: 'n' is at index 5 in the first, and the line feed at 5 in the
  // second.
  constexpr std::string_view kEscapes = "\"\\/bfnrt";
  constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
  const char letter = at < text.size() ? text[at++] : '\0';
  if (const std::size_t index = kEscapes.find(letter); index != std::string_view::npos) {
    out += kMeanings[index];
    return;
  }
  if (letter != 'u') Fail("unknown escape");

  char32_t character = ReadCodeUnit();
  if (character >> 10 == 0xd800 >> 10 && text.substr(at).starts_with("\\u")) {
    const std::size_t before = at;
    at += 2;
    if (const char32_t low = ReadCodeUnit(); low >> 10 == 0xdc00 >> 10) {
      // Each half of the pair gives ten bits: d83d and de00 give 3d and 200, together f600, and so
      // U+1F600.
      character = 0x10000 + ((character & 0x3ff) << 10 | (low & 0x3ff));
    } else {
      // The second escape is no low half, so it is left to be read as a character of its own.
      at = before;
    }
  }
  const bool halfOfAPair = character >= 0xd800 && character <= 0xdfff;
  AppendCharacter(out, halfOfAPair ? U'\ufffd' : character);
}

char32_t JsonReader::ReadCodeUnit() {
  const std::string_view digits = text.substr(at, 4);
  unsigned unit = 0;
  const char* stop = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  // Catches both a text that ends early and a character that is no hexadecimal digit.
  if (stop - digits.data() != 4) Fail("expected four hexadecimal digits");
  at += 4;
  return unit;
}

}  // namespace vantrell
