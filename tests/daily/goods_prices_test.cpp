/*
 * Checks the day's market in two ways: by frequency, tallying booms and slumps over 8000 days
 * drawn from one Draws, and at the exact prices where news begins.
 */
#include "daily/goods_prices.h"

#include <map>
#include <set>

#include "support/game_test.h"

namespace vantrell {
namespace {

GameData EightGoodsAndAnExtra() {
  GameData catalogue;
  for (const char* name : {"米", "纸张", "茶叶", "胭脂", "丝绸", "名酒", "首饰", "古玩", "盐"}) {
    catalogue.Goods.push_back({name, 1000});
  }
  return catalogue;
}

TEST(GoodsPricesTest, FiveGoodsADayBoomAndSlumpAtTheirOwnOdds) {
  const GameData catalogue = EightGoodsAndAnExtra();
  Draws draws(1);
  std::map<std::string, double> offered, booms, slumps;
  for (int day = 0; day < 8000; ++day) {
    const auto today = MarketNew(catalogue, draws);
    std::set<std::string> names;
    int events = 0;
    for (const auto& [name, price] : today) {
      names.insert(name);
      // Counted before the break, so the limit of four events covers the fifth good as well.
      events += price > 1050 || price < 949;
      if (names.size() == 5) break;  // the last one's odds depend on the others
      ++offered[name];
      booms[name] += price > 1050;
      slumps[name] += price < 949;
    }
    ASSERT_EQ(names.size(), 5);
    ASSERT_LE(events, 4);
  }
  // It stands ninth in the catalogue, and only the first eight are ever offered.
  EXPECT_FALSE(offered.contains("盐"));
  EXPECT_NEAR(booms["米"] / offered["米"], 0.30, 0.025);
  EXPECT_NEAR(slumps["米"] / offered["米"], 0.30, 0.025);
  EXPECT_NEAR(booms["古玩"] / offered["古玩"], 0.03, 0.01);
  EXPECT_NEAR(slumps["古玩"] / offered["古玩"], 0.47, 0.025);
}

TEST(GoodsPricesTest, OnlyBoomsAndSlumpsAreNews) {
  const GameData catalogue = EightGoodsAndAnExtra();
  // Against a base of 1000, 1299 and 801 are not yet news but 1300 and 800 are: the limits of 30%
  // up and 20% down are inclusive.
  EXPECT_EQ(MarketNews(catalogue, {{"米", 1299}, {"茶叶", 801}}), "\n今天市场平稳。");
  EXPECT_THAT(MarketNews(catalogue, {{"米", 1300}, {"茶叶", 800}}),
              ShowsAll("水涨船高", "大量堆积"));
}

}  // namespace
}  // namespace vantrell
