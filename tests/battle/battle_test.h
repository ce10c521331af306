#pragma once

#include "game/game_manager.h"
#include "support/fighting.h"
#include "support/game_test.h"

namespace vantrell {

/// A hero with round numbers, who is faster than anyone that `AddFoe` makes.
class BattleTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void SetUp() override {
    GameTest::SetUp();
    player.frameSeconds = 0.05f;
    hero().SetName("阿青");
    hero().Level = 10;
    hero().Hplimit = hero().Mplimit = 1000;
    hero().SetHp(1000);
    hero().SetMp(500);
    hero().Attack = 100;
    hero().Defend = 40;
    hero().Speed = 250;
    hero().Crit = hero().Dodge = 0;
    hero().Critdemage = 2;
    hero().Quan = hero().Dao = hero().Nei = 0;
    hero().Skill.clear();
    core().saveData.Skill.clear();
    core().saveData.Item.clear();
  }

  /// Replaces whoever has that name.
  Npc& AddFoe(const std::string& name, double hp = 10'000) {
    std::erase_if(core().saveData.Npc, [&](const Npc& npc) { return npc.Name == name; });
    return core().saveData.Npc.emplace_back(Npc{.Name = name,
                                                .Kind = "敌人",
                                                .Rarity = "white",
                                                .Level = 1,
                                                .Hp = hp,
                                                .Mp = 100,
                                                .Attack = 50,
                                                .Critdemage = 1});
  }

  /// A blade art for one target, with two levels to train.
  static Skill Art(const std::string& name) {
    return {.Name = name,
            .Kind = "刀剑",
            .Rarity = "lime",
            .Skillobject = "敌人",
            .Mp = {100, 100, 100},
            .Multi = {2, 3, 4},
            .Target = {1, 1, 1},
            .Times = {1, 2, 3},
            .Needuse = {3, 5}};
  }

  /// Puts it into the catalogue and the hero's battle set.
  Skill& Learn(const Skill& skill) {
    core().gameData.Skill.push_back(skill);
    hero().Skill.push_back(static_cast<int>(core().saveData.Skill.size()));
    return core().saveData.Skill.emplace_back(skill);
  }

  /// Up to the hero's first turn.
  void Begin(BattleTerms terms) {
    ASSERT_TRUE(battle().Start(std::move(terms)));
    ASSERT_TRUE(AwaitHeroTurn(player));
  }

  void Cast(const std::string& skill) {
    player.Tap("技能");
    player.Tap(skill);
    player.Tap("施放");
  }

  /// Decides the open battle by bringing the hero, or everyone else, down.
  void Settle(bool won) {
    player.Wait(0);
    for (int who = 0; who < battle().fight.Count(); ++who) {
      if ((who != kHeroFighter) == won) unit(who).SetHp(0);
      unit(who).m_book.clear();
    }
    player.Wait(0);
  }

  void Give(int who, std::string_view state, int layers) {
    FindLast(unit(who).m_buff, state)->Layer = layers;
  }

  Battle& battle() const { return player.Game().battle; }
  BattleUnit& unit(int who) const { return battle().fight.m_units.at(who); }
  std::string Log() const { return player.Text("log"); }
};

}  // namespace vantrell
