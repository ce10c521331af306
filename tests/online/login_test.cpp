/*
 * Plays through sign-up, login, refusals, bans, the daily renewal and a password reset by tapping
 * the game's own menus, then checks the toasts, the top panel and the stored account record. The
 * tests share the fixture's player, server, network and log: the server is operated directly to
 * set up bans or incidents, and chosen requests are made to fail by their position. Order matters
 * throughout, because waits decide which toast or quit is seen, and a later login depends on what
 * an earlier one stored.
 */
#include "signed_in_test.h"
#include "support/http_line.h"

namespace vantrell {
namespace {

using testing::Contains;
using testing::SizeIs;

class LoginTest : public OnlineTest {
 protected:
  Account& account() { return player.Game().account; }
  bool HasQuit() { return core().scenes.HasQuit(); }

  /// Ends the session, as loading a slot does, and begins another that many days later.
  void ComeBack(int days) {
    // The shift counts from the clock's present day, so calls add up, and a negative number goes
    // back. It comes before the restart so that the new session's login already sees the new date.
    player.platform.clock.Set(player.platform.clock.Now() + std::chrono::days(days));
    player.Game().saves.SaveQuick();
    RestartInSlot(player.platform, core().scenes, std::string(kQuickSlot));
    player.Wait(0.1);
    LogInAs(player, "ann");
  }
};

TEST_F(LoginTest, EveryOnlineFeatureAsksForALoginFirst) {
  player.Wait(2);
  // Counted after the opening wait, so that the comparison below covers just the taps on the menu
  // entries.
  const int sent = network.Sent();
  for (const char* entry :
       {"我的账号", "排行榜", "世界聊天", "副本", "拍卖行", "宝库", "邮件", "公告"}) {
    player.Wait(1);
    OpenFromMenu(player, entry);
    EXPECT_THAT(player.Screen(), Shows("你还未登录，请在游戏设置里登录！")) << entry;
    EXPECT_EQ(player.TopPanel(), "game/Menu");
  }
  EXPECT_EQ(network.Sent(), sent);
  Shot("menu");
  player.Tap("账号登录", "游戏设置");
  EXPECT_EQ(player.TopPanel(), "online/Login");
}

TEST_F(LoginTest, SignsUpLogsInAndRemembersOnlyTheName) {
  OpenFromMenu(player, "账号登录");
  player.Tap("注册");
  EXPECT_THAT(player.Screen(), Shows("请输入账号！"));
  player.Wait(1);
  FillLogin(player, "ann");
  Shot("login");
  TapAndWait(player, "注册");
  EXPECT_THAT(player.Skip(), Shows("你的账号是ann，"));
  // Signing up does not start a session; the login below is a step of its own.
  EXPECT_FALSE(account().IsSignedIn());

  TapAndWait(player, "登录");
  EXPECT_THAT(player.Screen(), Shows("登陆成功！"));
  const GameTable stored = StoredRecordOf(player);
  EXPECT_THAT((std::array{stored.point, stored.wulin, stored.trade, stored.energy}),
              ElementsAre("0", "10", "20", "300"));
  // Must follow a successful login, since the token is dereferenced. It must not turn up in the
  // info log.
  EXPECT_THAT(log.TakeInfos(), Not(Contains(Shows(*account().user.sessionToken))));
  OpenFromMenu(player, "账号登录");
  player.Tap("登录");
  EXPECT_THAT(player.Screen(), Shows("你已登录！"));

  player.Tap("close");
  player.Tap("close");
  SaveAndLoad();
  OpenFromMenu(player, "账号登录");
  EXPECT_EQ(player.Text("account"), "ann");
  EXPECT_EQ(player.Text("password"), "");
}

TEST_F(LoginTest, ARefusalSaysWhy) {
  SignUpAs(player, "ann");
  // Account, email, button and expected toast. No refused sign-up may create bob, because the last
  // row needs his login to fail.
  const std::array<const char*, 4> kCases[] = {
      {"ann", "new@example.org", "注册", "注册失败！该账户名已被注册！"},
      {"bob", "nowhere", "注册", "注册失败！邮箱不可用！"},
      {"ＡＮＮ", "new@example.org", "注册", "注册失败！该账户名已被注册！"},  // as a reader sees it
      {"bob", "ann@example.org", "注册", "注册失败！该邮箱已被使用！"},
      {"GM", "new@example.org", "注册", "注册失败！该账户名已被注册！"},  // the staff's
      {"bob", "", "重置密码", "请输入邮箱！"},
      {"bob", "", "登录", "登录失败！账户名或密码不正确！"}};
  for (const auto& [name, email, button, toast] : kCases) {
    player.Wait(2);  // for the toast before to go
    player.Type("account", name);
    player.Type("email", email);
    TapAndWait(player, button);
    EXPECT_THAT(player.Screen(), Shows(toast));
  }
  // The account field still holds bob from the last row, so the mail to ann shows that the address
  // decides who gets it.
  player.Type("email", "ann@example.org");
  TapAndWait(player, "重置密码");
  EXPECT_THAT(server.TakeMail(), Shows("ann@example.org"));

  server.Operate({"ban", "ann"});
  LogInAs(player, "ann");
  EXPECT_THAT(player.Screen(), Shows("该账号存在异常行为，已被封禁！"));
  EXPECT_EQ(player.TopPanel(), "online/Login");
  EXPECT_FALSE(account().IsSignedIn() || player.Game().cloud.CurrentUser());
}

TEST_F(LoginTest, AnOutdatedBuildIsToldSoAndQuits) {
  SignUpAs(player, "ann");
  server.Operate({"minimum-build", "102"});
  TapAndWait(player, "登录");
  // The quit falls between 1.4 and 1.6 seconds after the login's own wait, which leaves the
  // message up for a while.
  player.Wait(1.4);
  EXPECT_THAT(player.Screen(), Shows("请更新版本"));
  EXPECT_FALSE(HasQuit() || account().IsSignedIn());
  player.Wait(0.2);
  EXPECT_TRUE(HasQuit());
}

TEST_F(LoginTest, TheFourthIncidentBansTheDevice) {
  server.Operate({"incident", player.platform.DeviceIdentifier(), "--count", "3"});
  player.Wait(3);
  EXPECT_EQ(player.TopPanel(), "core/Home");

  // One more on top of the three above makes the fourth, and the reload lets the game notice it.
  server.Operate({"incident", player.platform.DeviceIdentifier()});
  SaveAndLoad();
  player.Wait(6.3);
  EXPECT_THAT(player.Screen(), Shows("异常次数过多，设备已被封禁！"));
  Shot("device-ban");
  EXPECT_FALSE(HasQuit());
  player.Wait(0.5);
  EXPECT_TRUE(HasQuit());
}

TEST_F(LoginTest, OnlyTheFirstLoginOfALaterDayRenewsTheAllowances) {
  JoinAs(player, "ann");
  GameTable& spent = RecordOf(player);
  spent.trade = spent.energy = spent.wulin = "1";
  spent.score = wire::Texts(11, "7");
  StoreRecord(player);
  // The save has an energy of its own, apart from the record's: it renews to 200, the record's to
  // 300.
  core().saveData.SaveNum[kEnergy] = 5;

  // The shifts add up: from day D they give D, D-1 and D again, none later than the first login.
  // The further day after the loop reaches D+1 and renews trade and energy, while wulin stays at
  // 1.
  for (const int days : {0, -1, 1}) {
    ComeBack(days);
    EXPECT_EQ(RecordOf(player).energy, "1");
  }
  // Eleven scores were stored, and nine are left after logging in again.
  EXPECT_THAT(*RecordOf(player).score, SizeIs(9));
  ComeBack(1);
  const GameTable stored = StoredRecordOf(player);
  EXPECT_THAT((std::array{stored.trade, stored.energy, stored.wulin}),
              ElementsAre("20", "300", "1"));
  EXPECT_EQ(core().saveData.SaveNum[kEnergy], 200);
}

// A login sends the time request, the build query and the login, and then deals with the record.
constexpr int kRecordQuery = 4;

TEST_F(LoginTest, FeaturesWaitForTheRecordAndAskForItAgain) {
  SignUpAs(player, "ann");
  player.Wait(2);
  // Positions count from here: request 4 finds no record, 5 fails to create it, and 6 is the query
  // sent by the first tap below. The second tap still shows the waiting message, but its query
  // gets through, so the third tap opens the panel.
  network.FailRequest(kRecordQuery + 1);  // its creation
  network.FailRequest(kRecordQuery + 2);  // the next query
  TapAndWait(player, "登录");
  for (int tries = 0; tries < 2; ++tries) {
    TapAndWait(player, "副本");
    EXPECT_THAT(player.Screen(), ShowsAll("正在获取账号数据，请稍后再试！", "联网江湖"));
  }
  player.Tap("副本");
  EXPECT_EQ(player.Text("purse"), "当前精力：300/300");
}

TEST_F(LoginTest, AFirstLoginKeepsARecordThatIsThereAndALaterOneMakesAMissingOne) {
  SignUpAs(player, "ann");
  player.Wait(2);
  // Request 4 is the query, 5 creates the record and 6 would mark the user row. The next login
  // therefore still counts as a first one, and must keep the 77 instead of writing the default 10.
  network.FailRequest(kRecordQuery + 2);  // so that the user row stays unmarked
  TapAndWait(player, "登录");
  EXPECT_THAT(player.Screen(), Shows("上传失败！"));
  RecordOf(player).wulin = "77";
  StoreRecord(player);
  ComeBack(0);
  EXPECT_EQ(RecordOf(player).wulin, "77");

  OtherPlayer bob(server);
  SignUpAs(bob.player, "bob");
  // Comes before bob has ever logged in, so no login has made him a record yet.
  server.Operate({"pardon", "bob"});
  TapAndWait(bob.player, "登录");
  EXPECT_EQ(StoredRecordOf(bob.player).wulin, "10");
}

TEST_F(LoginTest, AResetElsewhereSignsThePlayerOutWithOneWord) {
  JoinAs(player, "ann");
  OpenFromMenu(player, "账号登录");
  player.Type("email", "ann@example.org");
  TapAndWait(player, "重置密码");
  const std::string mail = server.TakeMail();
  // Skips the six characters of "token=" and takes the 64 that follow.
  const std::string token = mail.substr(mail.find("token=") + 6, 64);
  HttpLine browser(server.Address());
  // The plus sign is a space in form encoding, so the password becomes "new secret", as typed
  // below.
  ASSERT_EQ(browser.Ask("/reset", "password=new+secret&token=" + token).status, 200);

  player.Tap("close");
  OpenFromMenu(player, "邮件");
  const std::string screen = player.Screen();
  // Equal positions mean the toast appears at most once. They are also equal when it is absent, so
  // the next check is needed too.
  EXPECT_EQ(screen.find("登录已失效，请重新登录！"), screen.rfind("登录已失效，请重新登录！"));
  EXPECT_THAT(screen, Shows("登录已失效，请重新登录！"));
  EXPECT_EQ(player.TopPanel(), "online/Login");
  EXPECT_FALSE(account().IsSignedIn() || player.Game().cloud.CurrentUser());

  player.Wait(2);
  // The account name is already filled in, as the login panel remembers it.
  player.Type("password", "new secret");
  TapAndWait(player, "登录");
  EXPECT_THAT(player.Screen(), Shows("登陆成功！"));
  OpenFromMenu(player, "邮件");
  EXPECT_EQ(player.TopPanel(), "online/Mailbox");
}

}  // namespace
}  // namespace vantrell
