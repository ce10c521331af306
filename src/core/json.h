#pragma once

#include <string>
#include <string_view>

// The tokens of the records' stored form. It is JSON but for two things: a text holds its line
// breaks raw, and a double always shows a "." or an exponent.
namespace vantrell {

void WriteJson(std::string& out, int value);
void WriteJson(std::string& out, double value);
void WriteJson(std::string& out, std::string_view text);

/// Takes tokens from a text. Every fault throws a `FileError` that gives the line.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text(text) {}

  int ReadInt();
  double ReadDouble();
  std::string ReadText();
  /// Takes the next value if it is null.
  bool TakeNull() { return TakeWord("null"); }
  void SkipValue();
  void ExpectEnd();

  /// Calls `element()`, which must read one value, for each element of an array.
  template <class Element>
  void ReadArray(Element element) {
    if (!Open('[', ']')) return;
    do {
      element();
    } while (More(']'));
  }

  /// Calls `member(key)`, which must read one value, for each member of an object.
  template <class Member>
  void ReadObject(Member member) {
    if (!Open('{', '}')) return;
    do {
      const std::string key = ReadText();
      Expect(':');
      member(key);
    } while (More('}'));
  }

  [[noreturn]] void Fail(std::string_view why) const;

 private:
  char Peek();
  bool Take(char token);
  bool TakeWord(std::string_view word);
  void Expect(char token);
  /// Says whether there is anything inside.
  bool Open(char opening, char closing);
  bool More(char closing);
  template <class Number>
  Number ReadNumber(std::string_view expected);
  void ReadEscape(std::string& out);
  char32_t ReadCodeUnit();

  std::string_view text;
  std::size_t at = 0;
  int depth = 0;
};

}  // namespace vantrell
