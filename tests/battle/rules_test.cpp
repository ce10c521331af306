/*
 * Calls the battle's rules directly and checks the numbers they give, from damage, states and
 * skill power to drops, earnings and arena opponents. SetUp leaves the battle waiting for the
 * hero, who is unit 0, with two plain foes as units 1 and 2, so nothing moves between calls.
 * Queued rolls are taken in order, which makes their sequence part of a test: one too many or too
 * few shifts those behind it. Where a rule turns on a chance, the rolls often fall just beside it.
 */
#include "battle/battle_test.h"
#include "battle/fighters.h"
#include "battle/medicines.h"
#include "battle/skill_power.h"
#include "battle/spoils.h"
#include "battle/states.h"

namespace vantrell {
namespace {

using ::testing::FloatNear;

/// Fighters set up and standing still, and the rules to call on them.
class BattleRulesTest : public BattleTest {
 protected:
  BattleRulesTest() : BattleTest(Player::Mode::kDirect) {}

  void SetUp() override {
    BattleTest::SetUp();
    AddFoe("甲");
    AddFoe("乙");
    Begin({.enemys = {"甲", "乙"}});
  }

  /// One hit at the middle of its spread, against the full defence.
  void QueueHit(float critical = 1) { draws.Queue({0.5f, 0.75f, critical}); }
  void QueuePlainHit() {
    QueueHit();
    draws.Queue({1});
  }

