/*
 * Tests the story checks on small flowcharts written as text. FaultsIn parses the text and gathers
 * the faults of the step and nesting checks in one report; the check of messages against blocks is
 * called directly with its own needs.
 */
#include "tools/story_check.h"

#include <gmock/gmock.h>

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> FaultsIn(const std::string& text) {
  GameData catalogue;
  // Two targets make steps 0 and 1 valid, so step 2 in the cases below is the first that does not
  // exist.
  catalogue.Mission = {{.Name = "送信", .Target = {"去", "回"}}};
  const StoryWords words{{"FlowEnd", "FlowUpdate", "FlowMoney", "FlowBattle", "FlowLearn"},
                         {"reward"}};
  const flowchart::Script script = flowchart::ReadScript(text, "t");
  Report report;
  CheckSteps(script, catalogue, words, report);
  CheckNesting(script, report);
  return report.Lines();
}

TEST(StoryCheckTest, AStepMustNameWhatExists) {
  const std::pair<std::string, std::string> cases[] = {
      {"路人: 你好", "speaker"},
      {"> FlowDance", "no command"},
      {"> FlowMoney", "needs a number"},
      {"> FlowUpdate 送信 2", "no step 2"},
      {"> FlowBattle 99", "no battle"},
      {"> FlowEnd 没有", "no key"},
      {"> FlowEnd 鲅鱼", "only in a block of MainFlowChart"},
      {"? [ItemCheck 鲸鱼] 给", "no item"},
      {"? [Lucky] 赌", "no check"},
      {"? [Name 可以] 好", "takes one of"},
      {"wait forever", "no wait"},
      {"-> 别处", "no block"},
  };
  for (const auto& [step, fault] : cases) {
    // Each step lands in a block of NextFlowChart, which is why the key 鲅鱼 is refused here but
    // accepted in the MainFlowChart of the next test.
    EXPECT_THAT(FaultsIn("flowchart NextFlowChart\n== a\n" + step), ElementsAre(HasSubstr(fault)));
  }
}

// Only the last pair passes: nothing follows the key, and the answer has a line before its jump. A
// line after the key fails even when the answer has one too.
TEST(StoryCheckTest, AnAnswerMustNotReadTheFlowchartThatWaitsUnderIt) {
  const auto faults = [](std::string_view afterTheKey, std::string_view answer) {
    return FaultsIn(fmt::format(
        "flowchart MainFlowChart\n== a\n> FlowEnd 鲅鱼\n{}\n== 01李小渔集齐\n{}\n-> 付钱\n"
        "flowchart NextFlowChart\n-- 付钱\n> FlowMoney 5",
        afterTheKey, answer));
  };
  EXPECT_THAT(faults("", ""), ElementsAre(HasSubstr("still executing")));
  EXPECT_THAT(faults("旁白: 完", "旁白: 好"), ElementsAre(HasSubstr("still executing")));
  EXPECT_THAT(faults("", "旁白: 好"), IsEmpty());
}

TEST(StoryCheckTest, MessagesAndBlocksMustMeet) {
  Needs needs;
  needs.AddAll(Needs::kMessage, std::array{"甲", "乙"});
  Report report;
  // 丙 needs no message, as 甲 jumps to it.
  CheckAnswers(flowchart::ReadScript("flowchart NextFlowChart\n== 甲\n-> 丙\n-- 丙\n== 丁", "t"),
               needs, report);
  EXPECT_THAT(report.Lines(), ElementsAre(HasSubstr("message 乙"), HasSubstr("block 丁")));
}

}  // namespace
}  // namespace vantrell
