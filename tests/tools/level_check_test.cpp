/*
 * Tests the check that holds the levels named in scenes and in the guide to those that mission
 * targets advise. Faults reads a script under the name "t" and checks it against a small
 * catalogue, so each scene fault starts with "t:" and the line within the script.
 */
#include "tools/level_check.h"

#include <gmock/gmock.h>

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 债主 is fought at level 20, as the target of 讨债 advises; 石像 has no mission.
constexpr std::string_view kScenes = R"(flowchart NextFlowChart
== 闲聊债主
if IsMissStepOnly 讨债 0
    旁白: 他不还钱，{color=red}输了就没命{/color}，最好有{color=orange}20级{/color}。
else
    债主: 滚。
== 额外0石像
旁白: {color=red}输了就没命{/color}，最好有{color=orange}24级{/color}。
)";

class LevelCheckTest : public testing::Test {
 protected:
  // 过关 advises 12 at its first step and 18 at its second, so the right level depends on the step.
  // 问路 advises none.
  LevelCheckTest() {
    catalogue.Npc = {{.Name = "债主"}, {.Name = "石像"}, {.Name = "守卫"}, {.Name = "关主"}};
    catalogue.Mission = {
        {.Name = "讨债", .Target = {"找债主讨债（建议20级）。", "回家。"}},
        {.Name = "问路", .Target = {"问路。", "走。"}},
        {.Name = "过关", .Target = {"打败守卫（建议12级）。", "打败关主（建议18级）。"}}};
  }

  std::vector<std::string> Faults(const std::string& scenes, std::string_view guide = "") {
    Report report;
    CheckAdvisedLevels(flowchart::ReadScript(scenes, "t"), catalogue, guide, "攻略", report);
    return report.Lines();
  }

  GameData catalogue;
};

TEST_F(LevelCheckTest, AScenesLevelIsOneThatItsMissionsTargetsAdvise) {
  EXPECT_THAT(Faults(std::string(kScenes)), IsEmpty());

  const std::string scenes = std::string(kScenes) + R"(== 债主认栽
债主: 下回带够{color=orange}18级{/color}再来。
> FlowUpdate 讨债 1
== 闲聊路人
if IsMissStep 问路 0
    旁白: 前头有埋伏，{color=red}输了就没命{/color}，最好有{color=orange}15级{/color}。
)";
  EXPECT_THAT(Faults(scenes),
              ElementsAre(HasSubstr("t:10: advises level 18, but the targets of 讨债 advise 20"),
                          HasSubstr("t:14: warns of a fight at level 15, but no target of 问路")));
}

TEST_F(LevelCheckTest, ALineIsHeldToTheFightItSpeaksOfWhereverItsBlockIsReachedFrom) {
  // Each line gives 12, which is right only for 守卫; battle 18 is won into "272出来胜利".
  const std::string scenes = R"(flowchart NextFlowChart
== 闲聊守卫
if IsMissStepOnly 过关 0
    守卫: 先过我这关，{color=red}输了就没命{/color}，最好有{color=orange}12级{/color}。
else if IsMissStepOnly 过关 1
    守卫: 关主在里头，没有{color=orange}12级{/color}可别进去。
    -> 见关主
-- 见关主
旁白: {color=red}输了就没命{/color}，最好有{color=orange}12级{/color}。
== 夜路
旁白: {color=red}输了就没命{/color}，最好有{color=orange}12级{/color}。
> FlowBattle 18
== 272出来胜利
> FlowUpdate 讨债 1
)";
  EXPECT_THAT(Faults(scenes),
              ElementsAre(HasSubstr("t:6: advises level 12, but the targets of 过关 advise 18"),
                          HasSubstr("t:9: advises level 12, but the targets of 过关 advise 18"),
                          HasSubstr("t:11: advises level 12, but the targets of 讨债 advise 20")));
}

TEST_F(LevelCheckTest, TheGuideGivesAPersonTheLevelThatTheScenesDo) {
  // 债主 passes with 20: the range 8至13级 earlier on that line is not held against him.
  EXPECT_THAT(Faults(std::string(kScenes),
                     "8至13级：打野猪；债主欠的钱，20级再去讨。\n"
                     "石像请25级以后再拜。"),
              ElementsAre("攻略:2: advises level 25 for 石像, but the scenes give 24"));
}

}  // namespace
}  // namespace vantrell
