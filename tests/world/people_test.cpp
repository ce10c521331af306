#include "game/game_manager.h"
#include "support/game_test.h"
#include "support/talking.h"

namespace vantrell {
namespace {

class PeopleTest : public GameTest {
 protected:
  Npc& Person(std::string_view name) { return *FindLast(core().saveData.Npc, name); }
  Mission& Task(std::string_view name) { return *FindLast(core().saveData.Mission, name); }
  int Held(std::string_view item) { return core().lookups.ItemNum(item); }

  void BeginPurchase(const std::string& house) {
    hero().SetMoney(50'000);
    hero().Fame = 50;
    PlayScript("> HouseOpen");
    player.Type("houseName", house);
  }
};

TEST_F(PeopleTest, ViewingSomeoneElseKeepsTheCurrentPerson) {
  Approach(player, "李游乐");
  Shot("interaction");
  player.Tap("关闭");
  Person("兰花").Crit = 0.25;
  Person("兰花").Item = {{"菊花", 3}};
  player.Tap("查看", "兰花");
  Shot("card");
  EXPECT_THAT(player.Screen(), ShowsAll("名字：兰花", "暴击：25%", "可偷窃物品：菊花*3"));
  EXPECT_EQ(player.Game().interaction.CurrentNpc().Name, "李游乐");
}

TEST_F(PeopleTest, TalkNeedsFavourAndFollowsTheMissions) {
  Task("初来乍到").State = Mission::kInProgress;
  Task("初来乍到").Step = 1;
  Person("李小渔").Feeling = -21;
  Approach(player, "李小渔");
  player.Tap("对话");
  EXPECT_THAT(player.Screen(), Shows("好感度过低，不能对话！"));

  Person("李小渔").Feeling = -20;
  player.Tap("对话");
  Shot("talk");
  EXPECT_EQ(player.Text("topics"),
            "闲聊\n小渔，你知道钓鱼有什么技巧吗？\n钓鱼\n小鱼，那3条鲅鱼……\n");
  std::vector<std::string> started;
  core().story.entered.Connect(
      [&](const flowchart::Block& block) { started.push_back(block.names.front()); });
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
  EXPECT_FALSE(player.CanTap("菊花"));
}

TEST_F(PeopleTest, EveryTheftCostsGoodAndAFailedOneFavour) {
  Person("兰花").Item = {{"寻宝券", 1}};
  Person("兰花").Feeling = 0;
  hero().Good = 0;
  Approach(player, "兰花");
  player.Tap("偷窃");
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

TEST_F(PeopleTest, AKeyWorksOnlyInItsOwnFlowchart) {
  const auto schoolAfter = [&](int good, const char* command, const char* chart) {
    hero().School = "无";
    hero().Good = good;
    // Without the scripts, so that no answer plays a scene.
    Core bare(player.platform, core().scenes);
    bare.Adopt(core().saveData);
    Travel travel(bare);
    Rewards rewards(bare);
    Missions missions(bare, rewards);
    const EndHandler handler(bare, travel, missions);
    bare.story.Load(flowchart::ReadScript(
        fmt::format("flowchart {}\n== go\n> FlowEnd {}", chart, command), "t"));
    bare.story.BroadcastFlowMessage("go");
    return bare.hero.School;
  };
  EXPECT_EQ(schoolAfter(0, "武当拜师", "MainFlowChart"), "武当");
  EXPECT_EQ(schoolAfter(-1, "武当拜师", "MainFlowChart"), "无");
  EXPECT_EQ(schoolAfter(0, "武当拜师", "NextFlowChart"), "无");
  EXPECT_EQ(schoolAfter(-20, "魔教拜师", "NextFlowChart"), "魔教");
  EXPECT_EQ(schoolAfter(-19, "魔教拜师", "NextFlowChart"), "无");
}

TEST_F(PeopleTest, ThePowderTakesAllFiveCreaturesOrNone) {
  for (const char* creature : {"蟾蜍", "蜈蚣", "毒蛇", "蝎子"}) core().grants.AddItem(creature, 1);
  PlayScript("> FlowEnd 炼制五毒粉");
  EXPECT_EQ(core().story.NextFlowChart.Name, "检查不行");
  EXPECT_EQ(Held("蟾蜍"), 1);
  PlayScript("> FlowItem 黑寡妇 1\n> FlowEnd 炼制五毒粉");
  EXPECT_EQ(core().story.NextFlowChart.Name, "检查可以");
  EXPECT_EQ(Held("蟾蜍") + Held("黑寡妇"), 0);
}

TEST_F(PeopleTest, ABadMissionCommandChangesNothingAndADailyOneStartsOver) {
  PlayScript(
      "> FlowAccept 整理佛经\n> FlowUpdate 整理佛经 1\n> FlowUpdate 整理佛经 99\n> FlowUpdate "
      "整理佛经\n> FlowAccept 没有");
  EXPECT_EQ(log.TakeErrors().size(), 3);
  EXPECT_TRUE(core().lookups.IsMissStepOnly("整理佛经", 1));
  PlayScript("> FlowComplete 整理佛经");
  EXPECT_EQ(Task("整理佛经").State, Mission::kNotAccepted);
  EXPECT_EQ(Task("整理佛经").Step, 0);
  EXPECT_EQ(player.TopPanel(), "inventory/Reward");
}

TEST_F(PeopleTest, AKnownSkillIsNotPaidForAgain) {
  hero().SetMoney(10'000);
  PlayScript("> FlowLearn 劈空掌\n> FlowLearn 劈空掌", "MainFlowChart");
  EXPECT_THAT(player.Screen(), Shows("已学会此武功！"));
  EXPECT_EQ(hero().Money(), 5000);
}

TEST_F(PeopleTest, TheBookshelfDrawsAgainForATitleAlreadyTaken) {
  hero().Good = 0;
  core().saveData.StealBooks = {"易筋经"};
  draws.Queue({0.775f, 0.93f});
  PlayScript("> FlowSteal");
  player.Skip();
  EXPECT_EQ(Held("西厢记"), 1);
  EXPECT_EQ(hero().Good, -2);
}

TEST_F(PeopleTest, AStewardMayShadowNobodyAndBackingOutRefunds) {
  BeginPurchase("甲总管");
  Shot("purchase");
  player.Tap("购置");
  BeginPurchase("甲");
  player.Tap("购置");
  EXPECT_THAT(player.Screen(), Shows("已存在相同名字的地点，请重新命名！"));
  player.Tap("关闭");
  EXPECT_EQ(hero().Money(), 50'000);
  EXPECT_EQ(hero().Fame, 50);
}

TEST_F(PeopleTest, ASoldHousesNameCanBeUsedAgain) {
  BeginPurchase("甲");
  player.Tap("购置");
  player.Game().travel.MapConfim("甲");
  PlayScript("> HouseRemove");
  BeginPurchase("甲");
  player.Tap("购置");
  Approach(player, "甲总管");
  player.Tap("对话");
  EXPECT_EQ(player.Text("topics"), "闲聊\n睡觉\n升级房产\n出售房产\n");
}

}  // namespace
}  // namespace vantrell
