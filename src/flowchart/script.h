#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files.h"

// A story script as it is played. docs/story.md describes how it is written.
namespace vantrell::flowchart {

enum class Chart { kMain, kNext };

// The speakers that are not people of the catalogue.
inline constexpr std::string_view kHeroSpeaker = "我";
inline constexpr std::string_view kNarrator = "旁白";
inline constexpr std::string_view kGenericSpeaker = "GongJu";

/// One of the game's operations or checks, with its arguments; either may be empty.
struct Call {
  std::string operation;
  std::string name;
  std::string number;
};

struct Test {
  Call call;
  bool negated = false;
};

/// Holds when all its tests do.
using Condition = std::vector<Test>;

struct Option {
  std::string text;
  Condition condition;
  int target = 0;
};

// The steps. A position (`target`, `otherwise`, `after`) is an index into the block's steps.
struct Say {
  std::string speaker;
  std::string text;
};
struct Menu {
  std::vector<Option> options;
  int after = 0;
};
struct Branch {
  Condition condition;
  int otherwise = 0;
};
struct Skip {
  int target = 0;
};
struct Jump {
  std::string block;
};
struct Command {
  Call call;
};
struct Pause {
  float seconds = 0;
};
struct Await {
  std::string what;
};
struct End {};

struct Step {
  std::variant<Say, Menu, Branch, Skip, Jump, Command, Pause, Await, End> action;
  int line = 0;
};

struct Block {
  std::vector<std::string> names;  // the messages it waits for, or its one label
  bool waitsForMessage = true;     // otherwise only a jump reaches it
  Chart chart = Chart::kNext;
  std::string file;
  int line = 0;
  std::vector<Step> steps;  // the last is always `End`
};

using Script = std::vector<Block>;

/// The first step from `position` on that does something.
const Step& Upcoming(const Block& block, int position);

/// Throws a `FileError` that starts with "file:line: ".
Script ReadScript(std::string_view text, const std::string& file);

/// All the .story files in and below a folder. Finding no block there is a fault too.
Script ReadScripts(const Path& folder);

}  // namespace vantrell::flowchart
