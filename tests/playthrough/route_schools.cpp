/*
 * Holds one route for each school and the range of wits that a new hero is rolled for to take it.
 * Careers builds the list, and WholeRoute later merges the chosen route with the common chapters
 * by level. Within a plan the order of entries matters: where a step is listed more than once, the
 * first entry whose conditions hold is played.
 */
#include "playthrough/route.h"

namespace vantrell::playthrough {

namespace {

using namespace checks;

// clang-format off
Route WuDang() {
  // Steps 0 and 1 of 武当之路 are not listed and so use the talk panel's own option. The two 惩恶扬善
  // missions are tied to steps 5 and 6, where the hero has to wait for fame anyway.
  return {
    {"武当之路", 6, {
      {2, Talk(), {Studied("武当心法")}},
      {3, Talk(), {Trained("绵掌")}},
      {4, Talk(), {Studied("梯云纵")}, {Level(11)}},
      {5, Talk(), {}, {Fame(200)}},
      {6, Talk(), {}, {Fame(500), Level(25)}}}},
    {"惩恶扬善：一", 21, {
      {kOffer, Talk(), {}, {IsMissStep("武当之路", 5)}},
      {0, Talk(), {Have("强盗令牌", 6)}}}},
    {"惩恶扬善：二", 22, {
      {kOffer, Talk(), {}, {IsMissStep("武当之路", 6)}},
      {0, Talk(), {Have("强盗令牌", 12)}}}},
    {"何为正义", 28, {
      {0, Enter("明教总坛")},
      {1, Chat("灭绝师太")},
      {2, Chat("杨左使")},
      {3, Chat("杨左使"), {kReady}, {Level(32)}},
      {4, Chat("张师祖")}}},
  };
}

Route ShaoLin() {
  // The steps of 最好的伙伴 are listed twice. Until ItemCheck("骨头") holds, the first entry goes to get
  // one; after that the bare entry hands it in by the step's own option.
  return {
    {"少林之路", 6, {
      {0, Talk(), {}, {Good(10)}},
      {2, Talk().Either("拳掌", "棍棒"), {Studied("少林心法")}},
      {5, Talk(), {Trained("韦陀掌")}},
      {6, Talk(), {Trained("扫地棍法")}},
      {7, Talk(), {Trained("摩诃指")}, {Level(12)}},
      {8, Talk(), {Trained("太祖棒法")}, {Level(12)}},
      {9, Talk(), {kReady}, {Level(28)}}}},
    {"最好的伙伴", 20, {
      {kOffer, Talk(), {}, {IsMissStep("少林之路", 6)}},
      {0, Chat("火工和尚"), {}, {!ItemCheck("骨头")}},
      {1, Chat("小乞丐"), {Have("酱肉包子")}, {!ItemCheck("骨头")}},
      {2, Chat("守门僧人"), {}, {!ItemCheck("骨头")}},
      {0}, {1}, {2}}},
    {"铜人历练", 22, {
      {0, Talk(), {kReady}}}},
    {"达摩首座", 30, {
      {kOffer, Talk(), {}, {IsMissComplete("少林之路")}},
      {0, Talk(), {kReady}},
      {1, Talk(), {kReady}},
      {2, Talk(), {kReady}},
      {3, Talk(), {kReady}, {Level(32)}},
      {4, Talk(), {kReady}, {Level(35)}},
      {5, Talk(), {kReady}, {Level(38)}}}},
  };
}

Route Beggars() {
  // In 郭芙的心思 five 香囊 are obtained while none is held, and the later entries give them away one at
  // a time until the step moves on. In 相依为命 the entry with Yi(35) has to come first, as the one
  // after it has no condition and would win at once.
  return {
    {"丐帮之路", 6, {
      {1, Talk(), {Studied("下三滥心法")}},
      {2, Talk(), {Trained("夜叉棒法")}},
      {3, Talk().Answering({"有事相求"}), {Favour("洪七公", 50)}, {IsMissComplete("世间美味")}},
      {6, Talk(), {}, {IsMissComplete("天上掉馅饼"), IsMissComplete("相依为命")}},
      {7, Enter("聚贤庄").Answering({"替萧帮"}), {kReady}, {Level(35)}}}},
    {"相依为命", 13, {
      {kOffer, Talk(), {}, {IsMissStep("丐帮之路", 2)}},
      {0, Talk(), {}, {Yi(35)}},
      {0, Talk().Answering({"解毒的药"}), {Have("黄连解毒丸", 2)}}}},
    {"世间美味", 18, {
      {kOffer, Talk(), {}, {IsMissStep("丐帮之路", 2)}},
      {0, Talk(), {Have("麻婆豆腐")}},
      {1, Talk(), {Have("叫花鸡")}},
      {2, Chat("黄女侠"), {Have("火腿", 2), Have("扇贝", 2), Cash(2000)}, {!ItemCheck("玉笛谁家听落梅")}},
      {2}}},
    {"郭芙的心思", 23, {
      {kOffer, Talk(), {}, {IsMissStep("丐帮之路", 5)}},
      {0, Gift("郭芙", "香囊"), {Have("香囊", 5)}, {!ItemCheck("香囊")}},
      {0, Gift("郭芙", "香囊")},
      {1, Chat("小乞丐"), {}, {!ItemCheck("狗尾巴草")}},
      {1, Gift("郭芙", "狗尾巴草")},
      {2, Talk(), {Have("鱼汤")}}}},
  };
}

Route HuaShan() {
  // These steps name their person and use 闲聊, so nothing is looked up in the talk options.
  return {
    {"华山之路", 6, {
      {kOffer, Chat("华山弟子")},
      {1, Chat("岳掌门")},
      {2, Chat("宁师娘"), {Studied("华山心法")}},
      {3, Chat("岳师姐"), {Trained("华山剑法")}},
      {4, Chat("令狐师兄"), {Have("汾酒")}, {Level(12)}},
      {5, Chat("陆大有"), {}, {Level(27)}},
      {6, Chat("劳德诺"), {kReady}},
      {7, Chat("劳德诺"), {kReady}},
      {8, Chat("令狐师兄"), {kReady}, {Level(31)}},
      {9, Chat("令狐师兄"), {kReady}},
      {10, Chat("岳掌门").Either("我不会说", "三十七口")}}},
  };
}

Route DarkSect() {
  // The offer needs a good of -20 or less, which Misbehave brings about by picking pockets; step 2
  // is content with 0.
  return {
    {"魔教之路", 6, {
      {kOffer, Chat("魔教弟子"), {GoodAtMost(-20)}},
      {1, Chat("铁手无常")},
      {2, Chat("铁手无常"), {GoodAtMost(0), Studied("黑风心法")}},
      {3, Chat("铁手无常"), {kReady}, {Level(18)}},
      {4, Chat("铁无心"), {Have("红烧肉")}},
      {5, Chat("铁手修罗")},
      {6, Chat("东方教主"), {kReady}, {Level(32)}},
      {7, Chat("铁无心")}}},
  };
}

Route FivePoisons() {
  // Joining the school ends this plan, so it has an `until` instead of a mission's end. 五毒传承 has
  // the same level but comes later in the whole route; the condition on it keeps the order right.
  return {
    {"五毒教", 28, {
      {kOffer, Chat("紫儿"), {}, {IsMissComplete("五毒传承")}}},
      {School("五毒")}},
  };
}
// clang-format on

}  // namespace

const std::vector<Career>& Careers() {
  // Built at the first call and shared by all later ones. Both limits on wits are included: 少林
  // takes 80 as well as 99.
  static const std::vector<Career> careers = {
      {"武当", 30, 99, WuDang()},  {"少林", 80, 99, ShaoLin()},  {"丐帮", 5, 49, Beggars()},
      {"华山", 60, 99, HuaShan()}, {"魔教", 30, 99, DarkSect()}, {"五毒", 5, 49, FivePoisons()}};
  return careers;
}

}  // namespace vantrell::playthrough
