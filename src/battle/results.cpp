/*
 * Turns the state of a decided battle into payouts and a closing panel. BattleResult picks the
 * branch; a victory goes through PayVictory, which hands over to PayArena or adds PayDungeon, and
 * the text that comes back is shown. The hero then takes over the HP and MP left in the fight.
 * Listeners learn of arena and dungeon wins through signals, and closed is emitted from the result
 * panel's button.
 */
#include "battle/results.h"

#include "battle/spoils.h"
#include "inventory/vouchers.h"

namespace vantrell {

BattleResults::BattleResults(Core& core, const Fight& fight, const BattleTerms& terms)
    : core(core),
      fight(fight),
      terms(terms),
      BattleEnd(core.screen, "battle/Result"),
      PanelEnd(core.screen, "battle/GameOver") {
  BattleEnd.close.OnTap([this] {
    BattleEnd.Hide();
    closed.Emit();
  });
  PanelEnd.back.OnTap([&core] { core.scenes.Load(SceneId::StartGame); });
}

void BattleResults::ListNeeds(Needs& needs) {
  needs.Add(Needs::kItem, kTreasureTicket);
  ListSpoils(needs);
}

void BattleResults::BattleResult(BattleState battlestate) {
  if (battlestate == BattleState::kSuccess) {
    ShowResult("<color=yellow>胜利</color>", PayVictory());
  } else if (battlestate == BattleState::kEscape) {
    ShowResult("<color=cyan>逃跑</color>", "保存实力也不失为一种对策");
  } else if (terms.candie) {
    ShowResult("<color=red>失败</color>", "大侠需要提高实力哦");
  } else {
    EndGame();
  }
  // Written after the payout and in each branch, so the fight's values are the last ones set.
  core.hero.SetHp(fight.m_units[kHeroFighter].Hp());
  core.hero.SetMp(fight.m_units[kHeroFighter].Mp());
}

std::string BattleResults::PayVictory() {
  // Sparring and the arena return early: neither yields drops, experience or money.
  if (terms.ispeilian) return "额，你好狠啊……";
  if (terms.isArena) return PayArena();

  // Fighter 0 is the hero, so the enemies begin at 1.
  const auto enemies = std::span(fight.m_units).subspan(1);
  const bool inDungeon = terms.isfuben != BattleTerms::kNone;
  const std::vector<std::string> drops = BattleReward(core, enemies);
  const auto [experience, money] = DrawEarnings(core.draws, enemies, inDungeon);

  std::string text = fmt::format("获得{}经验 {}金钱", experience, money);
  // Two drops of one name give two entries in the text and two grants.
  for (const std::string& drop : drops) {
    text += fmt::format(" {}*1", core.lookups.ciname(drop));
    core.grants.AddItem(drop, 1);
  }
  if (inDungeon) text += PayDungeon();
  core.grants.AddExp(experience);
  core.grants.AddMoney(money);
  return text;
}

std::string BattleResults::PayArena() {
  const int wins = core.saveData.Arena += 1;
  std::string text = fmt::format("无尽擂台当前胜场：{}", wins);
  // Tested after the increment: wins 5 and 10 pay, win 6 does not.
  if (wins % 5 == 0) {
    core.grants.AddItem(kTreasureTicket, 3);
    core.grants.AddFame(15);
    text += "，获赠3张寻宝券，15点声望";
  }
  arenaWon.Emit();
  return text;
}

std::string BattleResults::PayDungeon() {
  // Drawn separately, so points and coins can differ. Both are handed to the signal's listeners,
  // not granted here.
  const int points = DrawDungeonPay(core.draws, terms.isfuben);
  const int coins = DrawDungeonPay(core.draws, terms.isfuben);
  dungeonWon.Emit({terms.isfuben, points, coins});
  return fmt::format(" {}装备点数 {}武林币", points, coins);
}

void BattleResults::ShowResult(std::string title, std::string outcome) {
  BattleEnd.title.SetText(std::move(title));
  BattleEnd.outcome.SetText(std::move(outcome));
  BattleEnd.Show();
}

// This path does not emit closed; the panel offers loading a slot or going back to the title.
void BattleResults::EndGame() {
  ListSlots(core.platform, PanelEnd.slots, "读取",
            [this](const std::string& slot) { RestartInSlot(core.platform, core.scenes, slot); });
  PanelEnd.Show();
}

}  // namespace vantrell
