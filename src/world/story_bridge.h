#pragma once

#include <string>

#include "core/core.h"

namespace vantrell {

/// Has `speaker` say a line that the game composed, through the story's generic speaker.
void GongJuDialog(Core& core, std::string speaker, std::string line);

/// Tells the story the read-only checks that its conditions may use.
void DefineStoryChecks(Core& core);

}  // namespace vantrell
