/*
 * Lists the missions and adventures of the wider world, from level 8 to 38, as plain data for Run.
 * The plans need not stand in order of level, since WholeRoute sorts them. That sort is stable,
 * though, so plans of equal level keep their order here, as 五岳和鸣 and 五岳剑法 do at 35.
 */
#include "playthrough/route.h"

namespace vantrell::playthrough {

using namespace checks;

// clang-format off
Route WideWorld() {
  // A plan without steps, such as 整理佛经, is played by the talk panel's options alone. 无量山洞, 天龙寺,
  // 五岳剑法 and 藏经阁 list only an offer and end when their `until` holds, that is, once the book or
  // skill is there. In 金盆洗手 the first entry for step 1 fetches the evidence and the second one
  // shows it. 五岳和鸣 has its second Enter wait for five 五岳剑法心得.
  return {
    {"整理佛经", 8},
    {"仪琳有求", 10, {
      {0, Talk(), {Have("诗经", 3)}},
      {1, Talk(), {Have("洛神赋")}}}},
    {"天上掉馅饼", 11},
    {"白云庵的药", 12, {
      {kOffer, Chat("定逸师太")},
      {0, Chat("定逸师太"), {Have("三七", 3), Have("当归", 3)}},
      {1, Chat("哑婆婆")},
      {2, Chat("仪琳")}}},
    {"人老心不老", 16, {
      {0, Talk(), {kReady}}}},
    {"十八盘", 16, {
      {kOffer, Chat("天门道长")},
      {0, Chat("挑山工"), {Have("酱肉包子", 3)}},
      {1, Chat("挑山工").Answering({"左一斜", "小步", "换个肩"})},
      {2, Chat("天门道长")}}},
    {"寻找五毒", 17, {
      {0, Talk(), {Have("蟾蜍"), Have("蜈蚣"), Have("毒蛇"), Have("蝎子"), Have("黑寡妇")}}}},
    {"潇湘夜雨", 20, {
      {kOffer, Chat("莫大先生")},
      {0, Chat("莫大先生"), {Have("木头", 3)}},
      {1, Chat("曲长老")},
      {2, Chat("莫大先生"), {Have("竹叶青")}}}},
    {"故人的消息", 22, {
      {kOffer, Talk(), {Favour("雕兄", 30)}},
      {0, Talk(), {Have("酱肉包子", 10)}},
      {3, Talk(), {kReady}},
      {5, Talk(), {kReady}}}},
    {"石壁遗刻", 23, {
      {kOffer, Chat("拓碑人")},
      {0, Chat("拓碑人"), {Have("普通的布料", 3)}},
      {1, Chat("飞龙寨主"), {Cash(8000)}},
      {2, Chat("拓碑人")}}},
    {"无量山洞", 24, {
      {kOffer, Ask("雕像", "蒲团"), {kReady}}},
      {BookCheck("凌波微步心法")}},
    {"天龙寺", 24, {
      {kOffer, Enter("天龙寺")}},
      {BookCheck("六脉神剑心法")}},
    {"扩充藏书", 26, {
      {kOffer, Talk(), {Favour("玄寂", 50)}},
      {0, Talk(), {Have("三国演义", 5), Have("水浒传", 5), Have("红楼梦", 5), Have("西游记", 5),
                   Have("诗经"), Have("论语"), Have("洛神赋")}},
      {1, Talk(), {Have("白夜行"), Have("海底两万里"), Have("肖申克的救赎")}}}},
    {"复仇的烈焰", 27, {
      {0, Talk(), {kReady}},
      {1, Talk().Either("你家的东西", "那书会把人吃掉")}}},
    {"五毒传承", 28, {
      {kOffer, Talk(), {Favour("紫儿", 50)}, {IsMissComplete("寻找五毒")}},
      {0, Talk(), {Studied("五毒经"), kReady}},
      {1, Talk(), {Have("黑寡妇", 3)}}}},
    {"稳赚不赔", 31, {
      {0, Talk(), {Have("强盗令牌", 3), Cash(10'000)}},
      {2, Talk(), {kReady}}}},
    {"十六年之约", 33, {
      {kOffer, Chat("杨大侠"), {}, {IsMissComplete("故人的消息")}},
      {0, Chat("老顽童")},
      {1, Chat("小龙女"), {Have("玫瑰", 3)}},
      {2, Chat("小龙女"), {Have("天香断续胶")}},
      {3, Chat("杨大侠")}}},
    {"金盆洗手", 27, {
      {kOffer, Chat("嵩山弟子")},
      {1, Chat("曲长老"), {}, {!ItemCheck("与魔教来往的证据")}},
      {1, Talk().Either("带来了", "没有证据")},
      {2, Chat("刘三爷").Either("进厅去", "守后门"), {kReady}},
      {3, Talk(), {kReady}, {Level(36)}}}},
    {"五岳和鸣", 35, {
      {kOffer, Enter("衡山")},
      {0, Enter("衡山"), {}, {ItemCheck("五岳剑法心得", 5)}}}},
    // The thread's answer, which the mission's end only points to.
    {"五岳剑法", 35, {
      {kOffer, Chat("莫大先生"), {}, {IsMissComplete("五岳和鸣")}}},
      {SkillCheck("五岳剑法")}},
    {"藏经阁", 38, {
      {kOffer, Ask("书架", "偷书"), {kReady}, {IsMissComplete("五岳和鸣")}}},
      {SkillCheck("金刚不坏神功")}},
  };
}
// clang-format on

}  // namespace vantrell::playthrough
