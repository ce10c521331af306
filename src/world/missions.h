#pragma once

#include "inventory/rewards.h"

namespace vantrell {

/// Accepts, advances and completes missions, whatever state they are in. An unknown mission, or a
/// step without a target text, is logged and changes nothing.
class Missions {
 public:
  Missions(Core& core, Rewards& rewards) : core(core), rewards(rewards) {}

  void MissionAccept(std::string_view name);
  void MissionUpdate(std::string_view name, int step);
  void MissionComplete(std::string_view name);
  /// Lets the mission be offered again. Says nothing, and leaves its step.
  void Abandon(std::string_view name);

 private:
  Mission* Find(std::string_view name);
  void WriteToLog(const Mission& mission, std::string_view news);

  Core& core;
  Rewards& rewards;
};

}  // namespace vantrell
