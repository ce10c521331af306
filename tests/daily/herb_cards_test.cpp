/*
 * Plays the card-matching game through the screen with a known deal, then samples its prizes
 * directly. Each game test visits, deals and turns cards by number, so the pairs are known
 * beforehand. The prize test needs no screen and compares 20,000 draws per case with a worked-out
 * chance.
 */
#include "daily/herb_cards.h"

#include "daily/visit.h"

namespace vantrell {
namespace {

class HerbCardsTest : public GameTest {
 protected:
  /// Unshuffled, so that cards 1 and 2 are a pair, 3 and 4, and so on.
  void Deal() {
    draws.QueueWhole({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    player.Tap("困难");
  }

  void Turn(std::initializer_list<int> cards) {
    for (const int card : cards) player.Tap(fmt::format("第{}张", card));
  }

  // Cards count from 1. The cast throws if another panel is on top.
  bool IsFaceUp(int card) const {
    return dynamic_cast<const HerbCardsPanel&>(*core().screen.Top()).cards[card - 1].IsLit();
  }
};

TEST_F(HerbCardsTest, HasteNeverSpoilsADealAndANewDealStartsFromNone) {
  Visit(player, "草丛", "采药");
  Shot("herbs-idle");
  Deal();
  Turn({1, 2});
  Deal();
  Turn({1, 3, 5, 2, 3, 3, 4, 5, 6, 7, 8, 9, 11});  // with no time for a wrong card to turn back
  Shot("herbs");
  // 10 completes the fifth pair and 12 opens the sixth. Had the pair from the first deal still
  // counted, the game would already be won here.
  Turn({10, 12});
  EXPECT_THAT(player.Screen(), Not(Shows("采药成功")));

  // Queued just before the winning card, whose prize uses it. 0.09 is under the 0.1 chance of 货物
  // at tier 2 below, but over tier 1's 0.05.
  draws.Queue({0.09f});
  Turn({11});
  EXPECT_THAT(player.Screen(), Shows("采药成功！获得货物"));
  EXPECT_EQ(core().lookups.ItemNum("货物"), 1);
}

TEST_F(HerbCardsTest, AWrongCardTurnsBackByItselfAndTheFirstStaysUp) {
  Visit(player, "草丛", "采药");
  Deal();
  Turn({3, 4, 5, 6, 7, 8, 9, 10, 11, 1});
  player.Wait(0.3);
  EXPECT_TRUE(IsFaceUp(11));
  EXPECT_FALSE(IsFaceUp(1));
  Turn({12, 1, 2});
  EXPECT_THAT(player.Screen(), Shows("采药成功"));
}

TEST_F(HerbCardsTest, TimeRunsOut) {
  Visit(player, "草丛", "采药");
  Deal();
  player.Wait(10.9);
  Turn({1, 3});
  player.Wait(0.4);
  EXPECT_THAT(player.Screen(), ShowsAll("采药失败！", "时间：0s"));
  EXPECT_FALSE(player.CanTap("第1张"));
}

TEST(HerbPrizeTest, FollowsTheTierAndThePoisonSkill) {
  // Chances multiply down the choices: 黑寡妇 at tier 1 with skill 250 has 0.95 * 0.5 / 5 = 0.095.
  const std::tuple<int, int, std::string_view, double> odds[] = {
      {0, 0, "毒蛇", 0},    {0, 0, "蜈蚣", 0.2},         {0, 250, "毒蛇", 0.5 / 3},
      {1, 0, "货物", 0.05}, {1, 0, "黑寡妇", 0},         {1, 250, "黑寡妇", 0.95 * 0.5 / 5},
      {2, 0, "货物", 0.1},  {2, 0, "三七", 0.9 / 4 / 10}};
  Draws draws(1);
  for (const auto& [tier, poison, prize, chance] : odds) {
    double won = 0;
    for (int game = 0; game < 20'000; ++game) won += HerbPrize(tier, poison, draws) == prize;
    EXPECT_NEAR(won / 20'000, chance, 0.01) << tier << prize;
  }
}

}  // namespace
}  // namespace vantrell
