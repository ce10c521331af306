/*
 * Plays turns through the battle's panels as a player would, and checks when a command is taken,
 * what it costs and what ends the turn. Begin or AwaitHeroTurn brings the battle to where the hero
 * may act, and units are then changed directly to set up a case. A finished turn gives the hero
 * back a twentieth of his mp, 50 of 1000, which enters several of the sums here.
 */
#include "battle/battle_test.h"
#include "battle/states.h"

namespace vantrell {
namespace {

using TurnsTest = BattleTest;

TEST_F(TurnsTest, CommandsAreTakenOnlyWhileTheBattleWaitsForTheHero) {
  AddFoe("强盗").Speed = 250;
  battle().Start({.enemys = {"强盗"}});
  player.Wait(0.5);
  player.Tap("攻击");
  EXPECT_EQ(Log(), "行动条未走完。\n");

  player.WaitUntil([&] { return player.Sees("阿青开始行动"); }, 0.6);
  // The bar is full but the turn is still being announced, and a tap in that time does nothing,
  // not even add a line to the log.
  player.Tap("攻击");
  player.Wait(3);
  EXPECT_EQ(Log(), "行动条未走完。\n");

  player.Tap("攻击");
  player.Tap("攻击");
  EXPECT_THAT(player.Screen(), ShowsAll("阿青结束行动", "550.00/1000"));
  AwaitHeroTurn(player);
  EXPECT_EQ(Log(), "行动条未走完。\n阿青进行了普通攻击。\n行动条未走完。\n强盗进行了普通攻击。\n");
}

TEST_F(TurnsTest, APaidSkillCanOnlyBeAimedButAnAttackCanBeCalledOff) {
  Skill sweep = Art("松风剑法");
  sweep.Target = {2, 2, 2};
  sweep.State = {{"bleed", 1, "敌人", 6}, {"weak", 1, "敌人", 3}, {"store", 1, "自己", 5}};
  Learn(sweep);
  AddFoe("强盗王", 2400).Rarity = "cyan";
  AddFoe("强盗", 900).Speed = 100;
  Begin({.enemys = {"强盗王", "强盗", "强盗", "强盗"}});
  player.Tap("攻击");
  player.Tap("取消");

  Cast("松风剑法");
  EXPECT_FALSE(player.CanTap("取消"));
  Shot("battle-targets");
  // The art wants two targets, so the first choice strikes no one and cannot be made again; the
  // second sets it off. Among foes of one name the tap takes the first.
  player.Tap("强盗王");
  EXPECT_FALSE(player.CanTap("强盗王"));
  EXPECT_EQ(unit(1).Hp(), 2400);
  player.Tap("强盗");
  Shot("battle-strike");
  EXPECT_THAT(player.Text("enemies"), Shows("900.00/900"));
  EXPECT_THAT(
      (std::array{Layers(unit(1), "bleed"), Layers(unit(2), "bleed"), Layers(unit(3), "bleed")}),
      ElementsAre(6, 6, 0));
  // 500 less the 100 paid, plus the turn's 50. The float is widened first so that the sum matches
  // exactly.
  EXPECT_EQ(unit(0).Mp(), 400 + double{0.05f} * 1000);

  AwaitHeroTurn(player);
  player.Tap("强盗王");
  EXPECT_EQ(player.Text("states"), "流血\n6\n虚弱\n3\n");
  Shot("battle-states");
  player.Tap("强盗王");
  EXPECT_FALSE(player.Sees("流血"));
}

TEST_F(TurnsTest, ASkillMustBePaidForInMpOrBlood) {
  Skill bloody = Art("血刀");
  bloody.Special = {"嗜血"};
  Learn(bloody);
  Learn(Art("龙啸穿云枪"));
  AddFoe("强盗");
  hero().SetHp(99);
  hero().SetMp(10);
  Begin({.enemys = {"强盗"}});
  Cast("血刀");
  Cast("龙啸穿云枪");
  EXPECT_THAT(player.Screen(), ShowsAll("生命不足，无法施放！", "内力不足，无法施放！"));

  // With this equipped the hero's 10 mp are enough, and he holds 50 after the turn's gain.
  unit(0).m_equip = {"龙啸枪"};
  Cast("龙啸穿云枪");
  EXPECT_NEAR(unit(0).Mp(), 50, 1e-3);
  AwaitHeroTurn(player);
  unit(0).SetHp(150);
  Cast("血刀");
  EXPECT_THAT(player.Text("heroes"), ShowsAll("50.00/1000\n100.00/1000"));
}

TEST_F(TurnsTest, PowderSpreadsThePoisonPalmOverFour) {
  Skill palm = Art("五毒掌");
  palm.Special = {"五毒毒雾"};
  Learn(palm);
  core().grants.AddItem("五毒粉", 1);
  AddFoe("强盗");
  Begin({.enemys = std::vector<std::string>(4, "强盗")});
  Cast("五毒掌");
  EXPECT_EQ(core().lookups.ItemNum("五毒粉"), 0);
  // The one powder went into the first cast, which needed no aiming as it struck all four; this
  // one has to be aimed.
  AwaitHeroTurn(player);
  Cast("五毒掌");
  player.Tap("强盗");
  for (int who = 1; who <= 4; ++who) EXPECT_EQ(Layers(unit(who), "poison"), 3);
}

TEST_F(TurnsTest, AMedicineIsUsedUpAndTakesTheTurn) {
  for (const char* name : {"小还丹", "金疮药", "玉真散", "鲅鱼"}) core().grants.AddItem(name, 2);
  AddFoe("强盗");
  hero().SetHp(100);
  Begin({.enemys = {"强盗"}});
  player.Tap("物品");
  EXPECT_FALSE(player.CanTap("鲅鱼"));
  player.Tap("小还丹");
  Shot("battle-medicines");
  player.Tap("查看");
  EXPECT_EQ(player.TopPanel(), "inventory/Description");
  player.Tap("关闭");
  player.Tap("使用");
  EXPECT_THAT(player.Screen(), ShowsAll("阿青使用了小还丹", "300.00/1000", "减少小还丹*1"));
  EXPECT_FALSE(battle().AwaitsHero());
}

TEST_F(TurnsTest, DizzinessAndConfusionEndTheTurnOnce) {
  AddFoe("强盗");
  battle().Start({.enemys = {"强盗"}});
  player.Wait(0);
  Give(0, "dizzy", 40);
  Give(0, "confuse", 40);
  // At 40 layers a roll of 0.39 makes the hero dizzy. One layer wears off with that turn, so the
  // second 0.39 is no longer below the chance and passes, and 0.38 then confuses him. The whole
  // number picks whom he hits, here himself. Two ended turns bring 100 mp.
  draws.Queue({0.39f, 0.39f, 0.38f});
  draws.QueueWhole({0});
  player.WaitUntil([&] { return Layers(unit(0), "dizzy") == 38; }, 4.5);
  EXPECT_EQ(Log(), "阿青触发了晕眩状态！\n阿青触发了迷惑状态！\n阿青进行了普通攻击。\n");
  EXPECT_LT(unit(0).Hp(), 1000);
  EXPECT_NEAR(unit(0).Mp(), 600, 1e-3);
}

TEST_F(TurnsTest, EachFallHasOneChanceToRise) {
  AddFoe("老顽童", 1000).Book = {{"先天功", 5}};
  AddFoe("强盗");
  Begin({.enemys = {"老顽童", "强盗"}});
  unit(1).SetHp(0);
  draws.Queue({0.14f});
  player.Wait(0);
  EXPECT_THAT(player.Screen(), ShowsAll("老顽童触发了先天功", "250.00/1000"));

  unit(1).SetHp(0);
  // 0.14 raised him with a quarter of his life; 0.15 does not. The 0 behind it would raise him if
  // a later frame rolled for the same fall again.
  draws.Queue({0.15f, 0});
  player.Wait(2);
  EXPECT_EQ(unit(1).Hp(), 0);

  player.Tap("攻击");
  AwaitHeroTurn(player);
  const auto& markers = battle().display.PanelBattle.BattleTurn;
  EXPECT_THAT((std::array{markers[1].IsShown(), markers[2].IsShown()}), ElementsAre(false, true));
}

TEST_F(TurnsTest, TheHeroRisesOnlyWithTheManualAtLevelFive) {
  AddFoe("强盗");
  core().saveData.Book = {{.Name = "先天功", .Level = 5}};
  Begin({.enemys = {"强盗"}, .candie = true});
  const auto fall = [&] {
    unit(0).SetHp(0);
    draws.Queue({0});
    player.Wait(0);
  };
  fall();
  EXPECT_EQ(unit(0).Hp(), 250);
  EXPECT_TRUE(battle().AwaitsHero());

  // One level lower, even a roll of 0 does not raise him.
  unit(0).m_book[0].Level = 4;
  fall();
  EXPECT_EQ(battle().State(), BattleState::kFail);
}

TEST_F(TurnsTest, AFailedEscapeCostsTheTurn) {
  AddFoe("强盗").Level = 10;
  Begin({.enemys = {"强盗"}});
  // Equal levels give a chance of 0.425, so 0.43 fails and 0.42 succeeds.
  draws.Queue({0.43f, 0.42f});
  player.Tap("逃跑");
  EXPECT_THAT(Log(), Shows("逃跑失败！"));
  EXPECT_FALSE(battle().AwaitsHero());
  AwaitHeroTurn(player);
  player.Tap("逃跑");
  EXPECT_THAT(player.Screen(), Shows("逃跑\n保存实力也不失为一种对策"));
}

TEST_F(TurnsTest, QuickPlayIsRememberedAndSkipsThePausesAndThePopUp) {
  player.Tap("更多");
  player.Tap("战斗设置");
  player.Tap("快速施放");
  Shot("battle-settings");
  player.Tap("快速战斗");
  player.Tap("关闭");
  player.Tap("关闭");
  SaveAndLoad();
  player.Wait(4);

  // The skill and the foe come after the load, so the settings are what has to survive the save. A
  // tap on the skill then casts it without 施放.
  Learn(Art("快剑"));
  AddFoe("强盗");
  battle().Start({.enemys = {"强盗"}});
  player.Wait(1.2);
  player.Tap("技能");
  player.Tap("快剑");
  EXPECT_THAT(player.Screen(), testing::AllOf(Shows("阿青施放了快剑"), Not(Shows("行动"))));
}

}  // namespace
}  // namespace vantrell
