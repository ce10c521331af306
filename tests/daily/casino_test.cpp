/*
 * Plays the casino's two games through its panel with queued draws and checks the chips after each
 * result. SitDown hands out chips, visits the owner and picks a game; bets come before a guess or
 * a throw. Dice take time to settle, so those tests wait before reading the result.
 */
#include "daily/visit.h"

namespace vantrell {
namespace {

class CasinoTest : public GameTest {
 protected:
  void SitDown(const std::string& game, int chips) {
    core().grants.AddItem("筹码", chips);
    Visit(player, "赌场老板", "开启赌场");
    Shot("casino");
    player.Tap(game);
  }

  void QueueDice(std::array<int, 3> dice) {
    // A die uses up twelve draws while it rolls, and the last one is where it stops.
    for (const int pips : dice) draws.QueueWhole({1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, pips});
  }

  int Chips() const { return core().lookups.ItemNum("筹码"); }
};

TEST_F(CasinoTest, TheSumDecidesAndTriplesLose) {
  SitDown("猜大小", 10);
  // The line between small and large runs between 10 and 11. Three ones lose even for a guess of
  // small. The chips carry over from row to row: a loss costs one and a win gains one.
  const std::tuple<std::array<int, 3>, std::string, std::string, int> rolls[] = {
      {{1, 1, 1}, "小", "三个点数相同，庄家赢了！", 9},
      {{1, 4, 5}, "大", "点数为小，庄家赢了！", 8},
      {{2, 4, 5}, "大", "点数为大，你赢了！", 9}};
  for (const auto& [dice, guess, result, chips] : rolls) {
    player.Tap("加注");
    QueueDice(dice);
    player.Tap(guess);
    player.Wait(2.5);
    EXPECT_EQ(player.Text("result"), result);
    EXPECT_EQ(Chips(), chips);
  }
  Shot("casino-dice");
}

TEST_F(CasinoTest, ARollCannotBeLeftOrRolledOver) {
  SitDown("猜大小", 10);
  player.Tap("小");
  player.Tap("加注");
  QueueDice({1, 2, 3});
  // The first tap starts the roll; the other three must be refused while it runs and leave the bet
  // as it is.
  for (const char* button : {"小", "大", "猜拳", "离开"}) player.Tap(button);
  EXPECT_THAT(player.Screen(), ShowsAll("你还没有下注！", "请完成当前赌局！", "无法退出赌场！"));
  player.Wait(2.5);
  EXPECT_EQ(player.Text("result"), "点数为小，你赢了！");
  EXPECT_EQ(Chips(), 11);
}

TEST_F(CasinoTest, OnlyTheFirstDrawnThrowCounts) {
  SitDown("猜拳", 10);
  // A stake costs three chips in this game, so ten chips pay for three stakes and the fourth is
  // refused.
  for (int tap = 0; tap < 4; ++tap) player.Tap("加注");
  EXPECT_THAT(player.Screen(), ShowsAll("下注：3", "筹码不足！"));
  draws.QueueWhole({0, 0, 1, 1});
  for (int i = 0; i < 4; ++i) player.Tap("石头");
  // Four throws were tapped, yet the text counts three rounds, two of them won.
  EXPECT_EQ(player.Text("result"), "你赢了！\n3局结束，你赢了2局\n你赢了！");
  EXPECT_EQ(Chips(), 16);
  player.Wait(3);
  Shot("casino-hands");

  player.Tap("加注");
  draws.QueueWhole({0, 1, 1});
  for (int i = 0; i < 3; ++i) player.Tap("布");
  // One stake was placed and nothing came back, which takes 16 down to 13.
  EXPECT_EQ(Chips(), 13);
}

TEST_F(CasinoTest, BetsAreLimitedByTheDayAndChipsChangeBack) {
  // One below the daily limit of 500, so the first bet passes and the second is refused.
  core().saveData.SaveNum[kBetsToday] = 499;
  SitDown("猜大小", 5);
  player.Tap("加注");
  player.Tap("加注");
  EXPECT_THAT(player.Screen(), ShowsAll("下注：1", "每日最多只能下注500次！"));
  player.Tap("离开");

  const int money = hero().Money();
  Visit(player, "赌场老板", "兑换筹码");
  // The pay is for the five chips brought in, including the one that was staked but never played.
  EXPECT_EQ(hero().Money(), money + 5000);
  Visit(player, "赌场老板", "兑换筹码");
  EXPECT_THAT(player.Screen(), Shows("你没有筹码可以兑换！"));
}

}  // namespace
}  // namespace vantrell
