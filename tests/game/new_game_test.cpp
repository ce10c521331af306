/*
 * Starts from the title and follows a new hero through the naming panel into the game, and out
 * again by the quit dialog. Random draws are queued before the tap that uses them, so rolled
 * attributes and tips are known in advance. Several tests wait after the start because the first
 * automatic save and gifts arrive a little later. The automatic slot then links one hero to the
 * next, as a new one would overwrite it.
 */
#include "platform/files.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

using NewGameTest = TitleTest;

TEST_F(NewGameTest, TheHeroIsWhatThePanelShowed) {
  player.Tap("新的江湖");
  // The draws are used in the order life, inner force, attack, defence, speed, the seven arts from
  // Quan to Du, and wits. Values out of range are brought to the nearest bound: 999 gives 120
  // life, 0 gives 80 inner force and 999 gives 99 wits.
  draws.QueueWhole({999, 0, 21, 22, 6, 11, 12, 13, 14, 15, 16, 17, 999});
  player.Tap("重新随机");
  EXPECT_THAT(player.Text("stats"), ShowsAll("生命\n120\n内力\n80\n", "悟性\n99\n"));
  player.Tap("头像3");
  player.Type("heroName", "");
  player.Tap("跳过剧情");
  // An empty name is refused and the panel stays open with its rolled numbers, so the test can go
  // on from here.
  EXPECT_THAT(player.Screen(), Shows("请输入姓名！"));
  player.Type("heroName", "叶知秋");
  Shot("new_game");
  player.Tap("跳过剧情");

  const Character& h = hero();
  // Portraits are counted from 0 inside the game, so 头像3 is Character2.
  EXPECT_EQ(std::tuple(h.Name(), h.Profile, h.Hp(), h.Mp()),
            std::tuple("叶知秋", "Character2", 120.0, 80.0));
  EXPECT_THAT((std::vector<double>{h.Attack, h.Defend, h.Speed}), ElementsAre(21, 22, 6));
  EXPECT_THAT((std::vector<int>{h.Quan, h.Dao, h.Gun, h.Anqi, h.Nei, h.Yi, h.Du, h.Smart}),
              ElementsAre(11, 12, 13, 14, 15, 16, 17, 99));
  EXPECT_EQ(player.Text("day") + "/" + player.Text("hour"), "1/8");
  EXPECT_THAT(player.Text("log"),
              ::testing::StartsWith(
                  "欢迎来到Vantrell！当前版本：0.392\n主线任务：初来乍到已接受\n你来到了木屋\n"));
  EXPECT_TRUE(core().lookups.ItemCheck("任务攻略", 1));
}

