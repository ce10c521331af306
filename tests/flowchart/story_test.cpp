/*
 * Runs short scripts through the story engine and checks what the player sees and in which order
 * commands run. The fixture adds two commands of its own, and their notes record the path taken
 * through blocks, menus and messages. Most tests play a script, tap or skip through it and compare
 * the notes. The last one only reads scripts and checks the errors.
 */
#include "support/game_test.h"
#include "world/story_bridge.h"

namespace vantrell {
namespace {

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto& commands = story().vocabulary.commands;
    // Notes the call's name and number joined together, so \"Note 外之后 -3\" leaves \"外之后-3\".
    commands["Note"] = [this] { notes.push_back(story().Active().name + story().Active().number); };
    // Adds \"sent\" once the broadcast returns, which shows how far the answer got before its
    // sender went on.
    commands["Send"] = [this] {
      story().BroadcastFlowMessage(std::string(story().Active().name));
      notes.emplace_back("sent");
    };
  }

  flowchart::Story& story() const { return core().story; }

  std::vector<std::string> notes;
};

TEST_F(StoryTest, ATapCompletesTheLineAndTheNextGoesOn) {
  // The braces in a name are shown as typed, neither read as a tag nor filled in.
  hero().SetName("{color=red}阿{Name}");
  PlayScript("李游乐: 你好，{我}。\n旁白: 二\n旁白: 三\n旁白: 四\n? 甲\n? 乙");
  player.Tap("next");
  EXPECT_THAT(player.Screen(), ShowsAll("李游乐", "你好，{color=red}阿{Name}。"));
  player.Tap("next");
  EXPECT_EQ(player.Text("line"), "二");

  // Holding runs through the remaining lines but stops at the menu, since a choice must be the
  // player's.
  player.Hold("next", 2);
  EXPECT_EQ(player.Text("line"), "四");
  EXPECT_EQ(player.Text("choices"), "甲\n乙\n");
}

TEST_F(StoryTest, ALongLineAndAMenuOfManyOptionsStayOnTheScreen) {
  const std::string line =
      "总管抖开一张早就画好的图纸：扩建一次{color=orange}100000{/color}文，能多住五个人，"
      "最多扩到三级。图上最大的那间写着“{color=red}总管房{/color}”，旁边还有一行小字。";
  const std::string read =
      "总管抖开一张早就画好的图纸：扩建一次100000文，能多住五个人，"
      "最多扩到三级。图上最大的那间写着“总管房”，旁边还有一行小字。";
  std::string menu;
  for (const char* option :
       {"黄书一本（300金钱）", "黄书十本（3000金钱）", "西厢记（2500金钱）",
        "问问他这些书都是从哪儿来的，顺便打听一下最近城里的消息。", "还价", "再看看", "不买了。"}) {
    // Each option notes its own text, so the last tap proves that even the bottom option can be
    // reached.
    menu += fmt::format("? {}\n    > Note {}\n", option, option);
  }
  PlayScript("迎福客栈掌柜: " + line + "\n旁白: " + line + "\n" + menu);
  player.Tap("next");
  Shot("story_line");
  EXPECT_THAT(player.Screen(), ShowsAll("迎福客栈掌柜", read));
  player.Tap("next");
  player.Tap("next");
  Shot("story_menu");
  EXPECT_EQ(player.Text("line"), read);
  player.Tap("不买了。");
  EXPECT_THAT(notes, ElementsAre("不买了。"));
}

