/*
 * Views, talks to, trades with, gives to and steals from people through the panels, with favour
 * and missions set directly in the save. `Approach` makes someone the current person, and a tap
 * then picks what to do with them. Gifts and topics can start scenes, so the fixture collects the
 * names of entered story blocks. What a gift or theft cost is read back from the save and the
 * hero.
 */
#include "game/game_manager.h"
#include "support/game_test.h"
#include "support/talking.h"

namespace vantrell {
namespace {

class PeopleTest : public GameTest {
 protected:
  // Returns the entry in the save, so a test can change favour or belongings before acting. The
  // name must exist there.
  Npc& Person(std::string_view name) { return *FindLast(core().saveData.Npc, name); }
  Mission& Task(std::string_view name) { return *FindLast(core().saveData.Mission, name); }
  int Held(std::string_view item) { return core().lookups.ItemNum(item); }

  /// Gives a present from the open list, and returns the messages that it sent the story.
  std::vector<std::string> Give(std::string_view gift) {
    // Cleared first, so the result holds the messages of this gift alone.
    started.clear();
    player.Tap(gift);
    player.Tap("赠送");
    return started;
  }

  void SetUp() override {
    GameTest::SetUp();
    core().story.entered.Connect([this](const flowchart::Block& block) {
      // Takes all names of a block, so a check finds a message whichever of the block's names it
      // is.
      started.insert(started.end(), block.names.begin(), block.names.end());
    });
  }

