// The roads through the written story that a sensible player does not take.

#include "support/game_test.h"
#include "support/talking.h"

namespace vantrell {
namespace {

// Puts the save straight into the state that each road needs instead of playing up to it, then
// talks or sends a battle's result through the real story.
class SideRoadsTest : public GameTest {
 protected:
  // The reference points into the save, so a write through it changes the game. The name must be
  // one of the save's missions, since the result is dereferenced unchecked.
  Mission& Task(std::string_view name) { return *FindLast(core().saveData.Mission, name); }

  /// Makes that the only mission that has been accepted.
  void BeAt(std::string_view mission, int step) {
    // Every other mission goes back to step 0, which lets a test add up all steps to see whether
    // any other moved. It also undoes states set earlier, so a test sets those after this call. A
    // name that matches nothing leaves no mission accepted.
    for (Mission& other : core().saveData.Mission) {
      other.State = other.Name == mission ? Mission::kInProgress : Mission::kNotAccepted;
      other.Step = other.Name == mission ? step : 0;
    }
  }

  void Chat(std::string_view person) {
    TalkTo(player, person, "闲聊");
    player.Skip();
  }

  /// What the scenes that answer a battle say.
  std::string Hear(const std::string& result) {
    core().story.BroadcastFlowMessage(result);
    return player.Skip();
  }
};

TEST_F(SideRoadsTest, ALostStoryItemIsGivenAgainButNeverTwice) {
  const struct {
    std::string_view mission;
    int step;
    std::string_view item, giver;
  } losses[] = {
      {"小青风年", 0, "村长的信", "老村长"},   {"小青风年", 4, "玉簪", "李游乐"},
      {"寻宝图", 1, "寻宝图", "李游乐"},       {"故人的消息", 1, "旧木箱", "雕兄"},
      {"故人的消息", 5, "玄铁指环", "少庄主"}, {"金盆洗手", 1, "与魔教来往的证据", "曲长老"},
      {"最好的伙伴", 0, "骨头", "火工和尚"},
  };
  for (const auto& [mission, step, item, giver] : losses) {
    SCOPED_TRACE(item);
    BeAt(mission, step);
    Chat(giver);
    // The first chat has to replace the missing item. The second finds the hero holding it and
    // must leave the count at 1.
    Chat(giver);
    EXPECT_EQ(core().lookups.ItemNum(item), 1);
    EXPECT_EQ(FindLast(core().gameData.Item, item)->Sellprice, 0) << "or it mints money";
  }
}

TEST_F(SideRoadsTest, ABattleThatSeveralSchoolsShareMovesOnlyTheMissionThatFoughtIt) {
  const struct {
    std::string_view mission;
    int step;
    std::string won;
  } bouts[] = {
      {"达摩首座", 0, "500胜利"}, {"魔教之路", 3, "500胜利"}, {"达摩首座", 3, "503胜利"},
      {"魔教之路", 6, "503胜利"}, {"何为正义", 3, "503胜利"}, {"达摩首座", 4, "504胜利"},
  };
  // As BeAt leaves a step on one mission only, the sum shows movement anywhere. With 魔教之路 at 3, a
  // loss must keep the sum at 3. After 500胜利 both its own step and the sum must be 4, so 达摩首座,
  // which listens to the same result, has stayed at 0.
  const auto stepsTaken = [this] {
    int steps = 0;
    for (const Mission& mission : core().saveData.Mission) steps += mission.Step;
    return steps;
  };
  for (const auto& [mission, step, won] : bouts) {
    SCOPED_TRACE(fmt::format("{} {}", mission, step));
    BeAt(mission, step);
    EXPECT_THAT(Hear("500失败"), Not(IsEmpty()));
    EXPECT_EQ(stepsTaken(), step);

    Hear(won);
    EXPECT_EQ(Task(mission).Step, step + 1);
    EXPECT_EQ(stepsTaken(), step + 1);
    EXPECT_EQ(player.TopPanel(), "core/Home");
  }
}

TEST_F(SideRoadsTest, OnlyAHeroWithoutASchoolMayJoinTheFivePoisons) {
  const struct {
    std::string_view school;
    std::string_view path;
    std::string_view state;
    bool joins;
  } heroes[] = {
      {"无", "武当之路", Mission::kInProgress, false},
      {"华山", "华山之路", Mission::kCompleted, false},  // a graduate belongs there for life
      {"无", "", {}, true},                              // last, since joining stays
  };
  for (const auto& [school, path, state, joins] : heroes) {
    SCOPED_TRACE(fmt::format("{} {}", school, path));
    BeAt(path, 0);
    // BeAt has just marked the path as in progress, so the graduate's completed state has to be
    // written over it. The hero with no path has no mission to look up.
    if (!path.empty()) Task(path).State = state;
    // These two are completed for every hero, so that only the school and its path decide who may
    // join.
    Task("寻找五毒").State = Mission::kCompleted;
    Task("五毒传承").State = Mission::kCompleted;
    core().hero.School = school;

    TalkTo(player, "紫儿", "闲聊");
    const std::string heard = player.Skip();
    EXPECT_EQ(player.CanTap("我想好了，入教。"), joins) << heard;
    if (joins) {
      player.Tap("我想好了，入教。");
      player.Skip();
    }
    EXPECT_EQ(core().hero.School, joins ? "五毒" : school);
    EXPECT_EQ(core().lookups.SkillCheck("五毒掌"), joins);
  }
}

TEST_F(SideRoadsTest, KuRongSendsTheHeroInOnlyOnceTheMonkHasArrived) {
  // The monk is in the hall once the tenth day's rollover has run, at eight in the morning.
  const struct {
    int day, hour;
    bool arrived;
  } times[] = {{9, 23, false}, {10, 7, false}, {10, 8, true}, {11, 3, true}};
  for (const auto& [day, hour, arrived] : times) {
    SCOPED_TRACE(fmt::format("{} {}", day, hour));
    // The saved day changes at eight, not at midnight: day 10 at 7 still counts as 9, while day 11
    // at 3 counts as 10 and so is past the arrival.
    core().saveData.Saveday = hour >= 8 ? day : day - 1;
    core().saveData.SetDay(day);
    core().saveData.SetTime(hour);
    ASSERT_EQ(core().saveData.Saveday > 9, arrived);

    const std::string heard = Hear("闲聊枯荣大师");
    // Exactly one of the two lines may be heard: the way in, or the hint that names the tenth day.
    EXPECT_EQ(heard.find("再进一回寺门") != std::string::npos, arrived) << heard;
    EXPECT_EQ(heard.find("第10天早上八点") != std::string::npos, !arrived) << heard;
  }
}

TEST_F(SideRoadsTest, TheLastWordOnTheHerosPastRecallsOnlyTheCluesHeHasMet) {
  // 五岳和鸣 needs 地字通缉令 accepted, not finished, so the constable's clue may still lie ahead.
  const struct {
    std::string_view wanted;
    bool metTheConstable;
  } roads[] = {{Mission::kInProgress, false}, {Mission::kCompleted, true}};
  for (const auto& [wanted, metTheConstable] : roads) {
    SCOPED_TRACE(wanted);
    BeAt("五岳和鸣", 0);
    Task("五岳和鸣").State = Mission::kCompleted;
    Task("地字通缉令").State = wanted;
    Task("地字通缉令").Step = 3;

    TalkTo(player, "莫大先生", "闲聊");
    const std::string heard = player.Skip();
    EXPECT_THAT(heard, Shows("你是说书的")) << heard;
    EXPECT_THAT(heard, Shows("舌头上有茧"));
    EXPECT_EQ(heard.find("四十七处") != std::string::npos, metTheConstable) << heard;
    player.Tap("还没看完。");
    player.Skip();
    ASSERT_TRUE(core().lookups.SkillCheck("五岳剑法"));
    // Forgetting the skill makes the next round prove that its own talk teaches it, rather than
    // find what the first round left.
    std::erase_if(core().saveData.Skill,
                  [](const Skill& skill) { return skill.Name == "五岳剑法"; });
  }
}

TEST_F(SideRoadsTest, TheMorningThatEndsTheFivePeaksSendsTheHeroBackForTheAnswer) {
  BeAt("五岳和鸣", 0);
  core().grants.AddItem("五岳剑法心得", 5);
  // Counted from the saved day, so the test holds whatever day a new game starts on.
  core().saveData.SetDay(core().saveData.Saveday + 1);
  core().saveData.SetTime(SaveData::kFirstHour);
  player.Skip();
  player.Wait(1.6);
  ASSERT_EQ(player.TopPanel(), "inventory/Reward");
  // Some reward panels want a row chosen and others only closing. The limit of ten makes a panel
  // that will not go away fail the taps below instead of looping forever.
  for (int cards = 0; player.TopPanel() != "core/Home" && cards < 10; ++cards) {
    player.CanTap("row") ? player.Tap("row") : player.Tap("close");
    player.Wait(3);  // a piece of equipment is shown a while
  }

  // What the completed tab shows is all that a player who missed the morning has to go on.
  player.Tap("任务");
  player.Tap("已完成");
  EXPECT_THAT(player.Screen(), ShowsAll("任务：五岳和鸣", "回衡山找莫大先生闲聊"));
  player.Tap("关闭");

  TalkTo(player, "莫大先生", "闲聊");
  EXPECT_THAT(player.Skip(), Shows("你是说书的"));
  EXPECT_TRUE(core().lookups.SkillCheck("五岳剑法"));
}

TEST_F(SideRoadsTest, TheBronzeMenAdmitOnlyTheLevelThatTheRulesSay) {
  // The levels on either side of the limit. Both heroes must hear the 28 named, but only the
  // second is offered the fight.
  for (const auto& [level, admitted] : {std::pair{27, false}, {28, true}}) {
    SCOPED_TRACE(level);
    BeAt("少林之路", 9);
    hero().Level = level;
    core().story.BroadcastFlowMessage("179玄难");
    const std::string heard = player.Skip();
    EXPECT_THAT(heard, Shows("28级"));
    EXPECT_EQ(player.CanTap("开阵吧。"), admitted) << heard;
    // The admitted hero turns the offer down, which closes the choice without a battle.
    if (admitted) player.Tap("我回去再温习温习。");
    player.Skip();
  }
}

}  // namespace
}  // namespace vantrell
