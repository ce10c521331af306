#pragma once

#include <optional>
#include <string>

#include "core/core.h"

namespace vantrell {

inline constexpr std::string_view kGenericLineMessage = "闲聊家";

// The words that a check leaves in the variable "Name".
inline constexpr std::string_view kCheckPassed = "检查可以";
inline constexpr std::string_view kCheckFailed = "检查不行";

/// Has `speaker` say a line that the game composed, through the story's generic speaker.
void GongJuDialog(Core& core, std::string speaker, std::string line);

/// Starts the blocks that wait for `message`.
void FlowMessage(Core& core, std::string_view message);

/// Position 0 of a flowchart. What is not a number is logged.
std::optional<int> FlowNumber(const flowchart::Flowchart& flowchart);

/// Tells the story the read-only checks that its conditions may use.
void DefineStoryChecks(Core& core);

}  // namespace vantrell
