#include "world/end_handler.h"

namespace vantrell {

EndHandler::EndHandler(Core& core, Travel& travel) : core(core), travel(travel) {
  core.story.vocabulary.commands["FlowEnd"] = [this] { FlowEnd(); };
}

void EndHandler::FlowEnd() {
  flowchart::Story& story = core.story;
  if (!story.HasExecutingBlocks(story.MainFlowChart)) return;
  const std::string key = story.MainFlowChart.name;
  if (key == "游戏跳过结束" || key == "游戏开始结束") BeginFirstDay();
  if (key == "游戏开始结束") story.BroadcastFlowMessage("新手教程");
}

void EndHandler::BeginFirstDay() {
  travel.MapConfim("木屋");
  core.saveData.SetDay(1);
  core.saveData.SetTime(SaveData::kFirstHour);
}

}  // namespace vantrell
