/*
 * Links game code to the story: it sends messages, reads a flowchart's number and registers the
 * checks that conditions may use.
 */
#include "world/story_bridge.h"

#include "platform/log.h"
#include "world/checks.h"

namespace vantrell {

void GongJuDialog(Core& core, std::string speaker, std::string line) {
  flowchart::Story& story = core.story;
  story.BroadcastFlowMessage(std::string(kGenericLineMessage),
                             [&story, speaker = std::move(speaker), line = std::move(line)] {
                               story.GongJu.name = speaker;
                               story.NextFlowChart.Name = line;
                             });
}

void FlowMessage(Core& core, std::string_view message) {
  core.story.BroadcastFlowMessage(std::string(message));
}

std::optional<int> FlowNumber(const flowchart::Flowchart& flowchart) {
  const std::optional<int> number = ParseInt(flowchart.number);
  if (!number) LogError("A story command needs a number, not \"{}\"", flowchart.number);
  return number;
}

void DefineStoryChecks(Core& core) {
  for (const Check* check : AllChecks()) {
    core.story.vocabulary.checks[std::string(check->Name)] =
        std::bind_front(check->holds, std::cref(core));
  }
}

}  // namespace vantrell
