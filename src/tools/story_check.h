#pragma once

#include <set>
#include <string>

#include "core/needs.h"
#include "core/roots.h"
#include "flowchart/script.h"
#include "tools/report.h"

namespace vantrell {

/// The commands and waits that the game has.
struct StoryWords {
  std::set<std::string> commands;
  std::set<std::string> waits;
};

/// Asks a main scene, which never runs a frame. Needs the installed settings.
StoryWords WordsOfTheGame();

/// Every speaker, command, check, wait and jump exists and has the right arguments.
void CheckSteps(const flowchart::Script& script, const GameData& catalogue, const StoryWords& words,
                Report& report);

/// No block of `NextFlowChart` gives a command that would read `MainFlowChart`'s variables, because
/// the block of `MainFlowChart` that led to it is still executing.
void CheckNesting(const flowchart::Script& script, Report& report);

/// Every message that the game may send has a block, and something starts every block.
void CheckAnswers(const flowchart::Script& script, const Needs& needs, Report& report);

/// The talk options and the catalogue agree on each mission's number and steps.
void CheckMissionNumbers(const GameData& catalogue, Report& report);

/// How a report names a line of a block.
inline std::string Where(const flowchart::Block& block, int line) {
  return fmt::format("{}:{}", block.file, line);
}

}  // namespace vantrell
