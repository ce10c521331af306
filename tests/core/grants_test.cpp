/*
 * Checks how grants change the hero's money, experience, items and skills, and how experience
 * turns into levels. Changes go through the core's grants or CharacterUpgrade, and the results are
 * read both from the saved data and from the toasts and log. Much of it concerns limits: sums that
 * would overflow, stacks that would fall below zero, and the last level.
 */
#include <climits>

#include "core/level_up.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class GrantsTest : public GameTest {
 protected:
  /// The toasts that a grant shows.
  std::string Toasts(const std::function<void(Grants&)>& grant) {
    // Lets earlier toasts run out, so that the returned text holds just those of this grant.
    player.Wait(1);
    grant(core().grants);
    return player.Text("toasts");
  }
};

TEST_F(GrantsTest, StacksGrowShrinkAndGo) {
  core().gameData.Item.push_back({.Name = "豆", .Rarity = "lime"});
  const std::size_t stacks = core().saveData.Item.size();
  EXPECT_EQ(Toasts([](Grants& g) { g.AddItem("没有的东西", 1); }), "");
  EXPECT_EQ(Toasts([](Grants& g) { g.AddItem("豆", 3); }), "获得豆*3\n");
  // Three are held and five are taken. The toast names the five asked for, and the stack is
  // removed rather than left at -2.
  EXPECT_EQ(Toasts([](Grants& g) { g.AddItem("豆", -5); }), "减少豆*5\n");
  EXPECT_EQ(core().saveData.Item.size(), stacks);

  // Taking from a stack that does not exist must leave no debt: a check for 0 still passes and one
  // for 1 fails.
  core().grants.AddItem("豆", -1);
  EXPECT_TRUE(core().lookups.ItemCheck("豆", 0));
  EXPECT_FALSE(core().lookups.ItemCheck("豆", 1));
}

TEST_F(GrantsTest, SumsStopAtTheirEnds) {
  // The second round pushes sums that are already at or near their ends. Money ends at 2000000000,
  // below INT_MAX, while the others reach the ends of int.
  for (int i = 0; i < 2; ++i) {
    core().grants.AddMoney(INT_MAX);
    core().grants.AddExp(INT_MAX);
    core().grants.AddGood(INT_MIN);
    core().grants.AddItem("任务攻略", INT_MAX);
  }
  EXPECT_EQ(player.Text("money"), "金钱：2000000000");
  EXPECT_EQ(hero().Exp, INT_MAX);
  EXPECT_EQ(hero().Good, INT_MIN);
  EXPECT_EQ(core().lookups.ItemNum("任务攻略"), INT_MAX);
  EXPECT_EQ(Toasts([](Grants& g) { g.AddMoney(INT_MIN); }), "金钱-2147483648\n");
  EXPECT_EQ(hero().Money(), 0);
}

TEST_F(GrantsTest, ASkillIsLearnedOnceAtThePaceOfTheHerosWits) {
  core().gameData.Skill.push_back({.Name = "试拳", .Rarity = "cyan", .Needuse = {10, 20, 30}});
  hero().Smart = 60;
  EXPECT_EQ(Toasts([](Grants& g) { g.AddSkill("试拳"); }), "学会武功：试拳\n");
  EXPECT_EQ(Toasts([](Grants& g) { g.AddSkill("试拳"); }), "已学会此武功！\n");
  // With Smart at 60 the needs 10, 20 and 30 are stored as 8, 17 and 26 in the hero's own copy of
  // the skill.
  EXPECT_THAT(core().saveData.Skill.back().Needuse, ElementsAre(8, 17, 26));
  EXPECT_THAT(player.Text("log"), Shows("武功：试拳已学会"));
}

TEST(ExpNeedTest, IsExactInSinglePrecision) {
  const std::pair<int, int> cases[] = {{0, 560},      {1, 672},      {10, 7'474},    {40, 215'262},
                                       {60, 555'733}, {79, 994'314}, {80, 1'019'595}};
  // Compared for equality, so a change in the formula's rounding that shifts a need by one point
  // fails here.
  for (const auto& [level, need] : cases) EXPECT_EQ(ExpNeed(level), need) << level;
}

TEST_F(GrantsTest, ALevelCostsItsExperienceAndEndsAtEighty) {
  hero().Level = 4;
  hero().Exp = ExpNeed(4) + 28;
  core().saveData.SaveNum = {7, 7, 7, 7, 7, 7};
  const Character before = hero();
  EXPECT_TRUE(CharacterUpgrade(core()));
  // Just 28 points are left after the first upgrade, far below the next need, so this call fails
  // and shows the message about too little experience.
  EXPECT_FALSE(CharacterUpgrade(core()));
  EXPECT_EQ(std::tuple(+hero().Level, +hero().Exp, hero().Point - before.Point),
            std::tuple(5, 28, 3));
  EXPECT_EQ(std::tuple(hero().Hplimit - before.Hplimit, hero().Hp(), hero().Speed - before.Speed),
            std::tuple(50.0, before.Hp(), 1.0));
  // A level clears the entries at 1 and 2 and leaves the other four as they were.
  EXPECT_THAT(core().saveData.SaveNum, ElementsAre(7, 0, 0, 7, 7, 7));

  hero().Level = 80;
  // More than the 1019595 that ExpNeed gives for level 80, so the refusal comes from the level
  // limit and not from a lack of experience.
  hero().Exp = 2'000'000;
  EXPECT_FALSE(CharacterUpgrade(core()));
  EXPECT_THAT(player.Screen(),
              ShowsAll("经验不足！", "已到达现版本等级上限！", "Tobrin升级了，当前等级5"));
}

}  // namespace
}  // namespace vantrell
