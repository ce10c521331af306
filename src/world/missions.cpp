/*
 * Moves missions in the save through their states and steps, and tells the player about it.
 * Accepting, updating and completing look the mission up through Find, which logs an unknown name,
 * and announce the news before they write it. Abandon bypasses both and works in silence.
 */
#include "world/missions.h"

#include "platform/log.h"

namespace vantrell {
namespace {

bool HasStep(const Mission& mission, int step) {
  return step >= 0 && step < std::ssize(mission.Target);
}

}  // namespace

void Missions::MissionAccept(std::string_view name) {
  Mission* mission = Find(name);
  if (!mission) return;
  core.feedback.InfoShow("接受任务：" + mission->Name);
  WriteToLog(*mission, "已接受");
  mission->State = Mission::kInProgress;
}

void Missions::MissionUpdate(std::string_view name, int step) {
  Mission* mission = Find(name);
  if (!mission) return;
  const Mission* original = FindLast(core.gameData.Mission, name);
  // The step must exist in the save and, if the catalogue knows the mission, there too. With three
  // targets, steps 0 to 2 pass and 3 is logged.
  if (!HasStep(*mission, step) || (original && !HasStep(*original, step))) {
    return LogError("The mission {} has no step {}", name, step);
  }
  core.feedback.InfoShow("任务：" + mission->Name + "已更新");
  WriteToLog(*mission, "目标已更新");
  mission->Step = step;
  mission->Target[step] = original ? original->Target[step] : "";
}

void Missions::MissionComplete(std::string_view name) {
  Mission* mission = Find(name);
  if (!mission) return;
  core.feedback.InfoShow("完成任务：" + mission->Name);
  WriteToLog(*mission, "已完成");
  // A daily mission goes back to its first step and can be accepted again; other kinds stay
  // completed.
  if (mission->Kind == "日常任务") {
    mission->State = Mission::kNotAccepted;
    mission->Step = 0;
  } else {
    mission->State = Mission::kCompleted;
  }
  // The state is written first, so the reward code already sees the mission as finished.
  rewards.MissionReward(core.lookups.WhatMission(name));
}

void Missions::Abandon(std::string_view name) {
  for (Mission& mission : core.saveData.Mission) {
    if (mission.Name == name) mission.State = Mission::kNotAccepted;
  }
}

Mission* Missions::Find(std::string_view name) {
  Mission* mission = FindLast(core.saveData.Mission, name);
  if (!mission) LogError("There is no mission named {}", name);
  return mission;
}

void Missions::WriteToLog(const Mission& mission, std::string_view news) {
  core.feedback.MessageShow(fmt::format("{}：{}{}", mission.Kind, mission.Name, news));
}

}  // namespace vantrell
