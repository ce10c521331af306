/*
 * Follows idle cards from being put in a slot to being claimed or given up. The tests move the
 * platform's clock by hand and compare finishing times to the second. Slots are either filled
 * through the panel or written straight into the save, and the hero's experience shows whether one
 * has paid.
 */
#include "daily/idle_training.h"

#include "daily/visit.h"

namespace vantrell {
namespace {

class IdleTrainingTest : public GameTest {
 protected:
  void SetClock(int day, int hour, int minute, int second) {
    player.platform.clock.Set(MakeDateTime(2026, 3, day, hour, minute, second));
  }

  // Slot i pays i experience, which lets a test tell the slots apart by their text.
  void AddSlots(int count, DateTime end) {
    for (int i = 1; i <= count; ++i)
      core().saveData.Guajis.push_back({"木头人挂机卡", i, kNever, end});
  }
};

TEST_F(IdleTrainingTest, ACardPaysAfterSixHoursAcrossASaveAndMidnight) {
  const int exp = IdleCardExp(*FindLast(core().gameData.Item, "木头人挂机卡")).value();
  for (const char* card : {"挂机加速卡", "木头人挂机卡"}) core().grants.AddItem(card, 1);
  Visit(player, "老鸨", "挂机");
  Shot("idle-empty");
  player.Tap("添加挂机卡");
  // The speed-up card is held too, but only cards that can fill a slot are listed.
  EXPECT_EQ(player.Text("cards"), "木头人挂机卡：1\n放入\n");
  Shot("idle-cards");
  SetClock(5, 22, 0, 0);
  // The drawn 7 is added as seconds: 22:00:00 plus six hours and 7 seconds is 04:00:07 the next
  // day.
  draws.QueueWhole({7});
  player.Tap("放入");
  EXPECT_THAT(player.Screen(), Shows("完成时间：2026-03-06 04:00:07"));
  player.Tap("帮助");
  EXPECT_THAT(player.Text("helpBox"), Shows(" 飞龙寨主挂机卡"));
  SetClock(6, 0, 0, 0);
  player.Tap("加速");
  player.Wait(3);
  Shot("idle");
  player.Tap("关闭");
  player.Tap("关闭");
  SaveAndLoad();

  Visit(player, "老鸨", "挂机");
  // The speed-up took off one hour, so the end is now 03:00:07. One second earlier is refused, and
  // the exact second is enough.
  SetClock(6, 3, 0, 6);
  player.Tap("领取");
  EXPECT_THAT(player.Screen(), Shows("挂机还未完成！"));
  SetClock(6, 3, 0, 7);
  player.Tap("领取");
  EXPECT_EQ(hero().Exp, exp);
  EXPECT_FALSE(player.CanTap("领取"));
}

TEST_F(IdleTrainingTest, ToolCardsBringTheEndNearer) {
  AddSlots(1, MakeDateTime(2026, 3, 6, 0, 40));
  for (const char* card : {"挂机加速卡", "挂机完成卡"}) core().grants.AddItem(card, 1);
  Visit(player, "老鸨", "挂机");
  player.Tap("加速");
  player.Tap("加速");
  EXPECT_THAT(player.Screen(), ShowsAll("完成时间：2026-03-05 23:40:00", "你没有挂机加速卡"));
  // Finishing a slot only moves its end; the experience comes with the claim.
  player.Tap("完成");
  EXPECT_EQ(hero().Exp, 0);
  player.Tap("领取");
  EXPECT_EQ(hero().Exp, 1);
}

TEST_F(IdleTrainingTest, TenSlotsAreTheMostAndOneCanBeGivenUpEvenOffline) {
  AddSlots(10, MakeDateTime(2026, 3, 1));
  core().grants.AddItem("木头人挂机卡", 1);
  Visit(player, "老鸨", "挂机");
  Shot("idle-full");
  player.Tap("添加挂机卡");
  player.Tap("放入");
  EXPECT_THAT(player.Screen(), Shows("最多同时放10张挂机卡！"));
  player.Tap("关闭");

  // With a cloud server set, a claim needs a connection, but giving a slot up does not.
  player.platform.settings.cloudServer = "https://cloud.example";
  player.Tap("领取");
  EXPECT_THAT(player.Screen(), Shows("请连接网络！"));
  player.Tap("取消", "可得经验：2");
  player.Tap("放弃");
  EXPECT_THAT(player.Screen(), Not(Shows("可得经验：2")));
  EXPECT_EQ(core().saveData.Guajis.size(), 9);
  EXPECT_EQ(hero().Exp, 0);
}

}  // namespace
}  // namespace vantrell
