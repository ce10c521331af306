/*
 * Checks who receives things by rumour, what they receive and how often. Populate replaces the
 * people in the save, Spread starts many rumours at once, and the tests then read the items that
 * people hold. Only the first test hears a rumour through the talk itself, with its draws fixed.
 */
#include <map>

#include "daily/visit.h"
#include "game/game_manager.h"

namespace vantrell {
namespace {

class RumoursTest : public GameTest {
 protected:
  // Gives each name its own place on the map and an Npc entry in the same order, so Npc[0] is the
  // first name passed.
  void Populate(const std::vector<std::string>& people) {
    core().saveData.Map = {{"城", "地点", people}};
    core().saveData.Npc.clear();
    for (const std::string& name : people) {
      core().saveData.Map.push_back({name, "人物"});
      core().saveData.Npc.push_back({.Name = name, .Kind = name == "草丛" ? "物体" : "人物"});
    }
  }

  // The allowance is set to the number asked for, so it cannot run out on the way.
  void Spread(int rumours) {
    core().saveData.Newsnum = rumours;
    while (rumours-- > 0) player.Game().rumours.NewsNew("江湖中人");
  }
};

TEST_F(RumoursTest, ARumourComesTrueUntilTheDaysAreUsedUp) {
  Populate({"赌徒", "江湖中人"});
  core().saveData.Npc[0].Item = {{"酒", 2}};
  core().gameData.Item = {{.Name = "酒", .Rarity = "red"}, {.Name = "改名卡", .Rarity = "white"}};
  core().saveData.Newsnum = 1;
  draws.QueueWhole({0, 0});
  draws.Queue({0.9f, 0.05f, 0.01f});  // white, of which there is none; then red, twice over

  EXPECT_THAT(Visit(player, "江湖中人", "最近江湖上有什么传闻吗"),
              ShowsAll("江湖中人\n", "听说深陷罪恶的人获得了2个酒"));
  // The 2 held at the start plus the 2 from the rumour.
  EXPECT_EQ(core().saveData.Npc[0].Item[0].Num, 4);
  Visit(player, "江湖中人", "最近江湖上有什么传闻吗");
  EXPECT_THAT(player.Screen(), Shows("现在没有什么传闻……"));
}

TEST_F(RumoursTest, TheHerosSchoolDecidesWhoIsSpokenOf) {
  const std::pair<std::string, std::string> cases[] = {
      {"无", "捕快"}, {"华山", "捕快风清扬"}, {"魔教", "捕快风清扬玄慈"}};
  for (const auto& [school, expected] : cases) {
    Populate({"捕快", "风清扬", "玄慈", "铁无心", "木屋总管", "草丛"});
    hero().School = school;
    // With three receivers picked evenly, the chance that a given one is missed forty times is
    // (2/3)^40, about one in eleven million.
    Spread(40);
    std::string receivers;
    for (const Npc& npc : core().saveData.Npc) receivers += npc.Item.empty() ? "" : npc.Name;
    EXPECT_EQ(receivers, expected);
  }
}

TEST_F(RumoursTest, AStrangerIsNobodyInTheSaveButTheFirstInTheCatalogue) {
  Populate({"捕快", "赌徒", "赌徒"});
  core().gameData.Npc = core().saveData.Npc;
  // Of two people with the same name the later is found. A 0 from GameNpc may mean the first entry
  // or no match, so it cannot prove that someone exists.
  EXPECT_EQ(HasNpc(core().saveData, "赌徒"), 2);
  EXPECT_EQ(GameNpc(core().gameData, "赌徒"), 2);
  EXPECT_EQ(HasNpc(core().saveData, "过客"), -1);
  EXPECT_EQ(GameNpc(core().gameData, "过客"), 0);
}

TEST_F(RumoursTest, RareThingsAreRarelyHeardOf) {
  Populate({"捕快"});
  core().gameData.Item.clear();
  for (const std::string_view rarity : Rarity) {
    core().gameData.Item.push_back({.Name = std::string(rarity), .Rarity = std::string(rarity)});
  }
  Spread(20'000);

  // The chance of the rarity, times the mean count.
  const std::map<std::string, double> each = {
      {"orange", 0.04 * 1.02}, {"red", 0.06 * 1.05},       {"purple", 0.08 * 25 / 24},
      {"cyan", 0.10 * 7 / 6},  {"lime", 0.27 * 171 / 144}, {"white", 0.45 * 8208 / 6912}};
  ASSERT_EQ(core().saveData.Npc[0].Item.size(), each.size());
  for (const auto& [rarity, count] : core().saveData.Npc[0].Item) {
    // For orange, 0.04 * 1.02 * 20,000 gives 816, with 82 allowed either way.
    EXPECT_NEAR(count / 20'000.0, each.at(rarity), each.at(rarity) * 0.1) << rarity;
  }
}

}  // namespace
}  // namespace vantrell
