/*
 * Brings battles to a decided end and checks what follows: earnings, drops, bounties, the story's
 * answer, and the way home or the end of the game. Battles start from terms, from a script or from
 * talk, and Settle then sets one side's hp to 0 so that the next frame decides them. Rolls are
 * queued just before the step that uses them, because they are taken in order. ListenFor collects
 * started messages in heard, which tells a held-back message from a delivered one.
 */
#include "battle/battle_test.h"
#include "support/talking.h"

namespace vantrell {
namespace {

class BattleOutcomeTest : public BattleTest {
 protected:
  /// Notes in `heard` each block that one of these messages starts; there is one at least.
  void ListenFor(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
      core().story.Load(
          flowchart::ReadScript("flowchart NextFlowChart\n== " + message + "\nend", "answers"));
      core().story.entered.Connect([this, message](const flowchart::Block& block) {
        if (std::ranges::count(block.names, message) > 0) heard.push_back(message);
      });
    }
  }

  std::vector<std::string> heard;
};

TEST_F(BattleOutcomeTest, AVictoryPaysAdvancesBountiesAndWearsFoodOff) {
  AddFoe("山贼", 50);
  core().saveData.Xuanshang = {{.Name = "山贼", .State = "进行中"},
                               {.Name = "山贼", .State = "未接受"}};
  hero().SetMoney(0);
  hero().Exp = 0;
  hero().State[0].Level = 10;
  hero().State[1].Level = hero().State[7].Level = 3;
  Begin({.enemys = {"山贼", "山贼"}});
  ListenFor({"有人找"});
  core().story.BroadcastFlowMessage("有人找");
  // Two rolls go to each fallen foe: 0 and 0 yield the cloth, and the second foe's first roll of 1
  // yields nothing. The whole numbers settle the earnings, which for two such foes lie within 20
  // to 28 experience and 4 to 10 money.
  draws.Queue({0, 0, 1, 0});
  draws.QueueWhole({5, 0, 4, 2, 0, 0});
  Settle(true);
  Shot("battle-victory");
  EXPECT_THAT(player.Screen(), Shows("胜利\n获得24经验 7金钱 劣质的布料*1\n"));
  EXPECT_EQ(std::pair(int{hero().Exp}, hero().Money()), std::pair(24, 7));
  EXPECT_EQ(core().lookups.ItemNum("劣质的布料"), 1);
  EXPECT_EQ(core().saveData.Xuanshang[0].Step, 2);
  EXPECT_EQ(core().saveData.Xuanshang[1].Step, 0);
  EXPECT_EQ(hero().Hp(), 1000);

  // The message was broadcast in mid-battle and is held until the result is closed.
  EXPECT_THAT(heard, IsEmpty());
  player.Tap("确定");
  EXPECT_THAT(heard, ElementsAre("有人找"));
  EXPECT_EQ(player.TopPanel(), "core/Home");
  EXPECT_EQ(std::pair(int{hero().State[1].Level}, int{hero().State[7].Level}), std::pair(1, 2));
}

TEST_F(BattleOutcomeTest, NobodyActsOnceItIsDecidedAndDefeatComesFirst) {
  AddFoe("山贼").Speed = 1000;
  battle().Start({.enemys = {"山贼"}, .candie = true});
  player.WaitUntil([&] { return player.Sees("山贼开始行动"); });
  // Both sides fall in the same frame, and the defeat wins out. With candie the hero survives it,
  // at 1 hp.
  unit(0).SetHp(0);
  unit(1).SetHp(0);
  player.Wait(1);
  EXPECT_THAT(player.Screen(), Shows("失败\n大侠需要提高实力哦"));
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(hero().Hp(), 1);
}

TEST_F(BattleOutcomeTest, TheStoryHearsOfTheVictoryBeforeAnythingThatWaited) {
  ListenFor({"山洞胜利", "有人找"});
  AddFoe("莽牯朱蛤", 50);
  PlayScript("> CaveBattle");
  AwaitHeroTurn(player);
  core().story.BroadcastFlowMessage("有人找");
  player.Tap("逃跑");
  EXPECT_THAT(Log(), Shows("剧情战斗，无法逃跑！"));
  EXPECT_THAT(heard, IsEmpty());

  EXPECT_EQ(FightToTheEnd(player), BattleState::kSuccess);
  EXPECT_EQ(heard.at(0), "山洞胜利");
}

TEST_F(BattleOutcomeTest, ADeadlyDefeatOffersOnlyASlotOrTheTitle) {
  ListenFor({"12战斗胜利"});
  player.Game().saves.SaveQuick();
  player.Wait(4);
  PlayScript("> FlowBattle 2");
  Settle(false);
  Shot("battle-game-over");
  EXPECT_EQ(player.TopPanel(), "battle/GameOver");
  EXPECT_TRUE(player.CanTap("返回标题"));
  EXPECT_FALSE(player.CanTap("close"));
  player.Tap("读取", "存档：快速存档");
  player.Wait(1);
  EXPECT_EQ(hero().Hp(), 1000);
  EXPECT_THAT(heard, IsEmpty());
}

TEST(PlotsTest, AnswersGoByOutcomeAndBoutsAreCountedTogether) {
  Plots plots;
  EXPECT_EQ(plots.Answer(0, false), "00战斗失败");
  EXPECT_EQ(plots.Answer(12, false), "225胜利");
  EXPECT_EQ(plots.Answer(25, true), "501胜利");
  EXPECT_EQ(plots.Answer(25, false), "500失败");
  EXPECT_EQ(plots.Answer(BattleTerms::kNone, true), "");
  // Line-ups 15 and 16 share one tally kept in plots, so the order of these calls matters: two
  // wins stay silent, the third bout answers even though it is lost, and the fourth is silent
  // again.
  EXPECT_EQ(plots.Answer(15, true), "");
  EXPECT_EQ(plots.Answer(16, true), "");
  EXPECT_EQ(plots.Answer(15, false), "250小兵甲胜利");
  EXPECT_EQ(plots.Answer(16, true), "");

  Draws draws(0);
  draws.QueueWhole({2, 3, 3});
  EXPECT_EQ(Plots::Terms(22, draws)->enemys.size(), 3);
}

TEST_F(BattleOutcomeTest, AnUnknownLineUpDoesNotStart) {
  std::erase_if(core().saveData.Npc, [](const Npc& npc) { return npc.Name == "赌徒"; });
  // The first line-up needs a person who has just been removed and the second number has no
  // line-up; each logs one error, and the script runs on past the first.
  PlayScript("> FlowBattle 4\n> FlowBattle 32");
  EXPECT_EQ(player.TopPanel(), "core/Home");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("赌徒"), Shows("32")));
}

