#pragma once

#include "core/core.h"

// For a developer at the debugger: no control calls these. They write their findings to the log.
namespace vantrell {

// Each lists the records that have no picture in the developer's picture folder, and does nothing
// when there is no such folder.
void UnUseNpc(Core& core);
void UnUseItem(Core& core);
/// Also grants every manual that has one.
void UnUseBook(Core& core);
/// Also grants every skill that has one.
void UnUseSkill(Core& core);

/// Lists whatever is no person, among the contents of the world's regions.
void MapNpc(const Core& core);

}  // namespace vantrell
