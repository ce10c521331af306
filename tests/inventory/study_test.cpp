/*
 * Covers manuals, the set of battle skills and the text that describes a skill. Manual tests put
 * one made-up book in the save through OpenWith and press 升级. Values per level are lists indexed
 * by the current level from 0, and in a manual the length of Use sets the top level. SkillTextTest
 * calls the text functions without a game.
 */
#include "inventory/skill_text.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class StudyTest : public GameTest {
 protected:
  void OpenWith(Book book) {
    core().saveData.Book = {std::move(book)};
    player.Tap("秘籍");
  }
};

TEST_F(StudyTest, AManualCostsPointsGivesItsGainsAndTeachesAtTheTop) {
  core().gameData.Skill.push_back({.Name = "新拳", .Kind = "拳掌", .Rarity = "lime"});
  // One short of 30, the cost of the third level, which is Use[2] for a manual at level 2.
  hero().Point = 29;
  hero().Hplimit = 100;
  hero().Crit = 0.1;
  hero().Quan = 10;
  hero().Good = 0;
  OpenWith({.Name = "拳谱",
            .Level = 2,
            .Learn = "新拳",
            .Use = {10, 20, 30},
            .Add = {{"生命", {1, 2, 50}},
                    {"暴击", {0, 0, 0.25}},
                    {"拳掌", {0, 0, 2.9}},
                    {"善恶", {0, 0, -2.9}}},
            .Limit = {{"拳掌", 200}}});
  EXPECT_THAT(player.Screen(), Shows("等级：2/3\n花费：30"));
  player.Tap("icon");
  EXPECT_EQ(player.Text("paragraphs"),
            "下一级效果：\n生命+50\n暴击+25%\n拳掌+2.9\n善恶-2.9\n下一级消耗技能点数：30\n"
            "学习条件：拳掌200 \n特殊：满级后可学会新拳\n");
  player.Tap("关闭");
  player.Tap("升级");
  EXPECT_THAT(player.Screen(), ShowsAll("技能点不足！", "等级：2/3"));

  // The unmet limit (拳掌 10 of 200) does not stop this step from level 2, though limits do stop a
  // manual at level 0 in the next test.
  hero().Point = 30;
  player.Tap("升级");
  EXPECT_THAT(player.Screen(), ShowsAll("等级：3/3\n已满级", "学会武功：新拳", "技能点：0"));
  EXPECT_EQ(hero().Hplimit, 150);
  EXPECT_EQ(hero().Crit, 0.35);
  // Whole-number stats drop the fraction toward zero: 12.9 becomes 12, and -2.9 below becomes -2,
  // not -3.
  EXPECT_EQ(hero().Quan, 12);
  EXPECT_EQ(hero().Good, -2);
  player.Tap("升级");
  EXPECT_THAT(player.Screen(), Shows("秘籍已达到最高等级！"));
  player.Tap("icon");
  EXPECT_THAT(player.Screen(), Shows("下一级效果：已满级\n已满级\n"));
}

TEST_F(StudyTest, GoodIsAnUpperBoundAndMedicineALowerOne) {
  OpenWith({.Name = "毒经", .Use = {0, 0}, .Limit = {{"善恶", 0}, {"医术", 50}}});
  // Both bounds include their own value: 善恶 1 is over 0, 医术 49 is under 50, and 0 with 50 passes.
  // Levels cost 0, so points play no part.
  for (const auto& [good, yi, level] : {std::tuple{1, 50, 0}, {0, 49, 0}, {0, 50, 1}}) {
    hero().Good = good;
    hero().Yi = yi;
    player.Tap("升级");
    EXPECT_EQ(core().saveData.Book[0].Level, level);
  }
  EXPECT_THAT(player.Screen(), Shows("不满足学习条件！"));
}

TEST_F(StudyTest, TwoManualsEndInSomethingOtherThanASkill) {
  // Use has one entry, so a single free tap reaches the top and sets off what Learn names.
  OpenWith({.Name = "宝典", .Learn = "挥刀自宫", .Use = {0}});
  player.Tap("升级");
  EXPECT_EQ(hero().Name(), "东方不败");
  EXPECT_EQ(hero().Profile, "Character10");
  player.Tap("关闭");

  OpenWith({.Name = "先天功", .Learn = "？？？", .Use = {0}});
  player.Tap("升级");
  player.Tap("icon");
  EXPECT_THAT(player.Screen(), Shows("特殊：满级后战斗中生命为0时有15%几率生命回复25%"));
}

TEST_F(StudyTest, TheBattleSetHoldsTwentySkills) {
  auto& skills = core().saveData.Skill;
  // 剑法 fills 0 to 18, 甲拳 is 19 and 乙拳 is 20. hero().Skill holds such indices, so 乙拳 takes the
  // twentieth place and 甲拳 must wait until it leaves.
  skills.assign(19, {.Name = "剑法", .Kind = "刀剑"});
  skills.push_back({.Name = "甲拳", .Kind = "拳掌"});
  skills.push_back({.Name = "乙拳", .Kind = "拳掌"});
  hero().Skill.clear();
  for (int i = 0; i < 19; ++i) hero().Skill.push_back(i);

  player.Tap("武功");
  player.Tap("装备", "乙拳");
  player.Tap("装备", "甲拳");
  EXPECT_THAT(player.Screen(), ShowsAll("最多只能同时出战20个武功！", "出战：20/20"));
  EXPECT_EQ(hero().Skill.back(), 20);
  player.Tap("卸下", "乙拳");
  player.Tap("装备", "甲拳");
  EXPECT_EQ(hero().Skill.back(), 19);
}

TEST(SkillTextTest, TellsCostEffectStatesAndSpecialsAtTheCurrentLevel) {
  // Level 1 reads the second entries: 20, 120%, 2 targets, 3 times. 嗜血 turns the cost from 内力 into
  // 生命. The unknown state and special keep their line but lose their name, and the empty special
  // has no line.
  Skill skill{.Name = "吐纳术",
              .Kind = "刀剑",
              .Skillobject = "敌人",
              .Mp = {10, 20},
              .Multi = {1, 1.2},
              .Special = {"嗜血", "无此效果", ""},
              .Target = {1, 2},
              .Times = {1, 3},
              .Use = 4,
              .Needuse = {9},
              .Level = 1,
              .State = {{"poison", 0.3, "敌人", 2}, {"odd", 1, "自己", 1}}};
  EXPECT_EQ(
      SkillEffectText(skill),
      "\n消耗20生命\n造成120%普通攻击的伤害\n有30%的几率敌人获得2层中毒\n有100%的几率自己获得1层"
      "\n目标人数：2名敌人\n攻击次数：3");
  EXPECT_EQ(SkillSpecialText(skill), "\n嗜血：不消耗内力改为消耗生命\n：");
  EXPECT_EQ(SkillProgressText(skill), "已满级");

  skill.Kind = "内功";
  skill.Special = {};
  skill.State = {};
  // An 内功 is told apart by its name: 1.2 is read as healing, as draining, not at all or, by
  // default, as 120% damage.
  for (const auto& [name, effect] : {std::pair{"吐纳术", "内力\n回复1.2生命\n"},
                                     {"北冥神功", "内力\n吸取1.2内力\n"},
                                     {"凌波微步", "内力\n目标人数"},
                                     {"别的内功", "内力\n造成120%"}}) {
    skill.Name = name;
    EXPECT_THAT(SkillEffectText(skill), Shows(effect));
  }
  skill.Level = 0;
  EXPECT_EQ(SkillProgressText(skill), "到达下一级需要次数：4/9");
}

}  // namespace
}  // namespace vantrell
