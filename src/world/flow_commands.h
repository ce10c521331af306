#pragma once

#include "world/missions.h"

namespace vantrell {

/// The story's commands that grant, check and move missions on, by the flowcharts' variables.
class FlowCommands {
 public:
  FlowCommands(Core& core, Missions& missions);

 private:
  using Name = const std::string&;

  // Each defines a command that takes its arguments from the active flowchart.
  void WithName(const char* command, std::function<void(Name)> run);
  void WithNumber(const char* command, std::function<void(int)> run);
  void WithBoth(const char* command, std::function<void(Name, int)> run);

  void FlowItemCheck();
  void FlowMoneyCheck();
  void FlowMask() { PanelMask.SetShown(!PanelMask.IsShown()); }

  Core& core;
  ui::Panel PanelMask;
};

}  // namespace vantrell
