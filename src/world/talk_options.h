#pragma once

#include "world/checks.h"

// What there is to say to each person, beyond the chat and the house option.
namespace vantrell {

/// An option that one person has while its questions hold.
struct TalkOption {
  enum Kind { kFeature, kExtraChat, kOffer };

  Kind kind;
  std::string_view person;
  std::string_view word;  // the feature, "额外" with its number, or the offered mission
  std::string_view line;  // empty for a feature, which shows its word
  Questions when;
};

/// The hero's line at one step of a mission in progress.
struct StepOption {
  int step;
  std::string_view person;
  std::string_view line;
  Questions when;
};

struct MissionOptions {
  int number;  // the mission's position in the catalogue
  std::string_view Name;
  std::string_view colour;
  std::vector<StepOption> steps;
};

// In the order in which the talk panel lists them.
const std::vector<TalkOption>& TalkDetail();
const std::vector<TalkOption>& MissionDetail();
const std::vector<MissionOptions>& MissionSteps();

/// What every steward offers.
inline constexpr std::string_view kStewardFeatures[] = {"睡觉", "升级房产", "出售房产"};

}  // namespace vantrell
