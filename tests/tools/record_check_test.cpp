/*
 * Tests the record check by spoiling one thing at a time. SmallCatalogue builds records that pass,
 * each case changes a fresh set through its spoil function, and Faults runs the check and returns
 * its lines. ElementsAre allows exactly one line per case, so a change must not set off a second
 * fault. The base has to stay free of faults whenever the check gains a rule, or the cases built
 * on it fail as well.
 */
#include "tools/record_check.h"

#include <gmock/gmock.h>

#include "core/stored_form.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// One sound record of each kind. 刺客 stands nowhere, and 渔夫 in two places.
GameData SmallCatalogue() {
  // The person's levels sit at their upper limits, which the cases below exceed by one. 长拳 has two
  // entries in lists such as Mp and allows level 1; 拳谱 has two Use entries and allows level 2.
  GameData data = FromJson<GameData>(R"({
    "Map": [{"Name": "大地图", "Kind": "地点", "Content": ["村子", "渔夫"]},
            {"Name": "村子", "Kind": "地点", "Content": ["渔夫"]},
            {"Name": "渔夫", "Kind": "人物"}, {"Name": "刺客", "Kind": "人物"}],
    "Npc": [{"Name": "渔夫", "Kind": "商人", "Rarity": "white", "Equip": ["草鞋"],
             "Book": [{"Name": "拳谱", "Level": 2}], "Skill": [{"Name": "长拳", "Level": 1}],
             "Item": [{"Name": "咸鱼", "Num": 1}]},
            {"Name": "刺客", "Kind": "敌人", "Rarity": "red"}],
    "Mission": [{"Name": "打鱼", "Kind": "支线任务", "State": "未接受", "Target": ["去海边"],
                 "Reward": [{"Name": "草鞋", "Price": 1, "Num": 5}, {"Price": 5, "Num": -3}]}],
    "Book": [{"Name": "拳谱", "Rarity": "white", "Learn": "长拳", "Use": [1, 2],
              "Add": [{"Name": "攻击", "Num": [4, 8]}]}],
    "Skill": [{"Name": "长拳", "Kind": "拳掌", "Rarity": "white", "Needuse": [5], "Mp": [1, 2],
               "Multi": [1, 2], "Target": [1, 1], "Times": [1, 1],
               "State": [{"Name": "slow", "Possibility": 0.5}]}],
    "Equip": [{"Name": "草鞋", "Kind": "脚", "Innum": [1, 2]}],
    "Item": [{"Name": "咸鱼", "Kind": "食物", "Rarity": "lime", "Buyprice": 10, "Sellprice": 5}]
  })",
                                     UnknownKeys::kRefuse);
  for (const char* name : {"米", "盐", "茶", "丝", "瓷", "铁", "药", "玉"}) {
    data.Goods.push_back({name, 100});
  }
  // The order matters as well as the names: swapping the third and fifth is one of the faults
  // below.
  for (const char* name : {"饱腹", "暖胃", "足劲", "焕发", "醒神", "伤食", "醉酒", "异味"}) {
    data.Character.State.push_back({name, 0});
  }
  return data;
}

// A new report for each call, so that no fault carries over from one case to the next.
std::vector<std::string> Faults(const GameData& data) {
  Report report;
  CheckRecords(data, report);
  return report.Lines();
}

TEST(RecordCheckTest, ASoundCataloguePasses) { EXPECT_THAT(Faults(SmallCatalogue()), IsEmpty()); }