  std::vector<std::string> started;  // the names of the story's blocks
};

TEST_F(PeopleTest, ViewingSomeoneElseKeepsTheCurrentPerson) {
  Approach(player, "李游乐");
  Shot("interaction");
  player.Tap("关闭");
  Person("兰花").Crit = 0.25;
  Person("兰花").Item = {{"菊花", 3}};
  // `查看` opens the card of `兰花` without making her the current person; `李游乐`, approached before,
  // must stay so.
  player.Tap("查看", "兰花");
  Shot("card");
  EXPECT_THAT(player.Screen(), ShowsAll("名字：兰花", "暴击：25%", "可偷窃物品：菊花*3"));
  EXPECT_EQ(player.Game().interaction.CurrentNpc().Name, "李游乐");
}

TEST_F(PeopleTest, TalkNeedsFavourAndFollowsTheMissions) {
  Task("初来乍到").State = Mission::kInProgress;
  Task("初来乍到").Step = 1;
  // -21 is just below the limit for talking; -20 is enough.
  Person("李小渔").Feeling = -21;
  Approach(player, "李小渔");
  player.Tap("对话");
  EXPECT_THAT(player.Screen(), Shows("好感度过低，不能对话！"));

  Person("李小渔").Feeling = -20;
  player.Tap("对话");
  Shot("talk");
  EXPECT_EQ(player.Text("topics"),
            "闲聊\n小渔，你知道钓鱼有什么技巧吗？\n钓鱼\n小鱼，那3条鲅鱼……\n");
  player.Tap("那3条鲅鱼");
  EXPECT_THAT(started, testing::Contains("01李小渔"));
}

TEST_F(PeopleTest, TheTokensDiscountShowsOnlyInThePayment) {
  FindLast(core().gameData.Item, "锅巴")->Buyprice = 1;
  core().grants.AddItem("五岳令", 1);
  hero().SetMoney(9);
  Approach(player, "迎福客栈掌柜");
  player.Tap("交易");
  player.Tap("锅巴");
  Shot("list");
  player.Tap("购买");
  player.Set("quantity", 7);
  Shot("buy");
  // The panel shows the full price of 7, but the purchase takes 5 from the 9 coins. The second
  // confirmation shows that the discounted price decides: the 4 left do not cover another 5.
  EXPECT_THAT(player.Screen(), Shows("总价：7"));
  player.Tap("确认购买");
  player.Tap("确认购买");
  EXPECT_THAT(player.Screen(), Shows("少侠，你的金钱不足哦"));
  EXPECT_EQ(hero().Money(), 4);
  EXPECT_EQ(Held("锅巴"), 7);
}

TEST_F(PeopleTest, AGiftIsJudgedByWhoGetsIt) {
  core().grants.AddItem("菊花", 1);
  Person("兰花").Feeling = 0;
  Approach(player, "兰花");
  player.Tap("送礼");
  player.Tap("菊花");
  player.Tap("赠送");
  EXPECT_THAT(player.Screen(), Shows("兰花很讨厌你送的礼物……"));
  EXPECT_EQ(Person("兰花").Feeling, -5);
  // The disliked present is used up all the same, so it can no longer be picked.
  EXPECT_FALSE(player.CanTap("菊花"));
}

TEST_F(PeopleTest, GuoFuCountsSachetsOnlyWhileSheWaitsForThem) {
  core().grants.AddItem("香囊", 6);
  core().grants.AddItem("玫瑰", 1);
  Person("郭芙").Feeling = 0;
  Approach(player, "郭芙");
  player.Tap("送礼");
  // Given before the mission starts, this sachet must not count. If it did, the scene would come
  // one sachet early, inside the loop below.
  EXPECT_THAT(Give("香囊"), IsEmpty());
  Task("郭芙的心思").State = Mission::kInProgress;
  EXPECT_THAT(Give("玫瑰"), IsEmpty());
  for (int sachet = 1; sachet < 5; ++sachet) EXPECT_THAT(Give("香囊"), IsEmpty());
  EXPECT_THAT(Give("香囊"), testing::Contains("380郭芙"));
  // All six sachets raise favour by 5, counted or not, and the rose adds 3, which makes 33.
  EXPECT_EQ(Person("郭芙").Feeling, 6 * 5 + 3);
}

TEST_F(PeopleTest, AGiftThatAMissionWaitsForStartsItsScene) {
  const struct {
    const char *person, *mission, *gift, *message;
  } cases[] = {{"郭芙", "郭芙的心思", "狗尾巴草", "381郭芙0"},
               {"郭芙", "郭芙的心思", "菊花", "381郭芙1"},
               {"郭芙", "郭芙的心思", "玫瑰", "381郭芙2"},
               {"兰花", "女人的心思", "香囊", "61香囊集齐"}};
  for (const auto& [person, mission, gift, message] : cases) {
    Task(mission).State = Mission::kInProgress;
    // Set again in each round, because the scene of the previous gift may have moved the mission
    // on.
    Task(mission).Step = 1;
    core().grants.AddItem(gift, 1);
    Approach(player, person);
    player.Tap("送礼");
    EXPECT_THAT(Give(gift), testing::Contains(message));
    EXPECT_EQ(Held(gift), 0);
    // Plays the scene out: when skipping stops with the story panel still on top, a row is tapped
    // to go on. The next person can be approached only from a closed list.
    for (player.Skip(); player.TopPanel() == "flowchart/Story"; player.Skip()) player.Tap("row");
    if (player.TopPanel() == "world/InteractionList") player.Tap("关闭");
  }
}

TEST_F(PeopleTest, DiscountedChipsCannotBeCashedAtAProfit) {
  core().grants.AddItem("五岳令", 1);
  hero().SetMoney(1'000'000);
  Approach(player, "赌场老板");
  player.Tap("交易");
  player.Tap("筹码");
  player.Tap("购买");
  player.Set("quantity", 50);
  player.Tap("确认购买");
  ASSERT_EQ(Held("筹码"), 50);
  PlayScript("> CasinoExchange");
  EXPECT_EQ(Held("筹码"), 0);
  // Cashing in all 50 chips must not bring more than was paid for them at the discount, so the
  // balance may at most return to its start.
  EXPECT_LE(hero().Money(), 1'000'000);
}

TEST_F(PeopleTest, EveryTheftCostsGoodAndAFailedOneFavour) {
  Person("兰花").Item = {{"寻宝券", 1}};
  Person("兰花").Feeling = 0;
  hero().Good = 0;
  Approach(player, "兰花");
  player.Tap("偷窃");
  // The chance here is one in a hundred and the draw must lie below it: 0.01 fails and 0.009
  // succeeds. Both cost 1 `Good`, but only the failure costs 5 favour.
  draws.Queue({0.01f, 0.009f});
  player.Tap("寻宝券");
  player.Tap("暗取");
  EXPECT_THAT(player.Skip(), Shows("不要乱摸"));
  player.Tap("寻宝券");
  player.Tap("暗取");
  EXPECT_EQ(Held("寻宝券"), 1);
  EXPECT_THAT(Person("兰花").Item, IsEmpty());
  EXPECT_EQ(Person("兰花").Feeling, -5);
  EXPECT_EQ(hero().Good, -2);
}

}  // namespace
}  // namespace vantrell
