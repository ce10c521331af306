/*
 * Checks what happens when a new day begins: the settling of money and counters, the automatic
 * save, the banner, the story offers and a mission that completes overnight. The fixture loads a
 * small script with two scenes and records those entered, while BeginDay moves the saved calendar
 * to the first hour of a day. Rollover work is spread over time, so ScenesOn waits longer before
 * it returns.
 */
#include "game/game_manager.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class DayRolloverTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    core().story.Load(flowchart::ReadScript(
        "flowchart MainFlowChart\n== 27-9地字通缉令\nend\n== 28-9五岳和鸣\nend", "t"));
    // The handler writes into a member of the fixture, so scenes from the whole test collect there
    // until ScenesOn clears them.
    core().story.entered.Connect(
        [this](const flowchart::Block& block) { scenes.push_back(block.names[0]); });
  }

  void BeginDay(int day) {
    core().saveData.SetDay(day);
    core().saveData.SetTime(SaveData::kFirstHour);
    player.Wait(0);
  }

  /// The scenes that the morning of that day starts.
  std::vector<std::string> ScenesOn(int day) {
    scenes.clear();
    BeginDay(day);
    // A scene does not start at once; without this wait a missing one could just be late.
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
  // A later hour of the same day must not pay the 150 again.
  core().saveData.SetTime(9);
  EXPECT_THAT(player.Screen(), Shows("你来到了第2天，已自动存档"));
  EXPECT_EQ(hero().Money(), money + 150);

  // Loads the automatic save, so the checks below show that the day was settled before it was
  // written. Home on top also shows that loading does not bring the banner back.
  RestartInSlot(player.platform, core().scenes, std::string(kAutoSlot));
  player.Wait(0.1);
  EXPECT_EQ(player.TopPanel(), "core/Home");
  EXPECT_EQ(core().saveData.Newsnum, 10);
  // The first three counters start again with the day; the others carry over.
  EXPECT_THAT(core().saveData.SaveNum, ElementsAre(0, 0, 0, 77, 0, 100));
  EXPECT_EQ(core().saveData.MarketGoods.size(), 1);
}

TEST_F(DayRolloverTest, TheBannerGoesByItselfAfterItsWholeTime) {
  BeginDay(2);
  player.Wait(2);
  // The first banner is closed with less than half a second left. If its remaining time ran on, it
  // would take the next banner down too early.
  player.Tap("close");
  BeginDay(3);
  player.Wait(2);
  EXPECT_EQ(player.TopPanel(), "daily/DayBanner");
  player.Wait(0.5);
  EXPECT_EQ(player.TopPanel(), "core/Home");
}

TEST_F(DayRolloverTest, TheFirstOfferComesFromDaySixAndHoldsBackTheSecond) {
  EXPECT_THAT(ScenesOn(5), IsEmpty());
  // Day 11 is late enough for the second offer too, but it waits while the first is still open.
  EXPECT_THAT(ScenesOn(11), testing::Each("27-9地字通缉令"));
  // Each also holds for an empty list, so this shows that the scene did start.
  EXPECT_THAT(scenes, Not(IsEmpty()));
}

TEST_F(DayRolloverTest, TheSecondOfferComesFromDayEleven) {
  // Once the first mission is under way, it no longer holds back the second offer.
  FindLast(core().saveData.Mission, "地字通缉令")->State = Mission::kInProgress;
  EXPECT_THAT(ScenesOn(10), IsEmpty());
  EXPECT_THAT(ScenesOn(11), testing::Contains("28-9五岳和鸣"));
}

TEST_F(DayRolloverTest, FiveSwordNotesCompleteTheirMissionOvernight) {
  FindLast(core().saveData.Mission, "五岳和鸣")->State = Mission::kInProgress;
  core().grants.AddItem("五岳剑法心得", 4);
  // Four notes are one short, so this morning must leave the mission open. The fifth is granted
  // during the day and counts the next morning, when the reward panel opens.
  ScenesOn(2);
  EXPECT_FALSE(core().lookups.IsMissComplete("五岳和鸣"));
  core().grants.AddItem("五岳剑法心得", 1);
  ScenesOn(3);
  EXPECT_TRUE(core().lookups.IsMissComplete("五岳和鸣"));
  EXPECT_EQ(player.TopPanel(), "inventory/Reward");
}

}  // namespace
}  // namespace vantrell
