/*
 * Turns the text of story files into blocks of flat step lists. The reader first drops blank lines
 * and remarks, then descends through the rest by indentation: blocks hold steps, and conditions
 * and menus hold indented bodies. Nesting disappears on the way, as branches, options and skips
 * store positions in their block's list, filled in once the reader knows where a body ends. Any
 * mistake ends the reading with an error that names the file and line.
 */
#include "flowchart/script.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "platform/numbers.h"
#include "platform/text.h"

namespace vantrell::flowchart {
namespace {

constexpr int kDeepestNesting = 32;

// `text` is a view into the script, which must outlive the reader; finished steps hold copies.
struct Line {
  std::string_view text;
  std::size_t indent;
  int number;
};

/// What follows `keyword` on a line that starts with it as a word of its own.
std::optional<std::string_view> After(std::string_view text, std::string_view keyword) {
  if (!text.starts_with(keyword)) return std::nullopt;
  text.remove_prefix(keyword.size());
  // Keeps "iffy" from counting as "if". A bare keyword yields an empty view, which callers
  // distinguish from no match.
  if (!text.empty() && text.front() != ' ') return std::nullopt;
  return Trim(text);
}

class ScriptReader {
 public:
  ScriptReader(std::string_view text, const std::string& file) : file(file) {
    for (const std::string_view raw : Split(text, '\n')) {
      // Skipped lines count as well, so the numbers match the file.
      ++line;
      const std::string_view content = Trim(raw);
      if (content.empty() || content.starts_with('#')) continue;
      const std::size_t indent = raw.find_first_not_of(' ');
      if (raw[indent] == '\t') Fail("indent with spaces, not tabs");
      lines.push_back({content, indent, line});
    }
  }

  Script Read() {
    while (next < lines.size()) {
      const std::string_view text = Take();
      if (const auto name = After(text, "flowchart")) {
        ReadChart(*name);
      } else if (const auto messages = After(text, "==")) {
        ReadBlock(*messages, true);
      } else if (const auto label = After(text, "--")) {
        ReadBlock(*label, false);
      } else {
        Fail("this line is outside any block; start one with \"== message\"");
      }
    }
    return std::move(script);
  }

 private:
  [[noreturn]] void Fail(std::string_view why) const {
    throw FileError(fmt::format("{}:{}: {}", file, line, why));
  }

  std::string_view Take() {
    // Fail and Add use this number, so a line has to be taken before it is reported or turned into
    // a step.
    line = lines[next].number;
    return lines[next++].text;
  }

  /// Takes the next line if it stands at `indent` and starts with `keyword`.
  std::optional<std::string_view> TakeIf(std::size_t indent, std::string_view keyword) {
    if (next == lines.size() || lines[next].indent != indent) return std::nullopt;
    const auto rest = After(lines[next].text, keyword);
    if (rest) Take();
    return rest;
  }

  // A header ends the block at any indentation, even inside a nested body.
  bool AtEndOfBlock() const {
    if (next == lines.size()) return true;
    const std::string_view text = lines[next].text;
    return After(text, "==") || After(text, "--") || After(text, "flowchart");
  }

  std::vector<Step>& Steps() { return script.back().steps; }
  int Position() { return static_cast<int>(Steps().size()); }

  // Returns the index of the new step, for filling in its targets later.
  template <class Action>
  int Add(Action action) {
    Steps().push_back({std::move(action), line});
    return Position() - 1;
  }

  // Looked up afresh by position each time, as a reference into the list would not survive its
  // growth.
  template <class Action>
  Action& At(int position) {
    return std::get<Action>(Steps()[position].action);
  }

  // Holds for all following blocks of this file until the next such line.
  void ReadChart(std::string_view name) {
    if (name != "MainFlowChart" && name != "NextFlowChart") {
      Fail("the flowcharts are MainFlowChart and NextFlowChart");
    }
    chart = name == "MainFlowChart" ? Chart::kMain : Chart::kNext;
  }

  void ReadBlock(std::string_view names, bool waitsForMessage) {
    if (!chart) Fail("say \"flowchart MainFlowChart\" or \"flowchart NextFlowChart\" first");
    script.push_back({{}, waitsForMessage, *chart, file, line});
    for (const std::string_view name : Split(names, '|')) {
      if (Trim(name).empty()) Fail("a block needs a name");
      script.back().names.emplace_back(Trim(name));
    }
    ReadSteps(0);
    // Besides ending the block, this gives a skip placed at its very end a real step to land on.
    Add(End{});
  }

  void ReadSteps(std::size_t indent) {
    if (++depth > kDeepestNesting) Fail("nested too deeply; move a part into a block of its own");
    // With levels 0 and 4 open, a line at 2 ends the inner loop, and the outer one then rejects it
    // because 2 is more than 0.
    while (!AtEndOfBlock() && lines[next].indent >= indent) {
      if (lines[next].indent > indent) {
        Take();
        Fail("this line is indented differently from its neighbours");
      }
      if (const auto condition = TakeIf(indent, "if")) {
        ReadBranches(*condition, indent);
      } else if (const auto option = TakeIf(indent, "?")) {
        ReadMenu(*option, indent);
      } else {
        ReadSimpleStep(Take());
      }
    }
    --depth;
  }

  /// Reads the lines indented under the one just taken, and says whether there were any.
  bool ReadBody(std::size_t indent) {
    if (AtEndOfBlock() || lines[next].indent <= indent) return false;
    // The first line of a body sets the indentation for the rest of it.
    ReadSteps(lines[next].indent);
    return true;
  }

