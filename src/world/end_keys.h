#pragma once

#include "world/checks.h"

// The keys of the story's command `FlowEnd`.
namespace vantrell {

/// He stands nowhere until the key of his name puts him into his cave.
inline constexpr std::string_view kHiddenThief = "妙手神偷";
inline constexpr std::string_view kThiefsCave = "无量山洞";

struct EndEffect {
  enum Kind {
    kAnswer,          // broadcast `name`
    kSay,             // leave `name` in the variable "Name"
    kTake,            // `count` of an item
    kPay,             // `count` money
    kJoin,            // a school
    kLoseBook,        // a manual
    kHideThief,       // in a place
    kBeginFirstDay,   // in a place
    kSortScriptures,  // for a mission
    kBeatHero,
  };

  Kind kind;
  std::string_view name;
  int count = 0;
};

/// A test, and what follows from it, in order. An answer's block begins before the next effect.
struct EndKey {
  std::string_view Name;
  Questions test;
  std::vector<EndEffect> passed;
  std::vector<EndEffect> failed;
};

/// Each flowchart has keys of its own.
const std::vector<EndKey>& EndKeys(flowchart::Chart chart);

/// The messages that a key may send, whichever way its test goes.
std::vector<std::string_view> AnswersOf(const EndKey& key);

}  // namespace vantrell