TEST_F(StoryTest, MenusNestAndConditionsChoose) {
  // Two are held, so the option that asks for 3 is hidden while the later check for 2 passes.
  core().saveData.Item.push_back({.Name = "信物", .Num = 2});
  story().NextFlowChart.Name = "检查可以";
  PlayScript(R"(
? [ItemCheck 信物 3] 藏起来的
? 外
    ? 内
        if not Name 检查可以
            > Note 一
        else if ItemCheck 信物 2 and Name 检查可以
            > Note 二
        else
            > Note 三
    > Note 内之后
> Note 外之后 -3
-> 别处
> Note 不会到
-- 别处
> Note 别处
end
> Note 不会到)");
  EXPECT_EQ(player.Text("choices"), "外\n");
  // After the inner choice the steps below it run, then those below the outer menu. The jump to 别处
  // leaves out the step after it, and \"end\" stops the rest.
  player.Tap("外");
  player.Tap("内");
  EXPECT_THAT(notes, ElementsAre("二", "内之后", "外之后-3", "别处"));
  EXPECT_EQ(player.TopPanel(), "core/Home");
}

TEST_F(StoryTest, AnAnswerStartsAtOnceAndItsSenderGoesOnAfterIt) {
  PlayScript("> Send 答\n> Note 问之后\n== 答\n> Note 答\n旁白: 话\n> Note 答之后");
  // 答 runs up to its spoken line, where it must wait, and control returns to Send. The sender's
  // next step still waits until 答 is finished.
  EXPECT_THAT(notes, ElementsAre("答", "sent"));
  player.Skip();
  EXPECT_THAT(notes, ElementsAre("答", "sent", "答之后", "问之后"));
}

TEST_F(StoryTest, AMessageFromOutsideWaitsForTheSceneToEnd) {
  PlayScript("旁白: 一\nwait 1\n> Note 自己的");
  PlayScript("> Note 外来的", "MainFlowChart");
  GongJuDialog(core(), "捕快", "第一句");
  GongJuDialog(core(), "李小渔", "第二句");
  // The first scene is still running, so nothing sent from outside has started. The two dialogues
  // later appear in the order they were asked for.
  EXPECT_FALSE(story().HasExecutingBlocks(story().MainFlowChart));

  EXPECT_EQ(player.Skip(), "一\n捕快\n第一句\n李小渔\n第二句\n");
  EXPECT_THAT(notes, ElementsAre("自己的", "外来的"));
}

TEST_F(StoryTest, WaitsForAProgressBar) {
  core().feedback.OnProcess("忙", 2);
  PlayScript("wait progress\n> Note 好了");
  // The bar lasts 2 seconds: at 1.9 the script still waits, and at 2.1 it has gone on.
  player.Wait(1.9);
  EXPECT_THAT(notes, IsEmpty());
  player.Wait(0.2);
  EXPECT_THAT(notes, ElementsAre("好了"));
}

TEST_F(StoryTest, AFaultyScriptIsLoggedAndNeverHangs) {
  // Both faults are logged, so an unknown command does not stop the steps after it.
  PlayScript("> Nonesuch\n-> 无处");
  // One block jumps to itself and the other keeps sending its own message; both are cut off with
  // an error, and the home panel comes back.
  PlayScript("-> 圈\n-- 圈\n-> 圈");
  PlayScript("> Send 环\n== 环\n> Send 环");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("test.story:3: there is no command Nonesuch",
                                            "test.story:4: there is no block 无处",
                                            Shows("never ends"), Shows("keep starting")));
  EXPECT_EQ(player.TopPanel(), "core/Home");
}

TEST(ScriptTest, ErrorsGiveFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"甲：全角冒号", "a.story:3: expected \"speaker: line\""},
      {"甲: 一\n  甲: 二", "a.story:4: this line is indented"},
      {"if Name 甲\n甲: 一", "a.story:3: indent the lines"},
      {"# 注\nelse", "a.story:4: this \"else\" follows no \"if\""},
      {"> FlowItem 甲 乙", "a.story:3: a call takes one name"},
      {"? [ItemCheck 甲 好", "a.story:3: the option's condition"},
  };
  for (const auto& [steps, error] : cases) {
    const auto read = [text = fmt::format("flowchart MainFlowChart\n== 块\n{}", steps)] {
      flowchart::ReadScript(text, "a.story");
    };
    EXPECT_THAT(read, ::testing::ThrowsMessage<FileError>(Shows(error)));
  }
}

}  // namespace
}  // namespace vantrell
