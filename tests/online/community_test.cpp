/*
 * Drives the game's screens for signed-in players by typing and tapping, and checks the text that
 * then shows. The fixture's player is ann; tests add further players on the same server to see
 * uploads and chat from the other side. The helpers leave the outcome unchecked, since some tests
 * want a refusal, and Say expects the chat to be open already.
 */
#include "signed_in_test.h"

namespace vantrell {
namespace {

using testing::Contains;
using testing::StartsWith;

class CommunityTest : public SignedInTest {
 protected:
  static void UploadAs(Player& who, const std::string& name) {
    OpenFromMenu(who, "我的账号");
    who.Type("name", name);
    TapAndWait(who, "上传数据");
  }

  static void Say(Player& who, const std::string& line) {
    who.Type("message", line);
    TapAndWait(who, "发送");
  }

  static void WaitOutCoolDown(Player& who) {
    // Opening the chat starts the cool-down too, so even a first line needs this wait. The half
    // second clears the limit, and the next step lets polls sent meanwhile be answered.
    who.Wait(who.platform.settings.chat.chatlimit + 0.5);
    who.WaitForAnswers();
  }
};

TEST(PowerTest, KeepsItsSinglePrecisionFactors) {
  Character hero;
  hero.Hplimit = hero.Mplimit = 100;
  hero.Attack = hero.Defend = 30;
  hero.Speed = 10;
  // An exact match, so a change in rounding that moves the total by one is caught.
  EXPECT_EQ(Power(hero), 265);
}

TEST_F(CommunityTest, UploadedCountersRankThePlayersOnEachBoard) {
  OtherPlayer bob(server);
  JoinAs(bob.player, "bob");
  bob.player.GameCore().saveData.Arena = 12;
  UploadAs(bob.player, "<size=300>阿牛");

  // The profile shows uploaded figures, so this sum stays hidden until the upload below.
  hero().SetMoney(98765);
  OpenFromMenu(player, "我的账号");
  EXPECT_THAT(player.Screen(), AllOf(ShowsAll("ann@example.org", "江湖中人"), Not(Shows("98765"))));
  player.Tap("上传数据");
  EXPECT_THAT(player.Screen(), Shows("请输入名字！"));
  UploadAs(player, "叶知秋");
  EXPECT_THAT(player.Screen(), ShowsAll("上传成功！", "：\n叶知秋", "金钱：98765"));
  player.Wait(1);
  Shot("profile");

  OpenFromMenu(player, "排行榜");
  EXPECT_THAT(player.Screen(), Shows(fmt::format("叶知秋 战力：{}", Power(hero()))));
  // Bob's 12 wins rank above ann's 0, and empty places are filled in down to 150. His size tag has
  // to appear as plain text.
  const std::pair<const char*, const char*> kBoards[] = {
      {"秘籍", "叶知秋 学会秘籍数："},
      {"武功", "叶知秋 学会武功数："},
      {"擂台", "1 <size=300>阿牛 擂台获胜数：12\n2 叶知秋 擂台获胜数：0\n3 暂无数据"},
      {"金钱", "1 叶知秋 金钱：98765"}};
  for (const auto& [board, ranks] : kBoards) {
    TapAndWait(player, board);
    EXPECT_THAT(player.Text("ranks"), ShowsAll(ranks, "150 暂无数据"));
  }
  Shot("leaderboard");
}

// A name that another account shows is refused, and not kept: the row's later changes, and chat
// lines, which go under the account's own name, would be refused with it.
TEST_F(CommunityTest, ANameThatAnotherShowsIsRefusedAndLeftBehind) {
  UploadAs(player, "叶知秋");
  OtherPlayer bob(server);
  JoinAs(bob.player, "bob");
  const std::string own = bob.player.Game().account.user.name.value_or("");
  bob.player.GameCore().saveData.Arena = 7;
  UploadAs(bob.player, "叶知秋");
  EXPECT_THAT(bob.player.Screen(), Shows("上传失败！"));
  OpenFromMenu(bob.player, "我的账号");
  // The refusal drops the new name but keeps the counter: 7 shows beside his earlier name.
  EXPECT_THAT(bob.player.Screen(), ShowsAll("：\n" + own + "\n", "擂台获胜数：7"));

  OpenFromMenu(bob.player, "世界聊天");
  WaitOutCoolDown(bob.player);
  Say(bob.player, "幸会");
  EXPECT_THAT(bob.player.Screen(), Shows("发送成功！"));
  EXPECT_THAT(bob.player.Text("lines"), Shows((own.empty() ? "无名氏" : own) + "：幸会"));
  UploadAs(bob.player, "阿牛");
  EXPECT_THAT(bob.player.Screen(), ShowsAll("上传成功！", "：\n阿牛", "擂台获胜数：7"));
}

// Nor may a player take a name that reads as the staff's, or one that shows nothing.
TEST_F(CommunityTest, ANameThatReadsAsTheStaffsOrShowsNothingIsRefused) {
  UploadAs(player, "叶知秋");
  // The second name is GM in full-width letters and the third a filler character that draws as
  // blank, so comparing plain letters or testing for empty text would miss both.
  for (const char* name : {"系统公告", "ＧＭ", "\u3164"}) {
    player.Wait(2);  // for the toast before to go
    UploadAs(player, name);
    EXPECT_THAT(player.Screen(), Shows("上传失败！")) << name;
  }
  // A name the account already holds does not clash with itself.
  UploadAs(player, "叶知秋");
  EXPECT_THAT(player.Screen(), ShowsAll("上传成功！", "：\n叶知秋"));
}

TEST_F(CommunityTest, TheChosenSlotIsUploaded) {
  OpenFromMenu(player, "我的账号");
  player.Tap("上传存档");
  EXPECT_THAT(player.Screen(), Shows("请先在存档读档里选择一个存档！"));

  OpenFromMenu(player, "存档读档");
  player.Tap("快速存档");
  player.Tap("选择", "存档：快速存档");
  // Fails one request; the slot stays chosen, so a second tap is enough to retry.
  network.FailRequest(1);
  TapAndWait(player, "上传");
  EXPECT_THAT(player.Screen(), Shows("上传失败！"));
  TapAndWait(player, "上传");
  EXPECT_THAT(player.Screen(), Shows("上传成功！"));
  player.Wait(1);
  Shot("slot");

  OtherPlayer elsewhere(server);
  LogInAs(elsewhere.player, "ann");
  EXPECT_TRUE(elsewhere.player.Game().account.user.File);
}

TEST_F(CommunityTest, APollBringsTheLinesOfOthersAndLeavesTheTypistAlone) {
  OtherPlayer bob(server);
  JoinAs(bob.player, "bob");
  Account& nameless = bob.player.Game().account;
  nameless.user.name = "";
  nameless.UpdateUser();
  bob.player.WaitForAnswers();
  OpenFromMenu(bob.player, "世界聊天");
  WaitOutCoolDown(bob.player);

  UploadAs(player, "叶知秋");
  OpenFromMenu(player, "世界聊天");
  Say(player, "有人一起打副本吗？");
  // The refused line stays in its field, so after the wait a tap on send suffices.
  EXPECT_THAT(player.Screen(), Shows("聊天时间冷却中，还有4.9"));
  WaitOutCoolDown(player);
  TapAndWait(player, "发送");
  EXPECT_THAT(player.Screen(), Shows("发送成功！"));
  EXPECT_EQ(player.Text("message"), "");

  // A kept line break would let this text pose as a line from 叶知秋; it has to arrive as a space.
  Say(bob.player, "<color=red>同去\n叶知秋：我请客");
  player.Type("message", "还没写完");
  WaitOutCoolDown(player);
  EXPECT_EQ(player.Text("lines"),
            "叶知秋：有人一起打副本吗？\n无名氏：<color=red>同去 叶知秋：我请客\n");
  EXPECT_EQ(player.Text("message"), "还没写完");
  Shot("chat");

  network.FailRequest(1);
  TapAndWait(player, "发送");
  EXPECT_THAT(player.Screen(), ShowsAll("发送失败！", "还没写完"));
  player.Tap("close");
  // Closing the chat must end its polling. The 12 seconds are longer than the wait that brought a
  // poll's lines above.
  const int sent = network.Sent();
  player.Wait(12);
  EXPECT_EQ(network.Sent(), sent);
}

TEST_F(CommunityTest, AMutedAccountReadsButCannotPost) {
  server.Operate({"mute", "ann"});
  OtherPlayer muted(server);
  LogInAs(muted.player, "ann");
  OpenFromMenu(muted.player, "世界聊天");
  WaitOutCoolDown(muted.player);
  Say(muted.player, "冤枉");
  EXPECT_THAT(muted.player.Screen(), Shows("该账号已被禁言！"));
  // Muting stops posts, not reading, so no query may have failed.
  EXPECT_THAT(log.TakeInfos(), Not(Contains(StartsWith("查询失败"))));
}

TEST_F(CommunityTest, ASlowBackendDoesNotTrapThePlayerInTheChat) {
  network.latency = 10;
  player.Tap("世界聊天");
  // Just past the 10 second delay, the first answers are in while anything asked since is still
  // open; close must work then.
  player.Wait(11);
  player.Tap("close");
}

}  // namespace
}  // namespace vantrell