TEST_F(BattleOutcomeTest, AFoeBringsCompanyAndAnyoneElseTakesOffence) {
  const auto fight = [&](std::string_view person) {
    Approach(player, person);
    player.Tap("战斗");
  };
  fight("公告栏");
  EXPECT_THAT(player.Screen(), Shows("不能与物体战斗！"));

  AddFoe("野猪王");
  draws.QueueWhole({9, 9, 9, 9, 9, 9});
  fight("野猪王");
  Settle(false);
  EXPECT_EQ(battle().fight.Count(), 3);
  player.Tap("确定");

  // AddFoe appends, which is why back() below is this person. Not being a 敌人, he fights alone, and
  // beating him costs 5 of Feeling.
  AddFoe("仇语").Kind = "闲聊家";
  fight("仇语");
  Settle(true);
  EXPECT_EQ(battle().fight.Count(), 2);
  EXPECT_EQ(core().saveData.Npc.back().Feeling, -5);
  player.Tap("确定");
  EXPECT_THAT(player.Skip(), Shows("那送你本武功吧"));
  EXPECT_TRUE(core().lookups.SkillCheck("独孤九剑"));
}

TEST_F(BattleOutcomeTest, SparringCostsFiveHundredAndEndsOnRequest) {
  const auto ask = [&] {
    TalkTo(player, "武馆馆长", "木头人陪练");
    player.Skip();
    player.Tap("开练");
  };
  hero().SetMoney(500);
  ask();
  AwaitHeroTurn(player);
  Shot("battle-sparring");
  EXPECT_THAT(player.Text("enemies"), Shows("真木头人\n99级"));
  // An escape needs a roll below its chance, so 1 loses unless escape is certain, yet the sparring
  // ends. The fee stays spent, and the second request fails.
  draws.Queue({1});
  player.Tap("逃跑");
  player.Tap("确定");
  ask();
  EXPECT_THAT(player.Screen(), Shows("金钱不足，无法陪练！"));
}

TEST_F(BattleOutcomeTest, EveryFifthArenaWinIsRewardedAndADefeatEndsTheGame) {
  core().saveData.Arena = 3;
  const int fame = hero().Fame;
  TalkTo(player, "擂台报名人", "无尽擂台");
  player.Skip();
  Shot("battle-arena");
  for (const char* result : {"当前胜场：4\n", "当前胜场：5，获赠3张寻宝券，15点声望"}) {
    player.Tap("开始挑战");
    EXPECT_EQ(battle().fight.Count(), 5);
    Settle(true);
    EXPECT_THAT(player.Screen(), Shows(result));
    player.Tap("确定");
  }
  EXPECT_THAT(player.Screen(), Shows("当前胜场：5\n每日可获得奖励：\n250金钱"));
  EXPECT_EQ(core().lookups.ItemNum("寻宝券"), 3);
  EXPECT_EQ(hero().Fame, fame + 15);

  player.Tap("开始挑战");
  Settle(false);
  player.Tap("返回标题");
  EXPECT_TRUE(player.CanTap("新的江湖"));
}

TEST_F(BattleOutcomeTest, ADungeonVictoryAlsoPaysPointsAndCoins) {
  DungeonVictory paid{};
  battle().results.dungeonWon.Connect([&](const DungeonVictory& victory) { paid = victory; });
  AddFoe("山贼");
  Begin({.enemys = {"山贼"}, .isfuben = 8});
  // Numbers beyond a range are held to its top, so 999 asks for the largest points and coins.
  draws.QueueWhole({0, 0, 0, 999, 999, 0, 0});
  Settle(true);
  EXPECT_THAT(player.Screen(), Shows(" 83装备点数 9武林币"));
  EXPECT_THAT((std::array{paid.tier, paid.points, paid.coins}), ElementsAre(8, 83, 9));
}

}  // namespace
}  // namespace vantrell
