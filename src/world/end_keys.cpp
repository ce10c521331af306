/*
 * Builds the two tables of keys that `FlowEnd` looks up, one for each flowchart. Small builders
 * compose a key: some make the test and its answers, others add a cost to a finished key. The
 * order of effects matters, since they are performed one after another and an answer's block
 * begins before the next effect. A cost placed before the answer is already paid when the block
 * begins; one placed behind it is not.
 */
#include "world/end_keys.h"

#include <algorithm>

#include "world/story_bridge.h"

namespace vantrell {
namespace {

using namespace checks;
using enum EndEffect::Kind;
using Text = std::string_view;

struct Wanted {
  Text item;
  int count;
};

/// Answers with a message, and changes nothing.
EndKey Ask(Text key, Questions test, Text passed, Text failed) {
  return {key, std::move(test), {{kAnswer, passed}}, {{kAnswer, failed}}};
}

/// Answers with a check word, and changes nothing.
EndKey Word(Text key, Questions test) {
  // `kSay` sends no message but leaves the word in the story's variable, so `AnswersOf` returns
  // nothing for such a key.
  return {key, std::move(test), {{kSay, kCheckPassed}}, {{kSay, kCheckFailed}}};
}

/// Has `key` test for the items too, and take them before it answers.
EndKey TakeFirst(EndKey key, const std::vector<Wanted>& items) {
  for (const auto& [item, count] : items) {
    // The same count goes into the test and into the taking, so nothing is taken unless all the
    // items are held.
    key.test.push_back(ItemCheck(item, count));
    // Inserts before the last effect, so the key must already have a passed effect, and the last
    // one must be its answer. Items A and B give: take A, take B, answer.
    key.passed.insert(key.passed.end() - 1, {kTake, item, count});
  }
  return key;
}

EndKey PayFirst(EndKey key, int price) {
  // Adds no test for the price, so the key must bring its own `Money` question for at least that
  // amount. 天上掉馅饼 asks for 500,001 and pays 500,000, which leaves at least 1.
  key.passed.insert(key.passed.begin(), {kPay, {}, price});
  return key;
}

/// Answers whether the hero has the items, and then takes them.
EndKey Deliver(Text name, const std::vector<Wanted>& items, Text passed, Text failed) {
  EndKey key = TakeFirst(Ask(name, {}, passed, failed), items);
  // Moves the answer from the end to the front: take A, take B, answer becomes answer, take A,
  // take B. The block thus begins while the hero still holds the items.
  std::rotate(key.passed.begin(), key.passed.end() - 1, key.passed.end());
  return key;
}

/// Answers whether a school will have the hero, and then enrols them.
EndKey Apply(Text key, Text school, Question test, Text passed, Text failed) {
  // The test may be negated: 魔教拜师 passes `!Good(-19)`. At -20 the check -20 >= -19 fails, so the
  // question holds; at -19 the hero is turned away.
  return {key, {test}, {{kAnswer, passed}, {kJoin, school}}, {{kAnswer, failed}}};
}

// An empty test holds, so the passed effects run each time and `failed` can stay empty.
EndKey Always(Text key, std::vector<EndEffect> effects) { return {key, {}, std::move(effects)}; }

// Names must be unique within a table, because `FlowEnd` gets a single key for a name.
std::vector<EndKey> NextKeys() {
  return {
      Ask("夜叉棒法", {SkillLevel("夜叉棒法")}, "192集齐", "192不齐"),
      Word("五毒经", {BookLevel("五毒经")}),
      Word("铜人拈花指", {SkillCheck("拈花指")}),
      Word("铜人多罗叶指", {Smart(80)}),
      Always("丐帮拜师", {{kJoin, "丐帮"}}),
      Deliver("国外名著", {{"白夜行", 1}, {"海底两万里", 1}, {"肖申克的救赎", 1}}, "341集齐",
              "341不齐"),
      Ask("摩诃指", {SkillLevel("摩诃指")}, "177集齐", "177不齐"),
      Always(kHiddenThief, {{kHideThief, kThiefsCave}}),
      Deliver("鱼贩子", {{"鲅鱼", 3}, {"黄花鱼", 3}, {"大马哈鱼", 3}, {"鲳鱼", 2}}, "390集齐",
              "390不齐"),
      TakeFirst(Ask("小黑狗药", {}, "370药好", "370药不好"), {{"黄连解毒丸", 2}}),
      Ask("下三滥心法", {BookLevel("下三滥心法")}, "191集齐", "191不齐"),
      Ask("少林心法", {BookLevel("少林心法")}, "172集齐", "172不齐"),
      Ask("小黑狗医术", {Yi(35)}, "370医好", "370医不好"),
      Ask("七公偷溜", {FasterThan(60)}, "193偷溜行", "193偷溜不行"),
      Apply("魔教拜师", "魔教", !Good(-19), "200拜师行", "200拜师不行"),
      Deliver("收购药材", {{"三七", 4}, {"山药", 4}, {"黄连", 4}, {"枸杞", 3}, {"当归", 3}},
              "410集齐", "410不齐"),
      Word("百夫长医术", {Yi(45)}),
      PayFirst(Ask("天上掉馅饼", {Money(500'001)}, "360集齐", "360不齐"), 500'000),
      Ask("韦陀掌", {SkillLevel("韦陀掌")}, "175集齐", "175不齐"),
      Apply("少林拜师", "少林", Good(10), "170拜师行", "170拜师不行"),
      Always("五毒教", {{kJoin, "五毒"}}),
      Ask("太祖棒法", {SkillLevel("太祖棒法")}, "178集齐", "178不齐"),
      Ask("丐帮委托",
          {IsMissComplete("世间美味"), IsMissComplete("天上掉馅饼"), IsMissComplete("相依为命")},
          "196委托集齐", "196委托不齐"),
      TakeFirst(Word("炼制五毒粉", {}),
                {{"蟾蜍", 1}, {"蜈蚣", 1}, {"毒蛇", 1}, {"蝎子", 1}, {"黑寡妇", 1}}),
      Ask("扫地棍法", {SkillLevel("扫地棍法")}, "176集齐", "176不齐"),
      Deliver("收购皮毛", {{"黑虎皮", 6}}, "400集齐", "400不齐"),
      Ask("七公有事", {FeelingCheck("洪七公", 50), IsMissComplete("世间美味")}, "193有事行",
          "193有事不行"),
      Deliver("国内名著",
              {{"三国演义", 5},
               {"水浒传", 5},
               {"红楼梦", 5},
               {"西游记", 5},
               {"诗经", 1},
               {"论语", 1},
               {"洛神赋", 1}},
              "340集齐", "340不齐"),
      PayFirst(Word("铜人历练", {Money(50)}), 50),
      Always("整理佛经", {{kSortScriptures, "整理佛经"}}),
      Apply("华山拜师", "华山", Smart(60), "180拜师行", "180拜师不行"),
  };
}

// A key's name need not be the item's: 强盗令牌1 takes twelve 强盗令牌, while 强盗令牌 takes six. 鲅鱼 and
// 吃剩下的包子 use `Ask`, so their items are checked but not taken. 林平之 is written out because it has no
// failed effects: without 葵花宝典 nothing happens.
std::vector<EndKey> MainKeys() {
  return {
      Deliver("西厢记", {{"西厢记", 1}}, "210集齐", "210不齐"),
      Deliver("洛神赋", {{"洛神赋", 1}}, "91洛神赋集齐", "91洛神赋不齐"),
      Deliver("强盗令牌1", {{"强盗令牌", 12}}, "140集齐", "140不齐"),
      Ask("绵掌", {SkillLevel("绵掌")}, "123练好", "123没练好"),
      Apply("武当拜师", "武当", Good(0), "120拜师行", "120拜师不行"),
      PayFirst(Ask("赤脚医生交钱", {Money(1000)}, "10交钱集齐", "10交钱不齐"), 1000),
      Deliver("黑虎皮", {{"黑虎皮", 10}}, "150集齐", "150不齐"),
      Ask("吃剩下的包子", {ItemCheck("吃剩下的包子")}, "50包子集齐", "50包子不齐"),
      Always("游戏跳过结束", {{kBeginFirstDay, "木屋"}}),
      Ask("老顽童", {Smart(50)}, "111空明拳", "111双手互搏"),
      Deliver("野猪牙", {{"野猪牙", 10}}, "30野猪牙集齐", "30野猪牙不齐"),
      Deliver("诗经", {{"诗经", 3}}, "90诗经集齐", "90诗经不齐"),
      Ask("武当心法", {BookLevel("武当心法")}, "122练好", "122没练好"),
      Deliver("酱肉包子", {{"酱肉包子", 10}}, "220集齐", "220不齐"),
      Deliver("当归", {{"当归", 5}}, "11当归集齐", "11当归不齐"),
      Ask("宋师叔", {Fame(200)}, "125集齐", "125不齐"),
      Ask("鲅鱼", {ItemCheck("鲅鱼", 3)}, "01李小渔集齐", "01李小渔不齐"),
      Deliver("金瓶梅", {{"金瓶梅", 1}}, "211集齐", "211不齐"),
      Deliver("黄书", {{"黄书", 10}}, "212集齐", "212不齐"),
      Deliver("货物", {{"货物", 6}}, "70货物集齐", "70货物不齐"),
      {"林平之", {BookCheck("葵花宝典")}, {{kLoseBook, "葵花宝典"}, {kAnswer, "101辟邪剑谱"}}},
      Deliver("强盗令牌", {{"强盗令牌", 6}}, "130集齐", "130不齐"),
      Ask("梯云纵", {BookLevel("梯云纵")}, "124练好", "124没练好"),
      Always("田剥光揍", {{kBeatHero}, {kAnswer, "80揍"}}),
      Always("游戏开始结束", {{kBeginFirstDay, "木屋"}, {kAnswer, "新手教程"}}),
  };
}

}  // namespace

const std::vector<EndKey>& EndKeys(flowchart::Chart chart) {
  // Both tables are built on the first call and live until the program ends, so pointers and views
  // into them stay valid.
  static const std::vector<EndKey> main = MainKeys();
  static const std::vector<EndKey> next = NextKeys();
  return chart == flowchart::Chart::kMain ? main : next;
}

std::vector<std::string_view> AnswersOf(const EndKey& key) {
  std::vector<std::string_view> answers;
  for (const auto* effects : {&key.passed, &key.failed}) {
    for (const EndEffect& effect : *effects) {
      // Only `kAnswer` names a message; in other effects the name stands for something else, such
      // as an item or a school.
      if (effect.kind == kAnswer) answers.push_back(effect.name);
    }
  }
  return answers;
}

}  // namespace vantrell