TEST_F(NewGameTest, SomeNamesBringAGift) {
  player.Tap("新的江湖");
  player.Type("heroName", "Vostrik");
  player.Tap("跳过剧情");
  EXPECT_THAT(player.Text("toasts"), Shows("金钱+80000\n好巧哦，你也是Vostrik？"));
  EXPECT_EQ(hero().Money(), core().gameData.Character.Money() + 80'000);
}

TEST_F(NewGameTest, AGiftedSkillGoesByTheTemplatesWitsAndItsWeaponFollows) {
  player.Tap("新的江湖");
  // The template gets wits of 99 and the hero only 49, so the two can be told apart: the gifted
  // skill's last Needuse is halved on the strength of the template's 99. The change must come
  // before the game starts, when the gift is made.
  core().gameData.Character.Smart = 99;
  draws.QueueWhole({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 49});
  player.Tap("重新随机");
  player.Type("heroName", "Tavrosk");
  player.Tap("跳过剧情");
  player.Wait(0.7);

  const SaveData& game = core().saveData;
  EXPECT_EQ(hero().Smart, 49);
  EXPECT_EQ(game.Skill.at(0).Needuse.back(),
            FindLast(core().gameData.Skill, "龙啸穿云枪")->Needuse.back() / 2);
  EXPECT_EQ(core().lookups.cename(0), "<color=orange>龙啸枪</color>");
}

TEST_F(NewGameTest, ANewHeroAsksBeforeHisFirstDayTakesAnotherHerosAutomaticSlot) {
  player.Tap("新的江湖");
  player.Type("heroName", "叶知秋");
  player.Tap("跳过剧情");
  // Gives the first automatic save time to be written; the slot is read right after.
  player.Wait(4);
  const Path slot = data.path / "MySave自动存档.json";
  const std::string kept = ReadFile(slot);
  const auto backToTitle = [this] {
    player.Tap("更多");
    player.Tap("返回标题");
  };
  const auto loadAutomaticSlot = [this] {
    player.Tap("读取存档");
    player.Tap("读取", "存档：自动存档");
  };

  backToTitle();
  player.Tap("新的江湖");
  player.Type("heroName", "萧峰");
  player.Tap("跳过剧情");
  EXPECT_EQ(player.TopPanel(), "game/Replace");
  EXPECT_THAT(player.Screen(),
              Shows("自动存档里是叶知秋，第1天。\n新侠客的第一次自动存档会替换掉他。\n"
                    "想留下他，先读取自动存档，另起名字存一份。"));
  Shot("replace_auto_save");
  player.Tap("取消");
  EXPECT_EQ(player.TopPanel(), "game/NewGame");
  EXPECT_EQ(player.Text("heroName"), "萧峰");
  // The same four seconds in which a started game would have saved. The slot is unchanged byte for
  // byte, so cancelling started nothing.
  player.Wait(4);
  EXPECT_EQ(ReadFile(slot), kept);
  player.Tap("返回");
  loadAutomaticSlot();
  EXPECT_EQ(hero().Name(), "叶知秋");

  backToTitle();
  player.Tap("新的江湖");
  player.Type("heroName", "萧峰");
  player.Tap("开始游戏");
  player.Tap("仍要开始");
  EXPECT_EQ(hero().Name(), "萧峰");
  player.Skip();
  player.Tap("我想当大侠。");  // the opening plays, as 开始游戏 asked
  player.Skip();
  player.Wait(4);
  backToTitle();
  loadAutomaticSlot();
  EXPECT_EQ(hero().Name(), "萧峰");
}

TEST_F(NewGameTest, OnlyAnAutomaticSlotIsAskedAboutAndOneThatCannotBeReadIsNotNamed) {
  // Unreadable text in another slot must raise no question, as only the automatic slot is about to
  // be replaced.
  WriteFile(data.path / "MySave快速存档.json", "另一个存档");
  player.Tap("新的江湖");
  player.Tap("跳过剧情");
  EXPECT_FALSE(player.CanTap("仍要开始"));
  player.Wait(4);
  EXPECT_EQ(player.TopPanel(), "core/Home");

  // Overwrites what the first game saved here. With no name to be read, the dialog also drops its
  // advice on how to keep the old hero.
  WriteFile(data.path / "MySave自动存档.json", "不是存档");
  player.Tap("更多");
  player.Tap("返回标题");
  player.Tap("新的江湖");
  player.Tap("跳过剧情");
  EXPECT_THAT(player.Screen(), Shows("自动存档里有一份读不出的存档。\n"
                                     "新侠客的第一次自动存档会替换掉它。"));
  EXPECT_FALSE(player.Sees("想留下他"));
}

TEST_F(NewGameTest, TheTitleChangesItsTipEveryFiveSeconds) {
  const std::string first = player.Text("tip");
  // Queued after the first tip has been drawn, so the 3 picks the second one. The waits of 4.9 and
  // 0.2 seconds fall on either side of the change at 5.
  draws.QueueWhole({3});
  player.Wait(4.9);
  EXPECT_EQ(player.Text("tip"), first);
  player.Wait(0.2);
  EXPECT_EQ(player.Text("tip"), "提示：日常任务可重复完成。");
}

TEST_F(NewGameTest, TheBackKeyTogglesTheQuitDialog) {
  StartNewGame(player);
  player.Back();
  player.Back();
  EXPECT_EQ(player.TopPanel(), "core/Home");
  player.Back();
  Shot("quit");
  player.Tap("退出游戏");
  EXPECT_TRUE(player.director.HasQuit());
}

// It asks however often it is pressed; the dialog closes only as the player chooses.
TEST_F(NewGameTest, TheWindowsCloseButtonAsksWhatTheBackKeyAsks) {
  StartNewGame(player);
  player.CloseWindow();
  EXPECT_EQ(player.TopPanel(), "game/Quit");
  Shot("quit_on_close");
  player.CloseWindow();
  EXPECT_EQ(player.TopPanel(), "game/Quit");
  player.Tap("取消");
  EXPECT_EQ(player.TopPanel(), "core/Home");
  EXPECT_FALSE(player.director.HasQuit());
  player.CloseWindow();
  player.Tap("退出游戏");
  EXPECT_TRUE(player.director.HasQuit());
}

}  // namespace
}  // namespace vantrell
