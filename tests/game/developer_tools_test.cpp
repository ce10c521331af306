/*
 * Runs the developer tools inside a live game. The picture and map checks report through the log's
 * infos, so the tests empty those and compare what one call adds; the test panel is driven by
 * typing and taps. Catalogue and map are overwritten with a few entries, so each expected list can
 * be worked out by hand.
 */
#ifdef VANTRELL_DEVELOPER_TOOLS

#include "game/developer_checks.h"
#include "game/game_manager.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, ThePictureChecksListWhatHasNoCompanionFile) {
  GameData& catalogue = core().gameData;
  catalogue.Npc = {{.Name = "甲"}, {.Name = "乙"}, {.Name = "丙"}, {.Name = "丁"}};
  catalogue.Item = {{.Name = "甲"}, {.Name = "丁"}};
  catalogue.Book = {{.Name = "有图", .Add = {{.Name = "攻击"}}},
                    {.Name = "无图", .Add = {{.Name = "攻击"}}},
                    {.Name = "无益"}};
  catalogue.Skill = {
      {.Name = "有图", .Multi = {1}}, {.Name = "无图", .Multi = {1}}, {.Name = "无力"}};
  const auto findings = [&](void (*check)(Core&)) {
    log.TakeInfos();
    check(core());
    return log.TakeInfos();
  };

  const TempFolder pictures;
  player.platform.settings.pictureFolder = (pictures.path / "missing").string();
  // A folder that does not exist yields no findings, rather than one for each entry.
  EXPECT_THAT(findings(UnUseNpc), IsEmpty());

  player.platform.settings.pictureFolder = pictures.path.string();
  // The .meta file decides, whether for .png or .jpg, and its prefix counts: 丙 has only the
  // picture itself and 丁 only an Item file, so both are listed for Npc.
  for (const char* file : {"Npc甲.png.meta", "Npc乙.jpg.meta", "Npc丙.png", "Item丁.png.meta",
                           "Book有图.png.meta", "Book无益.png.meta", "Skill有图.jpg.meta"}) {
    WriteFile(pictures.path / file, "");
  }
  EXPECT_THAT(findings(UnUseNpc), ElementsAre("丙", "丁"));
  EXPECT_THAT(findings(UnUseItem), ElementsAre("甲"));
  EXPECT_THAT(findings(UnUseBook), ElementsAre("无图"));
  EXPECT_THAT(findings(UnUseSkill), ElementsAre("无图"));
  // The checks also leave the hero holding 有图 as book and as skill; 无益 has a picture but no Add,
  // and is not handed over.
  EXPECT_TRUE(core().lookups.BookCheck("有图"));
  EXPECT_FALSE(core().lookups.BookCheck("无益"));
  EXPECT_TRUE(core().lookups.SkillCheck("有图"));
}

TEST_F(DeveloperToolsTest, TheMapCheckLooksOneLevelIntoTheRegions) {
  core().saveData.Map = {{.Name = "世界", .Content = {"村"}},
                         {.Name = "村", .Content = {"兰花", "井"}},
                         {.Name = "井", .Content = {"井底"}}};
  log.TakeInfos();
  MapNpc(core());
  // 井 is inside a region of 世界 and is reported; 井底 lies a level deeper and is not.
  EXPECT_THAT(log.TakeInfos(), ElementsAre("井 "));
}

TEST_F(DeveloperToolsTest, TheTestPanelRaisesASkillNoHigherThanItsTables) {
  player.Game().tester.Open();
  player.Type("subject", "绵掌");
  player.Tap("获得武功");
  Shot("test_panel");
  EXPECT_THAT(player.Screen(), ShowsAll("学会武功", "绵掌"));
  Skill& skill = *FindLast(core().saveData.Skill, "绵掌");
  skill.Level = skill.TopLevel() - 1;
  player.Tap("武功升级");
  // The first tap reached the top level, so this one must change nothing.
  player.Tap("武功升级");
  EXPECT_EQ(skill.Level, skill.TopLevel());
}

}  // namespace
}  // namespace vantrell

#endif
