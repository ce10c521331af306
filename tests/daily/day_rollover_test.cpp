#include "game/game_manager.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class DayRolloverTest : public GameTest {
 protected:
  void BeginDay(int day) {
    core().saveData.SetDay(day);
    core().saveData.SetTime(SaveData::kFirstHour);
    player.Wait(0);
  }

  /// The scenes that the morning of that day starts.
  std::vector<std::string> ScenesOn(int day) {
    scenes.clear();
    BeginDay(day);
    player.Wait(1.6);
    return scenes;
  }

  std::vector<std::string> scenes;
};

TEST_F(DayRolloverTest, ADayIsSettledOnceAndThenSaved) {
  core().gameData.Goods = {{"米", 100}};
  core().saveData.Arena = 3;
  core().saveData.Newsnum = 0;
  core().saveData.SaveNum = {9, 9, 9, 77, 0, 100};
  const int money = hero().Money();

  BeginDay(2);
  EXPECT_THAT(player.Screen(), ShowsAll("第2天\n已进行自动存档", "金钱+150"));
  player.Wait(1);
  Shot("day-banner");
  player.Tap("close");
  core().saveData.SetTime(9);
  EXPECT_THAT(player.Screen(), Shows("你来到了第2天，已自动存档"));
  EXPECT_EQ(hero().Money(), money + 150);

  RestartInSlot(player.platform, core().scenes, std::string(kAutoSlot));
  player.Wait(0.1);
  EXPECT_EQ(player.TopPanel(), "core/Home");
  EXPECT_EQ(core().saveData.Newsnum, 10);
  EXPECT_THAT(core().saveData.SaveNum, ElementsAre(0, 0, 0, 77, 0, 100));
  EXPECT_EQ(core().saveData.MarketGoods.size(), 1);
}

TEST_F(DayRolloverTest, TheBannerGoesByItselfAfterItsWholeTime) {
  BeginDay(2);
  player.Wait(2);
  player.Tap("close");
  BeginDay(3);
  player.Wait(2);
  EXPECT_EQ(player.TopPanel(), "daily/DayBanner");
  player.Wait(0.5);
  EXPECT_EQ(player.TopPanel(), "core/Home");
}

TEST_F(DayRolloverTest, TheSecondOfferWaitsForTheFirstToBeAccepted) {
  core().story.Load(flowchart::ReadScript(
      "flowchart MainFlowChart\n== 27-9地字通缉令\nend\n== 28-9五岳和鸣\nend", "t"));
  core().story.entered.Connect([&](const flowchart::Block& block) { scenes = {block.names[0]}; });
  core().saveData.Mission = {{"地字通缉令", "", "进行中"}, {"五岳和鸣", "", "未接受"}};
  EXPECT_THAT(ScenesOn(10), IsEmpty());

  core().saveData.Mission[0].State = "未接受";
  EXPECT_THAT(ScenesOn(11), ElementsAre("27-9地字通缉令"));
}

}  // namespace
}  // namespace vantrell
