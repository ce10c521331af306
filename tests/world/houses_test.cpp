/*
 * Buys, fills, upgrades and sells houses through the panels and script commands a player would
 * meet. A house is a place on the map, named by the player, whose `Content` starts with its
 * steward; residents are added behind him. The helpers bring the game to a purchase, into a house
 * or to an invitation, and the tests then check names, limits and prices.
 */
#include "game/game_manager.h"
#include "support/game_test.h"
#include "support/talking.h"

namespace vantrell {
namespace {

class HousesTest : public GameTest {
 protected:
  // Sets money and fame anew on each call, so a second purchase in the same test can be afforded
  // too. It stops before the purchase is confirmed.
  void BeginPurchase(const std::string& house) {
    hero().SetMoney(50'000);
    hero().Fame = 50;
    PlayScript("> HouseOpen");
    player.Type("houseName", house);
  }

  void BuyAndEnter(const std::string& house) {
    BeginPurchase(house);
    player.Tap("购置");
    player.Game().travel.MapConfim(house);
  }

  // Does not check that the person moved in. A refused invitation leaves the panel open with the
  // name typed, which the test of a full house relies on.
  void Invite(std::string_view person, const std::string& house) {
    FindLast(core().saveData.Npc, person)->Feeling = 100;
    TalkTo(player, person, "邀请入住");
    player.Skip();
    player.Type("houseName", house);
    player.Tap("入住");
  }

  // Refers to the list in the save itself, so inserting into it moves people in without an
  // invitation or the limit on residents.
  std::vector<std::string>& Inside(std::string_view place) {
    return FindLast(core().saveData.Map, place)->Content;
  }
};

TEST_F(HousesTest, AStewardMayShadowNobodyAndBackingOutRefunds) {
  BeginPurchase("甲总管");
  Shot("purchase");
  player.Tap("购置");
  // The steward of `甲` would be called `甲总管`, which is already the name of the first house, so
  // this purchase is refused. Closing the panel leaves money and fame as they were set.
  BeginPurchase("甲");
  player.Tap("购置");
  EXPECT_THAT(player.Screen(), Shows("已存在相同名字的地点，请重新命名！"));
  player.Tap("关闭");
  EXPECT_EQ(hero().Money(), 50'000);
  EXPECT_EQ(hero().Fame, 50);
}

TEST_F(HousesTest, ASoldHousesNameCanBeUsedAgain) {
  BuyAndEnter("甲");
  PlayScript("> HouseRemove");
  BeginPurchase("甲");
  player.Tap("购置");
  Approach(player, "甲总管");
  player.Tap("对话");
  EXPECT_EQ(player.Text("topics"), "闲聊\n睡觉\n升级房产\n出售房产\n");
}

TEST_F(HousesTest, SleepRestoresHalfForNothingAndTakesHalfADay) {
  // The name looks like markup, and must still appear on the screen exactly as typed.
  BuyAndEnter("<b>甲");
  hero().Hplimit = hero().Mplimit = 1000;
  hero().SetHp(700);
  hero().SetMp(100);
  core().saveData.SetTime(9);
  TalkTo(player, "<b>甲总管", "睡觉");
  // Health goes from 700 to the limit of 1000 instead of 1200, `Mp` from 100 to 600, and the clock
  // from 9 to 21.
  player.Skip();
  player.Tap("睡了。");
  EXPECT_EQ(hero().Hp(), 1000);
  EXPECT_EQ(hero().Mp(), 600);
  EXPECT_EQ(core().saveData.Time(), 21);
  player.Tap("关闭");
  EXPECT_THAT(player.Screen(), ShowsAll("你休息好了", "你在<b>甲睡了一觉"));
}

TEST_F(HousesTest, ALongNameFitsTheHomeOfALateGame) {
  const std::string house = "襄阳城外听雨轩临水观澜别院";
  BeginPurchase(house);
  player.Set("place", 1);  // 襄阳城
  player.Tap("购置");
  Inside(house).insert(Inside(house).end(), {"李母", "李游乐", "老村长", "兰花", "李小渔"});
  // Twenty long messages fill the log, so the check below shows that the newest one still ends it.
  for (int day = 1; day <= 20; ++day) {
    core().feedback.MessageShow(fmt::format(
        "你来到了第{}天，已自动存档。主线任务：<color=orange>何为正义</color>已接受", day));
  }
  player.Game().travel.MapConfim("襄阳城");
  core().feedback.MessageShow("获得房产：" + house);
  player.Wait(2);
  Shot("home_city");
  EXPECT_THAT(player.Text("log"), ::testing::EndsWith("获得房产：" + house + "\n"));

  player.Tap("进入", house);
  player.Wait(2);
  Shot("home_house");
  EXPECT_EQ(player.Text("title"), house);
  player.Tap("查看", house + "总管");
  EXPECT_THAT(player.Screen(), Shows("名字：" + house + "总管"));
}

TEST_F(HousesTest, AFullHouseTakesMoreOnceUpgraded) {
  BuyAndEnter("甲");
  Inside("甲").insert(Inside("甲").end(), {"李母", "李游乐", "老村长"});
  Invite("李小渔", "甲");
  // The steward counts towards the five: with him, the three inserted and `李小渔`, the house is
  // full.
  Invite("兰花", "甲");
  EXPECT_THAT(player.Screen(), Shows("这套房子最多住5人！"));

  hero().SetMoney(300'000);
  PlayScript("> HouseUpgrade");  // not in the house, so nothing happens
  EXPECT_EQ(hero().Money(), 300'000);
  player.Game().travel.MapConfim("甲");
  // The three commands cost 200,000 together and end at level 3; the last one meets the limit and
  // takes nothing.
  PlayScript("> HouseUpgrade\n> HouseUpgrade\n> HouseUpgrade");
  EXPECT_THAT(player.Screen(), Shows("房产已达到最大等级！"));
  EXPECT_EQ(core().saveData.MyHouse.at(0).Level, 3);
  EXPECT_EQ(hero().Money(), 100'000);
  hero().SetMoney(99'999);
  // Even at the highest level the reply is about money, so the price is checked before the level.
  PlayScript("> HouseUpgrade");
  EXPECT_THAT(player.Screen(), Shows("金钱不足，无法升级房产！"));

  // The panel from the refused invitation is still open with `兰花` and the house name in it, so one
  // tap repeats the request.
  player.Tap("入住");
  EXPECT_EQ(Inside("甲").back(), "兰花");
}

TEST_F(HousesTest, TheThiefGoesBackToHisCaveSoTheHouseCanBeSold) {
  PlayScript("> FlowEnd 妙手神偷");
  // A copy, because the list in the save changes when the thief moves out and back.
  const std::vector<std::string> cave = Inside("无量山洞");
  BuyAndEnter("甲");
  Invite("妙手神偷", "甲");
  ASSERT_THAT(Inside("甲"), ElementsAre("甲总管", "妙手神偷"));
  TalkTo(player, "妙手神偷", "取消入住");
  player.Skip();
  EXPECT_EQ(Inside("无量山洞"), cave);
  PlayScript("> HouseRemove");
  EXPECT_THAT(core().saveData.MyHouse, IsEmpty());
}

}  // namespace
}  // namespace vantrell
