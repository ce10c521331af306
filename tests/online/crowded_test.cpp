/*
 * Fills the server and ann's own save with long names, large numbers and many rows, then opens the
 * online panels and checks that the text is still shown in full. Rows go into the server's tables
 * before the panel that reads them is opened, or reach it by an upload through the profile panel.
 * The last test turns this round: it opens most panels while the server runs and stops it just
 * before the player acts.
 */
#include "online/listing.h"
#include "signed_in_test.h"

namespace vantrell {
namespace {

// As long as the login panel lets an account name be.
const std::string kLongAccount = "wanderer_of_the_seven_seas_2026x";
// Rich-text tags and an escaped entity in one string. The chat and mail tests expect it back
// character for character, so neither may be interpreted or stripped.
constexpr const char* kHostile = "<size=300>大</size><color=red>红</color><b>粗</b>&lt;";

/// ann's online panels when many others have filled them, as late in a game.
class CrowdedTest : public SignedInTest {
 protected:
  using SignedInTest::SignedInTest;

  void SetUp() override {
    SignedInTest::SetUp();
    JoinAs(bob, kLongAccount);
  }

  // Must stay above `bob`, which refers to a member of it: members are initialised in the order of
  // their declaration.
  OtherPlayer other{server};
  Player& bob = other.player;
};

TEST_F(CrowdedTest, AnAuctionOfManyListingsShowsEachNamePriceAndSeller) {
  const std::string kLongName = "斩尽天下不平事之青锋三尺长剑";
  for (int i = 0; i < 12; ++i) {
    Equip piece = core().gameData.Equip.at(i);
    // Just the last of the twelve has the long name and costs 10000. The others cost 9999 down to
    // 9989, so a match on 10000 can't come from them.
    if (i == 11) piece.Name = kLongName;
    Plant(server, "TradeTable",
          WriteListing(piece, kLongAccount, i == 11 ? "10000" : std::to_string(9999 - i)));
  }
  OpenFromMenu(player, "拍卖行");
  EXPECT_THAT(player.Screen(), ShowsAll(kLongName, "10000武林币", "出售人：" + kLongAccount));
  Shot("auction-full");
  player.Tap("buy", kLongName);
  EXPECT_THAT(player.Screen(), Shows("花费10000武林币买下这件装备？"));
  Shot("auction-full-buy");

  SaveData& save = core().saveData;
  for (int i = 0; i < 40; ++i) {
    // The reference is taken afresh on each pass, as the next `emplace_back` may move the whole
    // vector.
    Equip& piece = save.Equip.emplace_back(core().gameData.Equip.at(i));
    piece.Rarity = Rarity[i % Rarity.size()];
    if (i > 0) continue;
    piece.Name = kLongName;
    piece.Level = 80;
    piece.Score = 99'999.99;
  }
  // The question about the purchase is still open and has to go before the market's own buttons
  // are used.
  player.Tap("取消");
  player.Tap("出售装备");
  EXPECT_THAT(player.Screen(), ShowsAll(kLongName, "80级 评分：99999.99"));
  Shot("sell-list-full");
  player.Tap(kLongName);
  player.Type("price", "10000");
  EXPECT_THAT(player.Screen(), ShowsAll(kLongName, "上架后不能撤回"));
  Shot("deal-long");
}

TEST_F(CrowdedTest, AFullChatDrawsWhatPlayersTypedAsTheyTypedIt) {
  for (int i = 0; i < 30; ++i) {
    MyGameTable line;
    line.Account = i % 3 ? "叶知秋" : kLongAccount;
    line.ZhangHao = kLongAccount;
    // The text of a chat line travels in `Password`. The check below names the last three lines:
    // 27 is a numbered sentence (27 % 4 = 3), 28 is the hostile text and 29 is 120 letters without
    // a break.
    line.Password = i % 4 == 0   ? kHostile
                    : i % 4 == 1 ? std::string(120, 'w')
                                 : fmt::format(
                                       "第{}句：今晚子时城外破庙见，带上你的刀和三坛好酒，"
                                       "我们不醉不归，顺便商量一下明日打副本的事。",
                                       i);
    Plant(server, MyGameTable::TABLENAME, line);
  }
  OpenFromMenu(player, "世界聊天");
  EXPECT_THAT(player.Text("lines"), ShowsAll(kHostile, "第27句：", std::string(120, 'w')));
  Shot("chat-full");
}

TEST_F(CrowdedTest, AFullLeaderboardKeepsLongNamesAndLargeCountsInTheirRows) {
  const std::string kLongName = "<b>天下第一</b>独孤求败之再传弟子的徒弟";
  // bob uploads an untouched hero under another name, which gives the board its second row, with 0
  // wins.
  OpenFromMenu(bob, "我的账号");
  bob.Type("name", "叶知秋");
  TapAndWait(bob, "上传数据");
  SaveData& save = core().saveData;
  save.Arena = 123456;
  save.Book = core().gameData.Book;
  save.Skill = core().gameData.Skill;
  hero().SetMoney(2'000'000'000);
  hero().Attack = hero().Defend = hero().Speed = 99'999.99;
  OpenFromMenu(player, "我的账号");
  player.Type("name", kLongName);
  TapAndWait(player, "上传数据");
  EXPECT_THAT(player.Screen(), ShowsAll(kLongName, "金钱：2000000000", "擂台获胜数：123456"));
  player.Wait(1);
  Shot("profile-full");

  OpenFromMenu(player, "排行榜");
  TapAndWait(player, "金钱");
  EXPECT_THAT(player.Text("ranks"), Shows("1 " + kLongName + " 金钱：2000000000"));
  TapAndWait(player, "擂台");
  EXPECT_THAT(player.Text("ranks"),
              ShowsAll("1 " + kLongName + " 擂台获胜数：123456", "2 叶知秋 擂台获胜数：0"));
  Shot("leaderboard-full");
}

TEST_F(CrowdedTest, ALongNoticeScrollsInsideItsCard) {
  std::string notice = "<color=orange>江湖告示</color>";
  for (int i = 1; i <= 40; ++i) {
    notice += fmt::format("\n{}. 本周武林大会报名截止于子时，逾期不候；擂台奖励翻倍。", i);
  }
  ASSERT_TRUE(server.Operate({"notice", notice}));
  OpenFromMenu(player, "公告");
  // The fortieth line is the last, so finding it shows that the end of the notice was not cut off.
  EXPECT_THAT(player.Screen(), ShowsAll("江湖告示", "40. 本周武林大会"));
  EXPECT_TRUE(player.CanTap("close"));
  Shot("notice-long");
}

TEST_F(CrowdedTest, AFullMailboxListsEveryMailAndOpensTheLongest) {
  const std::string kLongTitle =
      "江湖急报：武林大会将于下月初一在嵩山少林寺召开，各派掌门务必准时赴会";
  for (int i = 0; i < 14; ++i) {
    EmailTable mail;
    mail.isnew = "1";
    mail.account = "ann";
    mail.time = fmt::format("12/{:02}/2026 23:59:59", i + 1);
    mail.title =
        i == 0 ? "<color=red>" + kLongTitle + "</color>" : fmt::format("装备拍卖所得{}", i);
    mail.content = std::string(kHostile) + "\n尊敬的玩家，您的装备被玩家" + kLongAccount +
                   "购买，您获得10000武林币。\n\n另附屠龙刀一把，请查收。";
    // Names and amounts pair up by position: 10000 coins and one blade.
    mail.itemname = wire::Texts{"武林币", "屠龙刀"};
    mail.itemnum = wire::Texts{"10000", "1"};
    Plant(server, "EmailTable", mail);
  }
  OpenFromMenu(player, "邮件");
  // Mail 12 stays unread between two that are read, so the list shows both states side by side.
  for (const char* read : {"装备拍卖所得13", "装备拍卖所得11"}) {
    TapAndWait(player, read);
    player.Tap("close");
  }
  EXPECT_THAT(player.Screen(), ShowsAll("装备拍卖所得12", "未读", "已读"));
  // Opening a mail pays its coins: 10 + 2 * 10000 = 20010, and the twelve unopened mails add
  // nothing.
  EXPECT_EQ(Amount(record().wulin), 10 + 2 * 10000);
  player.Wait(1);
  Shot("mailbox-full");

  OpenFromMenu(player, "邮件");
  TapAndWait(player, kLongTitle);
  EXPECT_THAT(player.Screen(), ShowsAll(kLongTitle, kHostile, "另附屠龙刀一把", "获得10000武林币"));
  Shot("mail-long");
}

TEST_F(CrowdedTest, WithTheServerGoneEachPanelSaysWhatFailedAndLetsThePlayerOut) {
  EmailTable mail;
  mail.isnew = "1";
  mail.account = "ann";
  mail.title = "装备拍卖所得";
  Plant(server, "EmailTable", mail);
  // Longer than the wait of 1 below, so that the request is still under way when the busy text is
  // checked.
  network.latency = 5;
  player.Tap("邮件");  // the menu is still open after the login
  player.Wait(1);
  EXPECT_THAT(player.Screen(), Shows("获取邮件数据中"));
  Shot("mailbox-busy");
  player.WaitForAnswers();
  network.latency = 0.05;

  struct Case {
    const char* entry;
    const char* name;  // of the panel's shot
    std::function<void()> act;
    const char* toast;  // or none, as a refresh that comes to nothing leaves the list as it was
  };
  const Case kCases[] = {
      {"邮件", "mail-gone", [&] { TapAndWait(player, "装备拍卖所得"); }, "不知邮件是否已领取"},
      {"拍卖行", "auction-gone",
       [&] {
         player.Wait(10);
         TapAndWait(player, "刷新");
       },
       nullptr},
      {"世界聊天", "chat-gone",
       [&] {
         player.Wait(6);
         player.Type("message", "有人吗？");
         TapAndWait(player, "发送");
       },
       "发送失败！"},
      {"我的账号", "profile-gone",
       [&] {
         player.Type("name", "叶知秋");
         TapAndWait(player, "上传数据");
       },
       "上传失败！"}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.entry);
    OpenFromMenu(player, each.entry);
    // Only after the panel has opened, so that what fails is the action and not the loading.
    server.Kill();
    each.act();
    if (each.toast) {
      EXPECT_THAT(player.Screen(), Shows(each.toast));
    }
    EXPECT_TRUE(player.CanTap("close")) << "a way out";
    Shot(each.name);
    // The next case needs a running server to open its panel.
    server.Start();
    player.Wait(1);
  }
  // Here the server is gone before the panel opens, so the menu stays on top.
  server.Kill();
  OpenFromMenu(player, "排行榜");
  EXPECT_EQ(player.TopPanel(), "game/Menu") << "nothing to show";
}

}  // namespace
}  // namespace vantrell
