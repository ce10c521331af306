/*
 * Plays whole battles by blind taps and checks that the log holds as many actions as turns began.
 * For every seed, Arm equips the hero, LineUp makes the foes, and a frame loop taps at random
 * until the battle is no longer running. Turns are counted from the card that lights up and
 * actions from the log's wording, so the two tallies come from separate sources.
 */
#include <cstdlib>

#include "battle/battle_test.h"
#include "battle/skill_power.h"
#include "platform/text.h"
#include "support/sight.h"

namespace vantrell {
namespace {

/// VANTRELL_BATTLES raises it.
int BattleCount() {
  // getenv gives null for an unset variable, and null cannot be read as text, hence the fallback;
  // text that yields no number leaves 12.
  const char* wanted = std::getenv("VANTRELL_BATTLES");
  return ParseInt(wanted ? wanted : "").value_or(12);
}

/// Battles between people with the catalogue's own skills and manuals, played by blind taps.
class RandomPlayTest : public BattleTest {
 protected:
  RandomPlayTest() : BattleTest(Player::Mode::kDirect) {}

  void Arm() {
    SaveData& save = core().saveData;
    save.Skill.clear();
    hero().Skill.clear();
    for (int i = 0; i < 3; ++i) {
      const Skill& skill = whim.Pick(core().gameData.Skill);
      // A skill picked twice is kept once, so the hero has one to three. The index is taken before
      // the push, while the size still equals the new skill's place.
      if (FindLast(save.Skill, skill.Name)) continue;
      hero().Skill.push_back(static_cast<int>(save.Skill.size()));
      save.Skill.push_back(skill);
    }
    save.Item = {{.Name = "小还丹", .Kind = "丹药", .Num = 2}, {.Name = "五毒粉", .Num = 1}};
    save.Book = {{.Name = "先天功", .Level = 5}, {.Name = "双手互搏", .Level = 5}};
    hero().Hplimit = hero().Mplimit = 1000;
    hero().SetHp(whim.Range(1, 1000));
    hero().SetMp(1000);
    hero().Speed = whim.Range(200, 2000);
  }

  BattleTerms LineUp() {
    BattleTerms terms{.candie = true};
    for (int i = whim.Range(1, 5); i > 0; --i) {
      const Npc model = whim.Pick(core().gameData.Npc);
      // The reference holds until the next AddFoe, which may move the list.
      Npc& foe = AddFoe(fmt::format("对手{}", i), whim.Range(1, 300));
      foe.Level = model.Level;
      foe.Mp = model.Mp;
      foe.Attack = 150;
      foe.Speed = whim.Range(200, 2000);
      foe.Skill = model.Skill;
      foe.Skill.push_back({"独孤九剑", 0});
      foe.Book = {{"先天功", 5}, {"离合参商", 3}};
      terms.enemys.push_back(foe.Name);
    }
    return terms;
  }

  void TapAnything() {
    ui::Screen& screen = core().screen;
    std::vector<ui::Widget*> buttons;
    ForShown(*screen.Top(), [&](ui::Widget& widget) {
      if (widget.Kind() == ui::Role::kButton) buttons.push_back(&widget);
    });
    ASSERT_THAT(buttons, Not(IsEmpty())) << player.Dump();
    screen.Tap(*whim.Pick(buttons));
  }

  int CountActions() const {
    int actions = 0;
    const std::string lines = Log();
    for (const std::string_view line : Split(lines, '\n')) {
      // Confusion has no sign here: the confused fighter's attack is logged as well, and the turn
      // would count twice.
      for (const char* sign : {"进行了", "施放了", "使用了", "晕眩状态", "逃跑成功", "逃跑失败"})
        actions += Contains(line, sign);
    }
    return actions;
  }

  /// Whose card is lit.
  const FighterCard* Acting() const {
    const BattlePanel& panel = battle().display.PanelBattle;
    for (const auto* cards : {&panel.BattlePlayer, &panel.BattleEnemy}) {
      for (int i = 0; i < cards->Count(); ++i) {
        if ((*cards)[i].IsLit()) return &(*cards)[i];
      }
    }
    return nullptr;
  }

  Draws whim{0};
};

TEST_F(RandomPlayTest, EveryBattleEndsWithOneActionForEachTurn) {
  constexpr float kFrameTimes[] = {0.001f, 0.016f, 0.1f, 0.45f, 1};
  for (int seed = 0; seed < BattleCount(); ++seed) {
    SCOPED_TRACE(seed);
    // Both sequences come from the traced seed, so a failed battle can be replayed. The taps have
    // their own, so they do not use up the battle's rolls.
    whim = Draws(seed);
    draws = Draws(~seed);
    Arm();
    ASSERT_TRUE(battle().Start(LineUp()));
    player.Wait(0);

    const float usualFrame = whim.Pick(kFrameTimes);
    int turns = 0;
    for (int frames = 0; battle().State() == BattleState::kStart; ++frames) {
      ASSERT_LT(frames, 200'000) << player.Dump();
      if (whim.Chance(battle().AwaitsHero() ? 0.9f : 0.05f)) TapAnything();
      // Read after the tap, so that a turn is counted when the frame itself lights a card that was
      // not lit before.
      const FighterCard* before = Acting();
      player.Game().Frame(whim.Chance(0.95f) ? usualFrame : whim.Pick(kFrameTimes), false);
      core().screen.Sweep();
      turns += Acting() && Acting() != before;
    }
    // A hero who paid for a skill with the last drop of blood never gets to aim it.
    const bool bledOut = battle().State() == BattleState::kFail && CountActions() == turns - 1 &&
                         std::ranges::any_of(core().saveData.Skill, CostsBlood);
    if (!bledOut) {
      ASSERT_EQ(CountActions(), turns) << Log();
    }
    player.Tap("确定");
    while (player.TopPanel() != "core/Home") player.Tap("关闭");
  }
}

}  // namespace
}  // namespace vantrell
