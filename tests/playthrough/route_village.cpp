/*
 * Lists the village missions as two chapters of plain data, one for the first levels and one for a
 * hero who returns at level 10 or above. Run plays them, and WholeRoute sorts them in among the
 * other chapters.
 */
#include "playthrough/route.h"

namespace vantrell::playthrough {

using namespace checks;

// clang-format off
Route VillageStart() {
  // For 女人的心思 the 香囊 is bought from 李母 first; the gift is the second entry for the same step.
  return {
    {"初来乍到", 1, {
      {1, Talk(), {Have("鲅鱼", 3)}}}},
    {"找医生看病真是件难事", 2, {
      {0, Talk().Either("给你一千", "用拳头"), {Cash(1000), kReady}},
      {1, Talk(), {Have("当归", 5)}},
      {2, Talk(), {kReady}, {Level(3)}}}},
    {"我就是管不住嘴", 3, {
      {0, Talk(), {Have("点心")}}}},
    {"王猎户的请求", 4, {
      {kOffer, Talk(), {}, {IsMissComplete("找医生看病真是件难事")}},
      {0, Talk(), {Have("野猪牙", 10)}}}},
    {"教训张冲", 5, {
      {kOffer, Chat("迎福客栈掌柜"), {}, {IsMissComplete("找医生看病真是件难事")}},
      {0, Talk(), {kReady}}}},
    {"女人的心思", 4, {
      {1, Chat("李母"), {Cash(180)}, {!ItemCheck("香囊")}},
      {1, Gift("兰花", "香囊")}}},
  };
}

Route VillageLater() {
  // Needs do not depend on the answer, so 小青风年 prepares both the money and the fight.
  return {
    {"小青风年", 10, {
      {3, Talk().Either("两千", "硬抢"), {Cash(4000), kReady}}}},
    {"寻宝图", 19, {
      {kOffer, Ask("李小渔", "李兄最近"), {Favour("李小渔", 60)}},
      {0, Chat("李游乐")},
      {1, Chat("老村长")},
      {2, Chat("老船夫"), {Have("老白干", 2)}},
      {3, Chat("李游乐")}}},
    {"世外桃源", 32, {
      {kOffer, Ask("李小渔", "安居乐业"), {Favour("李小渔", 100)}, {IsMissComplete("寻宝图")}},
      {0, Chat("李母")},
      {1, Chat("老船夫"), {Have("木头", 10), Have("普通的布料", 5)}},
      {2, Chat("老村长")},
      {3, Chat("李小渔")}}},
  };
}
// clang-format on

}  // namespace vantrell::playthrough