  Moves moves() { return {core(), battle().fight, battle().display}; }
  // The power is 100 before states and defence, and the hero strikes unless who says otherwise.
  // With QueueHit's rolls three quarters of the defence come off, so the hero's 40 turns 100 into
  // 70.
  void Strike(const Action& action, int times = 1) {
    DamageRule(core(), battle().fight, battle().display).CalculateDemage(action, 100, times);
  }
  float Lost(int who) const { return static_cast<float>(unit(who).m_hp - unit(who).Hp()); }
};

TEST_F(BattleRulesTest, FoodAndTonicsScaleTheWoundedHeroInSinglePrecision) {
  hero().SetHp(800);
  hero().State[0].Level = 10;
  hero().State[5].Level = 4;
  hero().State[6].Level = 40;
  hero().State[7].Level = 10;
  const BattleUnit fighter = HeroFighter(core().saveData);
  // 1.07 in single precision is 1.0700000524520874, and 1000 and 800 are both multiplied by it.
  // The comparison is exact, so working the factor out in double precision would fail here.
  EXPECT_EQ(fighter.m_hp, 1070.0000524520874);
  EXPECT_EQ(fighter.Hp(), 856.0000419616699);
  EXPECT_NEAR(fighter.m_mp, 970, 1e-3);
  EXPECT_NEAR(fighter.attack, 120, 1e-3);
  EXPECT_NEAR(fighter.defense, 36, 1e-3);
  EXPECT_NEAR(fighter.speed, 175, 1e-3);
}

TEST_F(BattleRulesTest, PillsGoByLevel) {
  const auto most = [](int level, bool isArena = false) {
    Draws lucky(0);
    // 99 is beyond the range and gives the largest number.
    lucky.QueueWhole({99, 99});
    const auto [hp, mp, antidote] = DrawPills(lucky, level, isArena);
    return fmt::format("{}{} {}{}", hp.Name, hp.Num, mp.Name, mp.Num);
  };
  EXPECT_EQ(most(1), "小还丹0 承气饮0");
  EXPECT_EQ(most(4), "小还丹2 承气饮2");
  EXPECT_EQ(most(5), "小还丹5 承气饮4");
  EXPECT_EQ(most(24), "天香断续胶2 白云熊胆丸3");
  EXPECT_EQ(most(49, true), "六味帝皇丸3 0");
  EXPECT_EQ(most(50), "十全大补丸3 0");
  EXPECT_EQ(most(50, true), "0 0");
}

TEST_F(BattleRulesTest, StatesCriticalHitsAndDefenceShapeTheDamage) {
  unit(1).defense = 40;
  Give(0, "store", 40);
  Give(0, "weak", 10);
  Give(0, "accurate", 20);
  Give(1, "hard", 25);
  // The roll of 0.099 is critical thanks to accurate, as the hero's own crit is 0. 40 layers of
  // store less 10 of weak make 1.3, the critical hit doubles 130 to 260, and hard lifts the
  // defence from 40 to 50, of which 37.5 comes off: 222.5.
  QueueHit(0.099f);
  Strike({.target = {1}});
  EXPECT_THAT(Lost(1), FloatNear(100 * 1.3f * 2 - 0.75f * 50, 1e-3f));
  EXPECT_THAT(player.Text("heroes"), Shows("暴击"));
  EXPECT_THAT(player.Text("enemies"), Shows("-222.50"));

  unit(2).defense = 1e6;
  Give(2, "invisible", 40);
  // These layers of invisible give a chance to dodge between 0.19 and 0.21, so the first hit lands
  // and the second does not. A landed hit takes 1 even against this defence.
  QueueHit();
  draws.Queue({0.21f});
  QueueHit();
  draws.Queue({0.19f});
  Strike({.target = {2}}, 2);
  EXPECT_EQ(Lost(2), 1);
  EXPECT_THAT(player.Text("enemies"), Shows("闪避\n-1.00\n-0.00"));
}

TEST_F(BattleRulesTest, ATheftGoesBySpeedAndLevelAndStandsWhenDodged) {
  hero().SetMoney(10);
  unit(0).speed = 300;
  unit(1).dodge = 1;
  // 0.51 steals nothing and 0.49 steals 1, though both blows are dodged.
  for (const float draw : {0.51f, 0.49f}) {
    QueueHit();
    draws.Queue({draw, 0});
    Strike({.actionnow = "妙手空空", .skilllevel = 2, .target = {1}});
  }
  EXPECT_EQ(hero().Money(), 11);
  EXPECT_EQ(Log(), "阿青触发了妙手神偷，金钱+1\n");

  QueueHit();
  draws.Queue({0});
  draws.QueueWhole({99});
  // The log names the 39 that were drawn, while the hero has 11 and stops at 0.
  Strike({.who = 1, .actionnow = "徒手摘星", .skilllevel = 1, .target = {0}});
  EXPECT_EQ(hero().Money(), 0);
  EXPECT_THAT(Log(), Shows("甲触发了揽月摘星，金钱-39"));
}

TEST_F(BattleRulesTest, NamedSkillsKillOrSpareButNotTheDummy) {
  unit(1).m_name = "小龙女";
  Strike({.actionnow = "黯然销魂掌", .target = {1}});
  EXPECT_EQ(Lost(1), 0);

  // The dummy takes over the index of 乙. The blow that takes all 10000 from 甲 costs it 1, and it
  // takes on no state even at a chance of 1.
  unit(2) = PracticeDummy();
  for (const int victim : {1, 2}) {
    QueueHit();
    draws.Queue({0, 0});
    Strike({.actionnow = "龟派气功", .target = {victim}});
  }
  EXPECT_EQ(unit(1).Hp(), 0);
  EXPECT_EQ(Lost(2), 1);
  battle().fight.AddState(draws, 2, "bleed", 1, 5);
  EXPECT_EQ(Layers(unit(2), "bleed"), 0);
}

TEST_F(BattleRulesTest, TheHeroCountersWithALearnedSkillAndIsNotCounteredBack) {
  Learn(Art("独孤九剑"));
  unit(0).m_book = unit(1).m_book = {{"离合参商", 10}};
  unit(1).m_skill = {{"独孤九剑", 0}};
  // In order: the foe's first hit, the 0.49 that lets the hero counter, the counter's own hit, the
  // foe's second hit, and the 0.5 that brings no counter. The foe has the same manual and a skill
  // to answer with, so the log shows that a counter is not countered.
  QueuePlainHit();
  draws.Queue({0.49f});
  QueuePlainHit();
  QueuePlainHit();
  draws.Queue({0.5f});
  Strike({.who = 1, .target = {0}}, 2);
  EXPECT_THAT(Lost(1), FloatNear(320, 1e-3f));
  EXPECT_THAT(Lost(0), FloatNear(2 * 70, 1e-3f));
  EXPECT_EQ(Log(), "阿青触发了婵娟一剑\n");

  unit(1).m_book = {{"离合参商", 40}};
  // A landed blow takes at least 1, so this one brings 甲 down, and the fallen do not counter.
  unit(1).SetHp(1);
  Strike({.target = {1}});
  EXPECT_THAT(Log(), Not(Shows("甲触发了")));
}

TEST_F(BattleRulesTest, StatesTickBeforeTheyDecay) {
  Give(0, "bleed", 40);
  Give(0, "work", 1);
  Give(0, "slow", 40);
  TickStates(unit(0));
  EXPECT_NEAR(unit(0).Hp(), 600, 1e-3);
  // Forty-five ticks in all. Slow takes 40 hundredths of the starting 250, then 39, and so on down
  // to 1; together that is 820 hundredths, hence 8.2. The single layer of work pays its 10 mp once
  // before it is gone. The speed ends at -1800 and still advances at 0.25.
  for (int action = 1; action < 45; ++action) TickStates(unit(0));
  EXPECT_NEAR(unit(0).Mp(), 510, 1e-3);
  EXPECT_NEAR(unit(0).speed, 250 - 8.2 * 250, 1e-3);
  EXPECT_EQ(TurnRate(unit(0).speed), 0.25f);
  EXPECT_EQ(TurnRate(250), 1);
  EXPECT_EQ(TurnRate(1600), 5);
}

TEST_F(BattleRulesTest, MedicinesHealAndEaseOnlyBadStates) {
  unit(0).SetHp(1);
  for (const char* state : {"bleed", "dizzy", "hard"}) Give(0, state, 13);
  TakeMedicine(battle().fight, draws, 0, "金疮药");
  EXPECT_EQ(unit(0).Hp(), 751);
  EXPECT_EQ(Layers(unit(0), "bleed"), 8);

  unit(0).SetMp(0);
  // Life stops at its limit and bleed goes from 8 to 0, while dizzy loses 10 layers and hard, a
  // good state, keeps its 13.
  TakeMedicine(battle().fight, draws, 0, "生生造化丹");
  EXPECT_EQ(unit(0).Hp(), 1000);
  EXPECT_EQ(unit(0).Mp(), double{0.8f} * 1000);
  EXPECT_THAT(
      (std::array{Layers(unit(0), "bleed"), Layers(unit(0), "dizzy"), Layers(unit(0), "hard")}),
      ElementsAre(0, 3, 13));
}

TEST_F(BattleRulesTest, SpecialsAddToASkillsPower) {
  unit(0).m_good = -250;
  unit(0).m_fame = 400;
  unit(0).m_equip = {"太极剑", "两仪剑"};
  unit(0).m_book = {{"少林心法", 8}};
  unit(1).m_attack = 4000;
  unit(2).m_attack = 8000;
  unit(1).m_good = -250;
  const auto bonus = [&](const std::string& special, const std::string& name = "某剑法") {
    Skill skill = Art(name);
    skill.Special = {special};
    // Art has a power of 2 at its first level, so what remains is the special's share.
    return SkillPower(core().gameData, core().lookups, battle().fight, {.actionnow = name}, skill) -
           2;
  };
  const std::pair<std::string, float> bonuses[] = {
      {"邪门歪道", 1},    {"侠之大者", 0.8f},     {"伪君子", 0.65f},  {"邪恶克星", 0.5f},
      {"借力打力", 0.6f}, {"四两拨千斤", 0.008f}, {"黯然销魂", 0.2f}, {"少林内力", 0.2f},
      {"武当内力", 0},    {"太极生两仪", 0.7f},   {"无招胜有招", 0},  {"胜利光波", 0}};
  for (const auto& [special, expected] : bonuses)
    EXPECT_NEAR(bonus(special), expected, 1e-5) << special;

  unit(0).m_equip.clear();
  EXPECT_EQ(bonus("无招胜有招"), 3);
  core().grants.AddItem("五岳剑法心得", 4);
  EXPECT_NEAR(bonus("五岳和鸣"), 0.2, 1e-5);
  // Items add up to 6 now, and the gain for another skill drops to 0, while 五岳剑法 itself gets 0.5.
  core().grants.AddItem("五岳剑法心得", 2);
  EXPECT_EQ(bonus("五岳和鸣"), 0);
  EXPECT_EQ(bonus("五岳和鸣", "五岳剑法"), 0.5);
}

TEST_F(BattleRulesTest, InnerArtsHealDrainAndGuard) {
  unit(0).m_neigong = 100;
  unit(0).SetHp(100);
  const auto use = [&](const std::string& name, double multi, const std::string& object,
                       int target) {
    Learn({.Name = name, .Kind = "内功", .Skillobject = object, .Multi = {multi}, .Times = {1}});
    moves().BattleActionNow({.actionnow = name, .target = {target}});
  };
  use("吐纳术", 200, "自己", 0);
  EXPECT_EQ(unit(0).Hp(), 400);
  // The gain is 300, as for the healing above, even though the foe has just 100 mp to lose.
  use("北冥神功", 200, "敌人", 1);
  EXPECT_THAT((std::array{unit(0).Mp(), unit(1).Mp(), double{Lost(1)}}), ElementsAre(800, 0, 0));
  use("金刚不坏神功", 0, "自己", 0);
  EXPECT_EQ(Layers(unit(0), "hard"), 15);
  QueuePlainHit();
  use("某神功", 0.8, "敌人", 1);
  EXPECT_THAT(Lost(1), FloatNear(130, 1e-3f));
}

TEST_F(BattleRulesTest, TheUseThatCompletesALevelStrikesAtTheNewOne) {
  Skill art = Art("千蛛万毒手");
  art.Special = {"蛛毒噬心"};
  art.State = {{"store", 0.5, "自己", 10}, {"poison", 0.5, "敌人", 4}};
  Skill& learned = Learn(art);
  // The third use fills Needuse's 3 before the strike, so the art hits at level 1: power 3 and two
  // hits, with one more from 双手互搏 on the 0.19. The 0.4 wins the store at its chance of 0.5, and 10
  // layers turn 300 into 330 for each hit; the 0.6 misses the poison.
  learned.Use = 2;
  unit(0).m_book = {{"双手互搏", 5}};
  draws.Queue({0.19f, 0.4f, 0.6f});
  for (int hit = 0; hit < 3; ++hit) QueuePlainHit();
  moves().BattleActionNow({.actionnow = art.Name, .target = {1}});

  EXPECT_THAT(Lost(1), FloatNear(3 * 300 * 1.1f, 1e-2f));
  EXPECT_EQ(Layers(unit(1), "poison"), 0);
  EXPECT_EQ(std::pair(learned.Level, int{learned.Use}), std::pair(1, 0));
  EXPECT_EQ(hero().Hplimit, 700);

  // Needuse has two entries, so level 2 is the last and a use there is not counted.
  learned.Level = 2;
  moves().BattleActionNow({.actionnow = art.Name, .target = {1}});
  EXPECT_EQ(learned.Use, 0);
}

TEST_F(BattleRulesTest, AnEnemyFollowsItsOrderOfPreference) {
  Skill bloody = Art("血刀");
  bloody.Special = {"嗜血"};
  Learn(bloody);
  // An attack now takes 1 from the hero, which keeps him standing through all the moves.
  unit(0).defense = 1e6;
  PillStock& pills = battle().fight.pills[0] = {{"小还丹", 1}, {"承气饮", 1}, {"黄连解毒丸", 1}};
  const auto move = [&](std::initializer_list<float> rolls) {
    const std::size_t before = Log().size();
    draws.Queue(rolls);
    moves().EnemyAction(1);
    return Log().substr(before);
  };

  unit(1).SetHp(3500);
  EXPECT_EQ(move({0}), "甲进行了普通攻击。\n");
  // 3500 of 10000 was not low enough for a pill; one point less is.
  unit(1).SetHp(3499);
  EXPECT_EQ(move({0.09f}), "甲使用了小还丹\n");
  unit(1).m_skill = {{"血刀", 0}};
  EXPECT_EQ(move({0.09f}), "甲进行了普通攻击。\n");
  EXPECT_EQ(move({0.1f}), "甲施放了血刀\n");
  EXPECT_EQ(std::pair(unit(1).Hp(), unit(1).Mp()), std::pair(3599.0, 100.0));

  unit(1).SetMp(99);
  Give(1, "poison", 15);
  EXPECT_EQ(move({}), "甲使用了黄连解毒丸\n");
  EXPECT_EQ(move({0.6f}), "甲进行了普通攻击。\n");
  EXPECT_EQ(move({0.59f}), "甲使用了承气饮\n");
  EXPECT_EQ(pills.hpmed.Num + pills.mpmed.Num + pills.spmed.Num, 0);
}

TEST_F(BattleRulesTest, EscapeGoesByTheEnemiesWholeMeanLevel) {
  unit(1).m_level = 10;
  unit(2).m_level = 11;
  // The mean of 10 and 11 is cut to 10, so a hero of level 10 gets the 0.425 of equal levels.
  for (const auto& [level, chance] : {std::pair{1, 0.225f}, {10, 0.425f}, {25, 1.0f}}) {
    unit(0).m_level = level;
    EXPECT_FLOAT_EQ(EscapeChance(battle().fight), chance);
  }
}

TEST_F(BattleRulesTest, DropsGoByLevelAndName) {
  const auto drops = [&](const std::string& name, int level, std::initializer_list<float> rolls,
                         const std::string& kind = "敌人") {
    Npc& npc = AddFoe(name);
    npc.Level = level;
    npc.Kind = kind;
    draws.Queue(rolls);
    return BattleReward(core(), std::array{EnemyFighter(npc)});
  };
  // The same rolls give different grades on either side of level 10. At level 45 a first roll of
  // 0.885 still brings iron, and 0.9 brings nothing.
  EXPECT_THAT(drops("丙", 10, {0.37f, 0}), ElementsAre("普通的生铁"));
  EXPECT_THAT(drops("丙", 11, {0.37f, 0}), ElementsAre("劣质的生铁"));
  EXPECT_THAT(drops("丙", 45, {0.885f, 0}), ElementsAre("完美的生铁"));
  EXPECT_THAT(drops("丙", 45, {0.9f, 0}), IsEmpty());
  core().gameData.Item.push_back({.Name = "丙挂机卡"});
  // A 商人 leaves no material even on a roll of 0, but the card named after him can drop once the
  // catalogue has it.
  EXPECT_THAT(drops("丙", 1, {0, 0, 0.029f}, "商人"), ElementsAre("丙挂机卡"));
  EXPECT_THAT(drops("野猪王", 1, {0, 0.24f, 1}), ElementsAre("劣质的布料", "野猪牙", "货物"));
}

TEST_F(BattleRulesTest, EarningsStayWithinTheirBounds) {
  const auto bounds = [&](const std::string& rarity, int level, bool inDungeon) {
    const std::array enemies = {EnemyFighter({.Rarity = rarity, .Level = level})};
    // The first call takes the zeros for the least, the second the 999s, held to the top of each
    // range, for the largest.
    draws.QueueWhole({0, 0, 0, 999, 999, 999});
    const Earnings least = DrawEarnings(draws, enemies, inDungeon);
    const Earnings most = DrawEarnings(draws, enemies, inDungeon);
    return fmt::format("{}..{} {}..{}", least.money, most.money, least.experience, most.experience);
  };
  EXPECT_EQ(bounds("white", 1, false), "2..5 10..14");
  EXPECT_EQ(bounds("orange", 10, false), "11..32 62..208");
  EXPECT_EQ(bounds("orange", 10, true), "11..32 64..258");
}

TEST_F(BattleRulesTest, ArenaOpponentsGrowWithTheWins) {
  GameData catalogue;
  for (const char* name : {"绵掌", "铁砂掌"}) {
    catalogue.Skill.push_back({.Name = name, .Mp = {0, 0, 600, 0, 0}, .Needuse = {1, 1, 1, 1}});
  }
  const Npc person{.Name = "掌柜", .Rarity = "lime"};
  const auto opponent = [&](int wins, float draw) {
    // With one value for every roll, an opponent is built from all lows or all highs, whatever the
    // order of the rolls.
    for (int i = 0; i < 14; ++i) draws.Queue({draw});
    return ArenaOpponent(catalogue, {&person}, wins, draws);
  };

  const BattleUnit first = opponent(0, 0);
  EXPECT_NEAR(first.Hp(), 70.06, 0.01);
  EXPECT_NEAR(first.attack, 92.625 / 4, 0.01);
  EXPECT_THAT(first.m_skill, IsEmpty());
  EXPECT_EQ(opponent(10, 0).m_skill.at(0).Level, 2);
  EXPECT_EQ(opponent(10, 1).m_skill.at(0).Level, 4);

  const BattleUnit veteran = opponent(494, 0);
  EXPECT_EQ(veteran.m_level, 100);
  EXPECT_EQ(veteran.m_neigong, 200);
  EXPECT_EQ(veteran.critdemage, 2);
  EXPECT_NEAR(veteran.crit, 0.494, 1e-6);
}

}  // namespace
}  // namespace vantrell
