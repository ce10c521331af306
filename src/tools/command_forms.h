#pragma once

#include <optional>
#include <string_view>

#include "core/needs.h"

namespace vantrell {

/// What a story command takes, and where it looks for it.
struct CommandForm {
  enum Source { kNoVariables, kActiveChart, kNextChart, kMainChart };

  std::string_view Name;
  Source source = kNoVariables;
  std::optional<Needs::Kind> subject;  // the kind of record that its name stands for
  bool takesNumber = false;
};

/// Most commands have the plain form, which takes nothing.
CommandForm FormOf(std::string_view command);

}  // namespace vantrell