// A reward's Price decides how its other fields are read. With 1, 草鞋 is a piece and Num its
// rarity, so 5 passes and 6 does not; with 0 the same name is sought among the items and missed; 8
// is no code. The length of Innum likewise depends on the slot: two entries for 脚, one for 武器.
// Clearing the content of 大地图 reports only 村子, since a person may stand nowhere, as 刺客 does.
TEST(RecordCheckTest, EachFaultIsReportedOnceUnderItsRecord) {
  const struct {
    // A plain function pointer is enough, because the lambdas capture nothing.
    void (*spoil)(GameData&);
    const char* line;
  } cases[] = {
      {[](GameData& d) { d.Item.push_back(d.Item[0]); }, "item 咸鱼: is defined twice"},
      {[](GameData& d) { d.Map[1].Content = {"码头"}; }, "place 村子: there is no place or person"},
      {[](GameData& d) { d.Map[0].Content.clear(); }, "place 村子: cannot be reached"},
      {[](GameData& d) { d.Map[1].Content = {"大地图"}; }, "place 大地图: has a second way in"},
      {[](GameData& d) { std::swap(d.Map[0], d.Map[1]); }, "place 村子: is listed before"},
      {[](GameData& d) { d.Npc.pop_back(); }, "place 刺客: there is no person named 刺客"},
      {[](GameData& d) { d.Npc[0].Equip = {"布鞋"}; }, "person 渔夫: there is no piece named 布鞋"},
      {[](GameData& d) { d.Item.clear(); }, "person 渔夫: there is no item named 咸鱼"},
      {[](GameData& d) { d.Npc[0].Skill[0].Level = 2; }, "person 渔夫: the level of 长拳 is 2"},
      {[](GameData& d) { d.Npc[0].Book[0].Level = 3; }, "person 渔夫: the level of 拳谱 is 3"},
      {[](GameData& d) { d.Npc[1].Rarity = "gold"; }, "person 刺客: Rarity \"gold\""},
      {[](GameData& d) { d.Mission[0].Step = 1; }, "mission 打鱼: has no Target for step 1"},
      {[](GameData& d) { d.Mission[0].Reward[0].Num = 6; }, "mission 打鱼: the rarity of 草鞋"},
      {[](GameData& d) { d.Mission[0].Reward[0].Price = 0; }, "mission 打鱼: there is no item"},
      {[](GameData& d) { d.Mission[0].Reward[1].Price = 3; }, "mission 打鱼: a reward of money"},
      {[](GameData& d) { d.Mission[0].Reward[1].Price = 8; }, "mission 打鱼: 8 is no reward code"},
      {[](GameData& d) { d.Book[0].Learn = "短打"; }, "manual 拳谱: there is no skill named 短打"},
      {[](GameData& d) { d.Book[0].Add[0].Num.pop_back(); }, "manual 拳谱: Add 攻击 has 1 entries"},
      {[](GameData& d) { d.Skill[0].Times.pop_back(); }, "skill 长拳: Times has 1 entries, not 2"},
      {[](GameData& d) { d.Skill[0].State[0].Name = "lame"; }, "skill 长拳: \"lame\" is no battle"},
      {[](GameData& d) { d.Equip[0].Kind = "武器"; }, "piece 草鞋: Innum has 2 entries, not 1"},
      {[](GameData& d) { d.Equip[0].Kind = "鞋"; }, "piece 草鞋: Kind \"鞋\" is no slot"},
      {[](GameData& d) { d.Item[0].Kind = "海产"; }, "item 咸鱼: Kind \"海产\""},
      {[](GameData& d) { d.Item[0].Sellprice = 9; }, "item 咸鱼: Sellprice is 9"},
      {[](GameData& d) { d.Goods.pop_back(); }, "catalogue: Goods has 7 entries, not 8"},
      {[](GameData& d) { std::swap(d.Character.State[2], d.Character.State[4]); }, "hero template"},
  };
  for (const auto& [spoil, line] : cases) {
    // Built anew for each case, because spoil changes the data in place.
    GameData data = SmallCatalogue();
    spoil(data);
    EXPECT_THAT(Faults(data), ElementsAre(StartsWith(line)));
  }
}

// Without skills, both the person who knows 长拳 and the manual that teaches it are left with a dead
// name. Both must be reported, so the first fault may not end the run.
TEST(RecordCheckTest, TheCheckGoesOnAfterAFault) {
  GameData data = SmallCatalogue();
  data.Skill.clear();
  EXPECT_THAT(Faults(data), ElementsAre(StartsWith("person 渔夫"), StartsWith("manual 拳谱")));
}

}  // namespace
}  // namespace vantrell
