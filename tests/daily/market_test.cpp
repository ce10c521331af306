/*
 * Trades through the market panel and checks the money, the stock and the messages after each
 * deal. Open writes prices, money and depot before the visit, and Confirm enters a quantity and
 * accepts it. The later tests start from damaged or nearly full depots.
 */
#include "daily/visit.h"

namespace vantrell {
namespace {

class MarketTest : public GameTest {
 protected:
  // Each depot entry is a name, an average price paid and a number held. 米 stands at 130 against a
  // base of 100, just enough to be news.
  void Open(int money, std::vector<DepotGoods> depot) {
    hero().SetMoney(money);
    core().gameData.Goods = {{"米", 100}, {"茶叶", 500}};
    core().saveData.MarketGoods = {{"米", 130}, {"茶叶", 500}};
    core().saveData.DepotGoods = std::move(depot);
    Visit(player, "市场管理员", "开启市场");
  }

  void Confirm(int quantity) {
    player.Set("quantity", quantity);
    player.Tap("确定");
  }
};

TEST_F(MarketTest, GoodsAreBoughtAtAnAverageAndSoldAtTheDaysPrice) {
  Open(700, {{"古玩", 9, 1}, {"米", 100, 10}});
  player.Tap("行情");
  EXPECT_THAT(player.Screen(), Shows("米价水涨船高"));
  Shot("market-news");
  player.Tap("关闭");
  player.Tap("名字：米");
  player.Tap("确定");
  player.Tap("关闭");
  EXPECT_THAT(player.Screen(), ShowsAll("请选择购买数量！", "请进行完当前交易"));
  // 5 * 130 = 650 fits into 700 and a sixth does not, so 99 is cut to 5. The depot then holds 1 +
  // 10 + 5 = 16.
  Confirm(99);  // the money reaches to five
  EXPECT_THAT(player.Screen(), ShowsAll("购买成功，花费650金钱", "仓库容量：16/150"));

  player.Tap("仓库");
  player.Tap("名字：米");
  player.Tap("名字：古玩");
  // The average paid is (10 * 100 + 5 * 130) / 15 = 110, so 15 sold at 130 bring 1950, a profit of
  // 15 * 20 = 300.
  player.Set("quantity", 15);
  EXPECT_THAT(player.Screen(),
              ShowsAll("没有此商品的需求！", "价格：110", "出售：15\n获得：1950\n盈利：300"));
  player.Wait(3);
  Shot("market");
  player.Tap("确定");
  EXPECT_EQ(hero().Money(), 2000);
  EXPECT_FALSE(player.CanTap("名字：米"));
}

TEST_F(MarketTest, TheDepotHoldsFiveKindsAndNoMoreThanItsRoom) {
  Open(9000, {{"米", 1, 144}, {"纸张", 1, 1}, {"胭脂", 1, 1}, {"丝绸", 1, 1}, {"名酒", 1, 1}});
  player.Tap("名字：茶叶");
  Confirm(1);
  player.Tap("名字：米");
  // The stock is 148 of 150, so only two of the nine are bought, though the money would reach
  // further.
  Confirm(9);
  EXPECT_EQ(hero().Money(), 9000 - 2 * 130);
  player.Tap("名字：米");
  player.Tap("确定");
  EXPECT_THAT(player.Screen(), ShowsAll("最多五种商品！", "仓库容量：150/150", "无法购买！"));
}

TEST_F(MarketTest, ADamagedStockCountsAsNone) {
  // Taken at its word, -2 plus the 2 bought would make 0, leaving nothing to divide the cost by.
  Open(1000, {{"米", 100, -2}});
  player.Tap("名字：米");
  Confirm(2);
  EXPECT_EQ(core().saveData.DepotGoods[0].Num, 2);
  EXPECT_EQ(core().saveData.DepotGoods[0].Price, 130);
}

TEST_F(MarketTest, TheLowestNumbersOfADamagedDepotDoNotWrapRound) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  Open(1000, {{"米", kLowest, 1}, {"茶叶", 1, kLowest}});
  player.Tap("名字：米");
  Confirm(2);
  EXPECT_THAT(player.Screen(), Shows("购买成功"));

  // The purchase replaced the average, so the bad price is set again. The profit on one, 130 +
  // 2147483648, is more than an int can hold.
  core().saveData.DepotGoods[0].Price = kLowest;
  player.Tap("仓库");
  player.Tap("名字：米");
  player.Set("quantity", 1);
  EXPECT_THAT(player.Screen(), Shows("盈利"));
}

TEST_F(MarketTest, RoomIsBoughtUntilTheDepotIsAtItsLargest) {
  core().saveData.Depotnum = 998;
  Open(25'000, {});
  player.Tap("扩容");
  // A unit costs 10,000: 0 is no choice, 3 cost more than 25,000, 2 reach 1000, and then 1 more is
  // refused.
  for (const int units : {0, 3, 2, 1}) Confirm(units);
  EXPECT_THAT(player.Screen(),
              ShowsAll("请选择扩容数量！", "你的金钱不足！", "仓库容量：0/1000", "无法扩容！"));
  EXPECT_EQ(hero().Money(), 5000);
}

}  // namespace
}  // namespace vantrell