  void ReadBranches(std::string_view first, std::size_t indent) {
    std::vector<int> exits;
    for (std::optional condition = first; condition; condition = TakeIf(indent, "else if")) {
      const int branch = Add(Branch{ReadCondition(*condition)});
      if (!ReadBody(indent)) Fail("indent the lines that depend on this condition");
      exits.push_back(Add(Skip{}));
      At<Branch>(branch).otherwise = Position();
    }
    // "else if" has been used up by the loop, so any text left after "else" is an error. This last
    // body needs no skip, since it runs straight on.
    if (const auto rest = TakeIf(indent, "else"); rest && (!rest->empty() || !ReadBody(indent))) {
      Fail("\"else\" stands alone, with its lines indented under it");
    }
    for (const int exit : exits) At<Skip>(exit).target = Position();
  }

  void ReadMenu(std::string_view first, std::size_t indent) {
    const int menu = Add(Menu{});
    std::vector<int> exits;
    for (std::optional text = first; text; text = TakeIf(indent, "?")) {
      At<Menu>(menu).options.push_back(ReadOption(*text));
      ReadBody(indent);
      exits.push_back(Add(Skip{}));
    }
    At<Menu>(menu).after = Position();
    for (const int exit : exits) At<Skip>(exit).target = Position();
  }

  Option ReadOption(std::string_view text) {
    Condition condition;
    if (text.starts_with('[')) {
      const std::size_t end = text.find(']');
      if (end == std::string_view::npos) Fail("the option's condition lacks its \"]\"");
      condition = ReadCondition(text.substr(1, end - 1));
      text = Trim(text.substr(end + 1));
    }
    if (text.empty()) Fail("an option needs a text");
    // The body has not been read yet, so Position() is where it will start.
    return {std::string(text), std::move(condition), Position()};
  }

  void ReadSimpleStep(std::string_view text) {
    if (const auto target = After(text, "->")) {
      if (target->empty()) Fail("a jump needs the name of a block");
      Add(Jump{std::string(*target)});
    } else if (const auto call = After(text, ">")) {
      Add(Command{ReadCall(Words(*call))});
    } else if (const auto what = After(text, "wait")) {
      ReadWait(*what);
    } else if (text == "end") {
      Add(End{});
    } else if (After(text, "else")) {
      Fail("this \"else\" follows no \"if\" at its indentation");
    } else if (const std::size_t colon = text.find(": "); colon != std::string_view::npos) {
      // Only the first colon followed by a space divides: "Guard: Halt: who?" gives the speaker
      // "Guard" and the line "Halt: who?".
      Add(Say{std::string(text.substr(0, colon)), std::string(Trim(text.substr(colon + 1)))});
    } else {
      Fail("expected \"speaker: line\", with a plain colon and a space");
    }
  }

  void ReadWait(std::string_view what) {
    if (what.empty()) Fail("wait for a number of seconds, or for a thing such as \"reward\"");
    float seconds = 0;
    const char* end = what.data() + what.size();
    // Text that is not a number to its last character names a thing to wait for: "2.5" is a pause,
    // "2s" is not. A number too large for a float leaves `seconds` at 0 and is refused below.
    if (std::from_chars(what.data(), end, seconds).ptr != end) {
      Add(Await{std::string(what)});
    } else if (seconds > 0 && seconds <= 60) {
      Add(Pause{seconds});
    } else {
      Fail("a wait lasts more than 0 and at most 60 seconds");
    }
  }

  Call ReadCall(const std::vector<std::string_view>& words) const {
    if (words.empty()) Fail("the name of a command or check is missing");
    Call call{std::string(words.front())};
    for (std::size_t i = 1; i < words.size(); ++i) {
      // The kind of word decides, not its place, so name and number may come in either order.
      std::string& argument = ParseInt(words[i]) ? call.number : call.name;
      if (!argument.empty()) Fail("a call takes one name and one number at most");
      argument = words[i];
    }
    return call;
  }

  // "not ill and gold 50" gives two tests, the first negated. An empty test, as after a trailing
  // "and", fails in ReadCall for want of a name.
  Condition ReadCondition(std::string_view text) const {
    std::vector<std::vector<std::string_view>> tests(1);
    for (const std::string_view word : Words(text)) {
      if (word == "and") {
        tests.emplace_back();
      } else {
        tests.back().push_back(word);
      }
    }
    Condition condition;
    for (auto& words : tests) {
      const bool negated = !words.empty() && words.front() == "not";
      if (negated) words.erase(words.begin());
      condition.push_back({ReadCall(words), negated});
    }
    return condition;
  }

  const std::string& file;
  std::vector<Line> lines;
  std::size_t next = 0;
  int line = 0;  // of the line taken last
  int depth = 0;
  // Empty at the start of each file, so every file must name its flowchart before its first block.
  std::optional<Chart> chart;
  Script script;
};

}  // namespace

const Step& Upcoming(const Block& block, int position) {
  // Skips can form a chain, as when an inner "if" ends an outer one's body. Each target lies
  // further on, so the walk ends.
  while (const auto* skip = std::get_if<Skip>(&block.steps[position].action))
    position = skip->target;
  return block.steps[position];
}

Script ReadScript(std::string_view text, const std::string& file) {
  return ScriptReader(text, file).Read();
}

Script ReadScripts(const Path& folder) {
  Script script;
  for (const Path& file : FindFiles(folder, ".story")) {
    // Errors name the path relative to the folder, and the first one stops the whole load.
    for (Block& block : ReadScript(ReadFile(file), file.lexically_relative(folder))) {
      script.push_back(std::move(block));
    }
  }
  if (script.empty()) throw FileError(fmt::format("{}: there is no story here", folder.string()));
  return script;
}

}  // namespace vantrell::flowchart
