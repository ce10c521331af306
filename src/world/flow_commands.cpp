/*
 * Registers story commands that hand a flowchart's variables to `Grants` and `Missions`.
 * `WithNumber` builds on `WithBoth`, and that on `WithName`, so the variables are read from the
 * active flowchart each time a command runs, not when it is registered. The two check commands
 * differ: they work on `NextFlowChart`, take what they have checked, and leave a word there as the
 * result.
 */
#include "world/flow_commands.h"

#include "world/story_bridge.h"

namespace vantrell {

FlowCommands::FlowCommands(Core& core, Missions& missions)
    : core(core), PanelMask(core.screen, "world/Mask") {
  // The commands keep this pointer and one to `missions`, so both objects must outlive them.
  Grants* grants = &core.grants;
  WithBoth("FlowItem", std::bind_front(&Grants::AddItem, grants));
  WithName("FlowBook", std::bind_front(&Grants::AddBook, grants));
  WithName("FlowSkill", std::bind_front(&Grants::AddSkill, grants));
  WithNumber("FlowMoney", std::bind_front(&Grants::AddMoney, grants));
  WithBoth("FlowFeeling", std::bind_front(&Grants::AddFeeling, grants));
  WithNumber("FlowGood", std::bind_front(&Grants::AddGood, grants));
  WithNumber("FlowFame", std::bind_front(&Grants::AddFame, grants));
  WithName("FlowAccept", std::bind_front(&Missions::MissionAccept, &missions));
  WithBoth("FlowUpdate", std::bind_front(&Missions::MissionUpdate, &missions));
  WithName("FlowComplete", std::bind_front(&Missions::MissionComplete, &missions));
  core.story.vocabulary.commands.insert({
      {"FlowItemCheck", [this] { FlowItemCheck(); }},
      {"FlowMoneyCheck", [this] { FlowMoneyCheck(); }},
      {"FlowMask", [this] { FlowMask(); }},
      {"QuitShaoLin", [&missions] { missions.Abandon("少林之路"); }},
      {"QuitWuDang", [&missions] { missions.Abandon("武当之路"); }},
  });
}

void FlowCommands::WithName(const char* command, std::function<void(Name)> run) {
  core.story.vocabulary.commands[command] = [this, run = std::move(run)] {
    run(core.story.Active().name);
  };
}

void FlowCommands::WithNumber(const char* command, std::function<void(int)> run) {
  WithBoth(command, [run = std::move(run)](Name, int number) { run(number); });
}

void FlowCommands::WithBoth(const char* command, std::function<void(Name, int)> run) {
  WithName(command, [this, run = std::move(run)](Name name) {
    // Without a number the command does nothing.
    if (const auto number = FlowNumber(core.story.Active())) run(name, *number);
  });
}

void FlowCommands::FlowItemCheck() {
  flowchart::Flowchart& next = core.story.NextFlowChart;
  // `name` is the argument and `Name` the result, two separate variables. Without a number nothing
  // is taken, and `Name` keeps its old value.
  const std::optional<int> count = FlowNumber(next);
  if (!count) return;
  const bool held = core.lookups.ItemCheck(next.name, *count);
  if (held) core.grants.AddItem(next.name, Negated(*count));
  next.Name = held ? kCheckPassed : kCheckFailed;
}

void FlowCommands::FlowMoneyCheck() {
  flowchart::Flowchart& next = core.story.NextFlowChart;
  const std::optional<int> price = FlowNumber(next);
  if (!price) return;
  // A price equal to the hero's money is affordable: 50 against 50 pays and passes.
  const bool affordable = core.hero.Money() >= *price;
  if (affordable) core.grants.AddMoney(Negated(*price));
  next.Name = affordable ? kCheckPassed : kCheckFailed;
}

}  // namespace vantrell
