#pragma once

#include "core/core.h"

namespace vantrell {

struct MissionRow : ui::Row {
  using Row::Row;
  ui::Label title{this, "title"};
  ui::Label kind{this, "kind"};
  ui::Label target{this, "target"};
  ui::Label reward{this, "reward"};
};

/// Rebuilds `rows` from the missions that are in that state.
void ListMissions(const Core& core, ui::Rows<MissionRow>& rows, std::string_view state);

}  // namespace vantrell
