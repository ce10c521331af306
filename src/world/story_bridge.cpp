#include "world/story_bridge.h"

namespace vantrell {

void GongJuDialog(Core& core, std::string speaker, std::string line) {
  flowchart::Story& story = core.story;
  story.BroadcastFlowMessage("闲聊家",
                             [&story, speaker = std::move(speaker), line = std::move(line)] {
                               story.GongJu.name = speaker;
                               story.NextFlowChart.Name = line;
                             });
}

void DefineStoryChecks(Core& core) {
  using Name = const std::string&;
  const Lookups& is = core.lookups;
  core.story.vocabulary.checks = {
      {"ItemCheck", [&is](Name name, int n) { return is.ItemCheck(name, std::max(n, 1)); }},
      {"BookCheck", [&is](Name name, int) { return is.BookCheck(name); }},
      {"BookLevel", [&is](Name name, int) { return is.BookLevel(name); }},
      {"SkillCheck", [&is](Name name, int) { return is.SkillCheck(name); }},
      {"SkillLevel", [&is](Name name, int) { return is.SkillLevel(name); }},
      {"FeelingCheck", [&is](Name name, int n) { return is.FeelingCheck(name, n); }},
      {"IsMissAccept", [&is](Name name, int) { return is.IsMissAccept(name); }},
      {"IsMissStep", [&is](Name name, int n) { return is.IsMissStep(name, n); }},
      {"IsMissStepOnly", [&is](Name name, int n) { return is.IsMissStepOnly(name, n); }},
      {"IsMissComplete", [&is](Name name, int) { return is.IsMissComplete(name); }},
  };
}

}  // namespace vantrell
