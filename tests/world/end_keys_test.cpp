/*
 * Runs the story's end keys one by one in a second game that has no scripts, and compares what
 * happened, written as one line of text, with a table row. A row's demands first put that game
 * exactly at the limit, or one of them just short of it; then a throwaway block issues the key.
 * Messages arrive through the story's `entered` signal, and differences between two snapshots show
 * the other effects. The rows of a test share one game, so state left by one row must be reset,
 * set again by a demand, or already be in the next snapshot.
 */
#include <fmt/ranges.h>

#include "support/game_test.h"
#include "world/end_handler.h"

namespace vantrell {
namespace {

using flowchart::Chart;

/// Makes a game only just meet one of a key's demands, or only just miss it.
using Demand = std::function<void(Core& game, bool met)>;

// An unmet demand is one short: `Holds("黑虎皮", 6)` grants 5, which tests the limit itself. With the
// default count of 1 the grant is 0.
Demand Holds(const char* item, int count = 1) {
  return [=](Core& game, bool met) { game.grants.AddItem(item, met ? count : count - 1); };
}

// The unmet game knows a different skill instead of none, so a key that merely asked whether the
// hero has a skill would be caught.
Demand Knows(const char* skill) {
  return [=](Core& game, bool met) { game.grants.AddSkill(met ? skill : "野球拳"); };
}

// Swaps in another manual when unmet, for the same reason as `Knows`.
Demand Owns(const char* manual) {
  return [=](Core& game, bool met) { game.grants.AddBook(met ? manual : "易筋经"); };
}

Demand Trained(const char* name) {
  return [=](Core& game, bool met) {
    game.grants.AddSkill(name);
    // Index 0 is the skill just added because `Reset` has emptied the list. A row can therefore
    // hold one `Trained` demand at most.
    Skill& skill = game.saveData.Skill.at(0);
    // `!met` counts as 1, so the unmet level is one below the top.
    skill.Level = skill.TopLevel() - !met;
  };
}

Demand Studied(const char* name) {
  return [=](Core& game, bool met) {
    game.grants.AddBook(name);
    // Relies on the emptied book list, as `Trained` does on the skills.
    Book& manual = game.saveData.Book.at(0);
    manual.Level = manual.TopLevel() - !met;
  };
}

// Both numbers are spelled out because a limit can lie in either direction: `魔教拜师` passes at -20
// and fails at -19, while `少林拜师` passes at 10 and fails at 9.
Demand Value(auto Character::*value, int passes, int fails) {
  return [=](Core& game, bool met) { game.hero.*value = met ? passes : fails; };
}

// `Money(500'001)` ends at `money=1`, so the key takes 500,000; a hero with exactly 500,000 is
// refused and keeps it all.
Demand Money(int least) {
  return [=](Core& game, bool met) { game.hero.SetMoney(least - !met); };
}

Demand Favour(const char* person, int least) {
  return [=](Core& game, bool met) { FindLast(game.saveData.Npc, person)->Feeling = least - !met; };
}

// The unmet mission is in progress, so a key that merely asked whether it had been started would
// be caught.
Demand Done(const char* mission) {
  return [=](Core& game, bool met) {
    FindLast(game.saveData.Mission, mission)->State =
        met ? Mission::kCompleted : Mission::kInProgress;
  };
}

/// What happens, in order, when every demand is met and when one is not: the messages sent and,
/// around them, whichever of `Facts` have changed.
struct Case {
  const char* key;
  std::vector<Demand> demands;
  // The place of a change tells its order: `341集齐 items=0` means the message went out before the
  // items were taken, `items=0 370药好` the reverse.
  const char* passed;
  // Rows without demands leave this out; nothing can be missed there, so it is not read.
  const char* failed = "";
};

// clang-format off
const std::vector<Case> kNextCases = {
    {"夜叉棒法", {Trained("夜叉棒法")}, "192集齐", "192不齐"},
    {"五毒经", {Studied("五毒经")}, "检查可以", "检查不行"},
    {"铜人拈花指", {Knows("拈花指")}, "检查可以", "检查不行"},
    {"铜人多罗叶指", {Value(&Character::Smart, 80, 79)}, "检查可以", "检查不行"},
    {"丐帮拜师", {}, "school=丐帮"},
    {"国外名著", {Holds("白夜行"), Holds("海底两万里"), Holds("肖申克的救赎")},
     "341集齐 items=0", "341不齐"},
    {"摩诃指", {Trained("摩诃指")}, "177集齐", "177不齐"},
    {"妙手神偷", {}, "cave=妙手神偷"},
    {"鱼贩子", {Holds("鲅鱼", 3), Holds("黄花鱼", 3), Holds("大马哈鱼", 3), Holds("鲳鱼", 2)},
     "390集齐 items=0", "390不齐"},
    {"小黑狗药", {Holds("黄连解毒丸", 2)}, "items=0 370药好", "370药不好"},
    {"下三滥心法", {Studied("下三滥心法")}, "191集齐", "191不齐"},
    {"少林心法", {Studied("少林心法")}, "172集齐", "172不齐"},
    {"小黑狗医术", {Value(&Character::Yi, 35, 34)}, "370医好", "370医不好"},
    {"七公偷溜", {Value(&Character::Speed, 61, 60)}, "193偷溜行", "193偷溜不行"},
    {"魔教拜师", {Value(&Character::Good, -20, -19)}, "200拜师行 school=魔教", "200拜师不行"},
    {"收购药材",
     {Holds("三七", 4), Holds("山药", 4), Holds("黄连", 4), Holds("枸杞", 3), Holds("当归", 3)},
     "410集齐 items=0", "410不齐"},
    {"百夫长医术", {Value(&Character::Yi, 45, 44)}, "检查可以", "检查不行"},
    {"天上掉馅饼", {Money(500'001)}, "money=1 360集齐", "360不齐"},
    {"韦陀掌", {Trained("韦陀掌")}, "175集齐", "175不齐"},
    {"少林拜师", {Value(&Character::Good, 10, 9)}, "170拜师行 school=少林", "170拜师不行"},
    {"五毒教", {}, "school=五毒"},
    {"太祖棒法", {Trained("太祖棒法")}, "178集齐", "178不齐"},
    {"丐帮委托", {Done("世间美味"), Done("天上掉馅饼"), Done("相依为命")},
     "196委托集齐", "196委托不齐"},
    {"炼制五毒粉", {Holds("蟾蜍"), Holds("毒蛇"), Holds("蝎子"), Holds("蜈蚣"), Holds("黑寡妇")},
     "items=0 检查可以", "检查不行"},
    {"扫地棍法", {Trained("扫地棍法")}, "176集齐", "176不齐"},
    {"收购皮毛", {Holds("黑虎皮", 6)}, "400集齐 items=0", "400不齐"},
    {"七公有事", {Favour("洪七公", 50), Done("世间美味")}, "193有事行", "193有事不行"},
    {"国内名著",
     {Holds("三国演义", 5), Holds("水浒传", 5), Holds("红楼梦", 5), Holds("西游记", 5),
      Holds("诗经"), Holds("论语"), Holds("洛神赋")},
     "340集齐 items=0", "340不齐"},
    {"铜人历练", {Money(50)}, "money=0 检查可以", "检查不行"},
    {"整理佛经", {}, "busy=true"},
    {"华山拜师", {Value(&Character::Smart, 60, 59)}, "180拜师行 school=华山", "180拜师不行"},
};

// Failing is not always a refusal: `老顽童` sends another scene at 49, and `林平之` stays silent. `强盗令牌`
// and `强盗令牌1` ask for 6 and 12 of the same item. Item rows without `items=0`, such as `鲅鱼`, expect
// the hero to keep the items.
const std::vector<Case> kMainCases = {
    {"西厢记", {Holds("西厢记")}, "210集齐 items=0", "210不齐"},
    {"洛神赋", {Holds("洛神赋")}, "91洛神赋集齐 items=0", "91洛神赋不齐"},
    {"强盗令牌1", {Holds("强盗令牌", 12)}, "140集齐 items=0", "140不齐"},
    {"绵掌", {Trained("绵掌")}, "123练好", "123没练好"},
    {"武当拜师", {Value(&Character::Good, 0, -1)}, "120拜师行 school=武当", "120拜师不行"},
    {"赤脚医生交钱", {Money(1000)}, "money=0 10交钱集齐", "10交钱不齐"},
    {"黑虎皮", {Holds("黑虎皮", 10)}, "150集齐 items=0", "150不齐"},
    {"吃剩下的包子", {Holds("吃剩下的包子")}, "50包子集齐", "50包子不齐"},
    {"游戏跳过结束", {}, "place=木屋 day=1 hour=8"},
    {"老顽童", {Value(&Character::Smart, 50, 49)}, "111空明拳", "111双手互搏"},
    {"野猪牙", {Holds("野猪牙", 10)}, "30野猪牙集齐 items=0", "30野猪牙不齐"},
    {"诗经", {Holds("诗经", 3)}, "90诗经集齐 items=0", "90诗经不齐"},
    {"武当心法", {Studied("武当心法")}, "122练好", "122没练好"},
    {"酱肉包子", {Holds("酱肉包子", 10)}, "220集齐 items=0", "220不齐"},
    {"当归", {Holds("当归", 5)}, "11当归集齐 items=0", "11当归不齐"},
    {"宋师叔", {Value(&Character::Fame, 200, 199)}, "125集齐", "125不齐"},
    {"鲅鱼", {Holds("鲅鱼", 3)}, "01李小渔集齐", "01李小渔不齐"},
    {"金瓶梅", {Holds("金瓶梅")}, "211集齐 items=0", "211不齐"},
    {"黄书", {Holds("黄书", 10)}, "212集齐 items=0", "212不齐"},
    {"货物", {Holds("货物", 6)}, "70货物集齐 items=0", "70货物不齐"},
    {"林平之", {Owns("葵花宝典")}, "manuals=0 101辟邪剑谱", ""},
    {"强盗令牌", {Holds("强盗令牌", 6)}, "130集齐 items=0", "130不齐"},
    {"梯云纵", {Studied("梯云纵")}, "124练好", "124没练好"},
    {"田剥光揍", {}, "hp=1 80揍"},
    {"游戏开始结束", {}, "place=木屋 day=1 hour=8 新手教程"},
};
// clang-format on

/// Runs the end handler in a game without the scripts, so that no answer plays a scene.
class EndKeysTest : public GameTest {
 protected:
  EndKeysTest() : GameTest(Player::Mode::kDirect) {}

  void SetUp() override {
    GameTest::SetUp();
    game.gameData = core().gameData;
    game.Adopt(core().saveData);
    // Gives each listed answer a block without steps, so that sending it can be seen through
    // `entered` but nothing follows from it.
    for (const Chart chart : {Chart::kMain, Chart::kNext}) {
      for (const EndKey& key : EndKeys(chart)) {
        for (const std::string_view answer : AnswersOf(key)) Load(chart, answer, "");
      }
    }
    game.story.entered.Connect([this](const flowchart::Block& block) {
      // Changes are noted before the name is added, which places whatever the key did ahead of a
      // message in front of it.
      NoteChanges();
      // The `run` blocks are the test's own triggers, not answers.
      if (!block.names.front().starts_with("run")) events.push_back(block.names.front());
    });
  }

  /// `missed` is the one demand that is not met, if any.
  std::string Outcome(Chart chart, const Case& c, const Demand* missed = nullptr) {
    Reset();
    // Compared by address, so `missed` must point into this same `c.demands`; a pointer to a copy
    // would match nothing and leave all demands met.
    for (const Demand& demand : c.demands) demand(game, &demand != missed);
    // Taken after the demands, so that what they grant does not count as an effect of the key.
    known = Facts();
    events.clear();
    // The growing number gives each run a block name of its own, so the message cannot mean the
    // block of an earlier run.
    const std::string message = fmt::format("run{}", ++runs);
    Load(chart, message, fmt::format("> FlowEnd {}", c.key));
    game.story.BroadcastFlowMessage(message);
    // Catches what the key did after its last message, or everything if it sent none.
    NoteChanges();
    return fmt::format("{}", fmt::join(events, " "));
  }

  void ExpectOnlyIn(Chart chart, const std::vector<Case>& cases) {
    // A key added without a row makes the sizes differ.
    EXPECT_EQ(EndKeys(chart).size(), cases.size());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      // The other flowchart must ignore the key even when all its demands are met.
      EXPECT_EQ(Outcome(chart == Chart::kMain ? Chart::kNext : Chart::kMain, c), "");
      EXPECT_EQ(Outcome(chart, c), c.passed);
      // One demand is missed per run while the others hold, so `国内名著` runs seven times here, once
      // for each book.
      for (const Demand& demand : c.demands) EXPECT_EQ(Outcome(chart, c, &demand), c.failed);
    }
  }

 private:
  void Load(Chart chart, std::string_view message, std::string_view steps) {
    const char* name = chart == Chart::kMain ? "MainFlowChart" : "NextFlowChart";
    game.story.Load(flowchart::ReadScript(
        fmt::format("flowchart {}\n== {}\n{}", name, message, steps), "test.story"));
  }

  // The starting values differ from those the keys set: day 0 and hour 0 let `day=1 hour=8` show,
  // and 2 health lets `hp=1` show. Attributes, money, favour and missions are not restored, so a
  // row that depends on them needs a demand.
  void Reset() {
    SaveData& save = game.saveData;
    save.Item.clear();
    save.Book.clear();
    save.Skill.clear();
    save.Mapname = "大地图";
    save.SetDay(0);
    save.SetTime(0);
    game.hero.School = "无";
    game.hero.SetHp(2);
    // Without this, a second `检查不行` in a row would be no change and go unnoticed.
    game.story.NextFlowChart.Name.clear();
  }

  std::vector<std::string> Facts() const {
    const SaveData& save = game.saveData;
    int items = 0;
    // Absolute counts keep a negative stack from cancelling out a positive one.
    for (const Item& stack : save.Item) items += std::abs(int{stack.Num});
    // Changes found in one pass come out in this order, so `money=0 检查可以` does not tell which came
    // first. The last entry has no label and appears as the bare word.
    return {fmt::format("items={}", items),
            fmt::format("manuals={}", save.Book.size()),
            fmt::format("money={}", game.hero.Money()),
            fmt::format("hp={}", game.hero.Hp()),
            "school=" + game.hero.School,
            "place=" + save.Mapname,
            fmt::format("day={}", save.Day()),
            fmt::format("hour={}", save.Time()),
            "cave=" + FindLast(save.Map, "无量山洞")->Content.back(),
            fmt::format("busy={}", game.feedback.IsProcessing()),
            game.story.NextFlowChart.Name};
  }

  void NoteChanges() {
    // The new snapshot replaces the old one at once, so a change is reported a single time.
    // Comparing by index works because `Facts` returns the same entries in the same order.
    const std::vector<std::string> before = std::exchange(known, Facts());
    for (std::size_t i = 0; i < known.size(); ++i) {
      if (known[i] != before[i]) events.push_back(known[i]);
    }
  }

  Scenes scenes;
  // Members are built in the order of declaration, so each of these must stay below the objects
  // passed to it.
  Core game{player.platform, scenes};
  Travel travel{game};
  Rewards rewards{game};
  Missions missions{game, rewards};
  EndHandler handler{game, travel, missions};
  std::vector<std::string> known;
  std::vector<std::string> events;
  int runs = 0;
};

TEST_F(EndKeysTest, TheSecondaryFlowchartsKeys) { ExpectOnlyIn(Chart::kNext, kNextCases); }

TEST_F(EndKeysTest, TheMainFlowchartsKeys) { ExpectOnlyIn(Chart::kMain, kMainCases); }

}  // namespace
}  // namespace vantrell
