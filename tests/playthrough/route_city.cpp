/*
 * Lists the missions around the city, from level 6 to 28, as plain data that Run plays. A plan
 * gives the level at which it is taken up and those steps that need goods, money, a fight, an
 * answer or a certain person.
 */
#include "playthrough/route.h"

namespace vantrell::playthrough {

using namespace checks;

// clang-format off
Route City() {
  // The braces after a move hold its needs, which Run sees to itself; the next ones hold
  // conditions that it waits for. So step 2 of 保家卫国 gets the hero ready for battle, but not before
  // Level(16) holds.
  return {
    {"我想成为大侠", 6, {
      {0, Talk().Either("把脚放下", "低头喝茶")}}},
    {"鱼贩子", 7, {
      {0, Talk(), {Have("黄花鱼", 3), Have("大马哈鱼", 3), Have("鲳鱼", 2), Have("鲅鱼", 3)}}}},
    {"收购药材", 7, {
      {0, Talk(), {Have("黄连", 4), Have("三七", 4), Have("山药", 4), Have("枸杞", 3), Have("当归", 3)}}}},
    {"道士下山", 13, {
      {0, Talk().Either("盘缠留着", "唱曲的人"), {kReady}},
      {1, Talk().Answering({"扫院子"})},
      {2, Talk(), {Cash(3000)}}}},
    {"收购皮毛", 14, {
      {0, Talk(), {Have("黑虎皮", 6)}}}},
    {"健忘症的猎人：二", 14, {
      {0, Talk(), {Have("黑虎皮", 10)}}}},
    {"健忘症的猎人：一", 14, {
      {0, Talk(), {Have("货物", 6)}}}},
    {"保家卫国", 15, {
      {0, Talk(), {kReady}},
      {1, Talk(), {kReady}},
      {2, Talk(), {kReady}, {Level(16)}}}},
    {"Orvelle", 17, {
      {0, Talk(), {Have("西厢记")}},
      {1, Talk(), {Have("金瓶梅")}},
      {2, Talk(), {Have("黄书", 10)}}}},
    {"地字通缉令", 19, {
      {kOffer, Enter("襄阳城")},
      {1, Talk(), {kReady}},
      {2, Enter("襄阳城").Either("现身", "静观其变"), {kReady}}}},
    {"王业不偏安", 25, {
      {kOffer, Talk(), {Favour("百夫长", 50)}, {IsMissComplete("保家卫国")}},
      {0, Talk().Answering({"牛黄解毒丸"}), {Have("牛黄解毒丸", 3)}},
      {1, Talk("回春堂老板")},
      {2, Talk().Answering({"不是你一个人"}), {kReady}}}},
    {"盗亦有道", 28, {
      {kOffer, Ask("妙手神偷", "面熟"), {}, {IsMissComplete("地字通缉令")}},
      {0, Chat("妙手神偷"), {Have("筹码")}},
      {1, Chat("回春堂老板").Either("我替他还", "实在没钱"), {Cash(5000)}},
      {2, Chat("妙手神偷")}}},
  };
}
// clang-format on

}  // namespace vantrell::playthrough
