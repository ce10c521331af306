/*
 * Claims sign-in rewards through the panel under a clock set by hand, showing that the calendar
 * date decides, not the hours passed, and that the seventh claim is the last.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

class SignInTest : public GameTest {
 protected:
  void OpenAt(DateTime moment) {
    player.platform.clock.Set(moment);
    player.Tap("更多");
    player.Tap("签到");
  }
};

TEST_F(SignInTest, OneStepEachCalendarDayAcrossASave) {
  const int money = hero().Money();
  OpenAt(MakeDateTime(2026, 3, 5, 23, 59));
  player.Tap("金钱*2000");
  EXPECT_THAT(player.Screen(), Shows("未到签到日期！"));
  player.Tap("金钱*1000，寻宝券*1，木头人挂机卡*2");
  player.Tap("关闭");
  player.Tap("关闭");
  SaveAndLoad();

  OpenAt(MakeDateTime(2026, 3, 5, 23, 59, 59));
  player.Tap("金钱*2000");
  EXPECT_THAT(player.Screen(), ShowsAll("已领取", "今日已签到！"));
  // Starting at 23:59:59, four seconds carry the clock past midnight, so the second reward opens
  // although hardly any time has passed since the first.
  player.Wait(4);
  Shot("sign-in");
  player.Tap("金钱*2000");
  // 1000 from the first day and 2000 from the second; the refused taps paid nothing.
  EXPECT_EQ(hero().Money(), money + 3000);
  EXPECT_EQ(core().lookups.ItemNum("寻宝券"), 2);
  EXPECT_EQ(core().lookups.ItemNum("野猪王挂机卡"), 2);
}

TEST_F(SignInTest, NeedsANetworkAndEndsAfterTheSeventh) {
  core().saveData.Qiandaotimes = 6;
  OpenAt(MakeDateTime(2026, 3, 5));
  player.platform.settings.cloudServer = "https://cloud.example";
  player.Tap("金钱*10000");
  EXPECT_THAT(player.Screen(), Shows("请连接网络！"));

  player.platform.settings.cloudServer = "";
  // The refusal did not use up the day, so the same tap now pays.
  player.Tap("金钱*10000");
  EXPECT_EQ(core().lookups.ItemNum("飞龙寨主挂机卡"), 4);
  EXPECT_FALSE(player.CanTap("row"));
}

}  // namespace
}  // namespace vantrell
