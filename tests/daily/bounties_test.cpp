/*
 * Covers bounties from the choice of targets to their payment and renewal. BountyTargets is
 * checked alone on a small catalogue; the other tests queue the draws, call XuanShangNew to fill
 * the board and then visit it as a player. The draws are used up in order, so a change in how many
 * numbers a bounty takes upsets the queued lists.
 */
#include "daily/visit.h"
#include "game/game_manager.h"

namespace vantrell {
namespace {

Npc Person(std::string name, int level) { return {.Name = std::move(name), .Level = level}; }

TEST(BountyTargetsTest, AreNearTheHerosLevelUntilFortyFive) {
  GameData catalogue;
  catalogue.Npc = {Person("强盗", 20), Person("捕快", 20), Person("田剥光", 1), Person("黑虎", 50)};
  // Up to level 44 a target lies within ten levels: 强盗 at 20 is in for heroes of 10 and 30 and out
  // for 9 and 31. At 45 that rule is off: 黑虎 at 50 is out and 田剥光 at 1 is in. 捕快 is never a
  // target, though his level equals that of 强盗.
  const std::pair<int, std::string> cases[] = {{9, "田剥光"}, {10, "强盗田剥光"}, {30, "强盗"},
                                               {31, ""},      {44, "黑虎"},       {45, "田剥光"}};
  for (const auto& [level, expected] : cases) {
    std::string names;
    for (const Npc* target : BountyTargets(catalogue, level)) names += target->Name;
    EXPECT_EQ(names, expected) << level;
  }
}

using BountiesTest = GameTest;

TEST_F(BountiesTest, AreTakenFoughtForAndPaidOnce) {
  // The saved people stand in another order than the catalogue's.
  core().gameData.Npc = {Person("捕快", 70), Person("强盗", 10)};
  core().saveData.Npc = {Person("强盗", 10), *FindLast(core().saveData.Npc, "公告栏")};
  // The leading 3 comes back as the number of bounties, and the 5 as the goal of the first.
  draws.QueueWhole({3, 0, 5, 4, 2});
  player.Game().bounties.XuanShangNew();
  ASSERT_EQ(core().saveData.Xuanshang.size(), 3);

  player.Tap("更多");
  player.Tap("当前悬赏");
  // Bounties on offer do not count as current until they are taken.
  EXPECT_THAT(player.Screen(), Shows("当前没有进行中的悬赏！"));
  player.Tap("关闭");
  Visit(player, "公告栏", "查看悬赏");
  EXPECT_THAT(player.Screen(), Shows("悬赏：强盗\n目标数：0/5\n奖励： 金钱+829 声望+5 经验+1925"));
  player.Tap("接取");
  // The first tap took one bounty, so this one takes another.
  player.Tap("接取");
  // One short of the goal of 5, to show that handing in is refused.
  core().saveData.Xuanshang[0].Step = 4;
  player.Tap("交付");
  EXPECT_THAT(player.Screen(), Shows("未达到目标！"));

  core().saveData.Xuanshang[0].Step = 5;
  player.Tap("交付");
  EXPECT_THAT(player.Screen(), ShowsAll("金钱+829\n", "经验+1925\n", "目标数：已完成悬赏"));
  EXPECT_FALSE(player.CanTap("交付", "目标数：已完成悬赏"));
  Shot("bounties");
  player.Game().bounties.XuanShangDetail();
  EXPECT_THAT(player.Screen(), Shows("你的当前悬赏：\n\n强盗  目标数：0/"));

  // Of one handed in, one taken and one only offered, one costs fame.
  const int fame = hero().Fame;
  // With no catalogue there is nobody to hunt, so the renewed board stays empty and just the
  // clearing of the old one shows.
  core().gameData.Npc.clear();
  player.Game().bounties.XuanShangNew();
  EXPECT_EQ(hero().Fame, fame - 5);
  EXPECT_THAT(core().saveData.Xuanshang, IsEmpty());
}

// A late board: four cards, the first of them laid out while the list is still finding its width.
TEST_F(BountiesTest, ShowEachCardWholeOnALateBoard) {
  const Npc targets[] = {Person("契丹将军", 44), Person("契丹骑兵", 40), Person("飞龙寨帮众", 35),
                         Person("田剥光", 31)};
  // A copy, because the assignment below replaces the people among whom the board stands.
  const Npc board = *FindLast(core().saveData.Npc, "公告栏");
  core().gameData.Npc.assign(std::begin(targets), std::end(targets));
  core().saveData.Npc.assign(std::begin(targets), std::end(targets));
  core().saveData.Npc.push_back(board);
  // The four targets, at levels 31 to 44, all lie within ten levels of 40.
  hero().Level = 40;
  draws.QueueWhole({4, 0, 9, 4, 2, 0, 10, 3, 1, 0, 7, 2, 2, 0, 11, 1, 3});
  player.Game().bounties.XuanShangNew();

  Visit(player, "公告栏", "查看悬赏");
  EXPECT_THAT(player.Screen(),
              ShowsAll("悬赏：飞龙寨帮众\n目标数：0/9\n奖励：", "悬赏：契丹骑兵\n目标数：0/7"));
  Shot("bounties-late");
}

}  // namespace
}  // namespace vantrell
