/*
 * Builds and runs the arena, whose opponents are made up from the number of wins in the save. The
 * start button leads to StartArena, which draws the opponents and hands them to Battle as terms;
 * when the results report an arena win, OpenArena shows the panel again with the new standing. An
 * opponent borrows only its name and rarity from a real person, and its figures come from the wins
 * and the draws.
 */
#include "battle/arena.h"

#include "battle/fighters.h"
#include "inventory/levels.h"
#include "platform/log.h"
#include "platform/text.h"

namespace vantrell {
namespace {

constexpr int kOpponents = 4;
/// From this much MP on, an opponent has mastered its skill, and no skill is too cheap for it.
constexpr double kMasterMp = 6000;

constexpr std::string_view kArenaSkills =
    "绵掌 铁砂掌 韦陀掌 五罗轻烟掌 混元掌 八卦游龙掌 劈空掌 白虹掌力 大嵩阳神掌 大慈大悲千叶手 "
    "野球拳 太祖长拳 空明拳 江湖棒法 扫地棍法 太祖棒法 松风剑法 华山剑法 冲灵剑法 两仪剑法 "
    "八仙剑法 绕指柔剑 夺命连环三仙剑 太岳三青峰 金蛇剑法 五岳剑法 太极剑 夏侯箭术 摩诃指 拈花指";

/// A value that grows with the square of the round.
float DrawValue(Draws& draws, int wins, float weight) {
  // With no wins and a weight of 50 the result lies between 0.95 * (47.5 + 50), about 93, and 1.05
  // * (52.5 + 100), about 160. Each draw has its own statement, which fixes the order in which
  // they are taken.
  const float round = static_cast<float>(wins) + 1;
  const float outerSpread = draws.Between(0.95f, 1.05f);
  const float innerSpread = draws.Between(0.95f, 1.05f);
  const float extra = draws.Between(0, 50);
  return outerSpread * (innerSpread * (weight * round * round) + extra + 50);
}

float DrawMight(Draws& draws, int wins) {
  const float value = DrawValue(draws, wins, 50);
  return value / draws.Between(4, 5);
}

/// One skill that suits that much MP, or none when there is no choice.
std::vector<BattleSkill> DrawSkill(const GameData& gameData, double mp, Draws& draws) {
  std::vector<const Skill*> suited;
  for (const std::string_view name : Words(kArenaSkills)) {
    const Skill* skill = FindLast(gameData.Skill, name);
    // The cost halfway up the skill's table must fit in half the MP. Below kMasterMp the skill
    // must not be too cheap either: with 5000 MP, the halfway cost is at most 2500 and the cost at
    // level 2 at least 500.
    if (skill && mp * 0.5 >= AtLevel(skill->Mp, static_cast<int>(skill->Mp.size() / 2)) &&
        (mp >= kMasterMp || mp / 10 <= AtLevel(skill->Mp, 2))) {
      suited.push_back(skill);
    }
  }
  // A single suitable skill counts as no choice, so that opponent has no skill.
  if (suited.size() <= 1) return {};
  const Skill& skill = *draws.Pick(suited);
  // By the MP formula, mastery is out of reach up to 9 wins, open at 10 and certain from 11.
  return {{skill.Name, mp < kMasterMp ? skill.TopLevel() / 2 : skill.TopLevel()}};
}

}  // namespace

BattleUnit ArenaOpponent(const GameData& gameData, const std::vector<const Npc*>& people, int wins,
                         Draws& draws) {
  Npc opponent;
  opponent.Hp = DrawValue(draws, wins, 25);
  opponent.Mp = DrawValue(draws, wins, 50);
  opponent.Attack = DrawMight(draws, wins);
  opponent.Defend = DrawMight(draws, wins);
  opponent.Speed = std::clamp(Sum(wins, 10 + draws.Range(0, 10)), 5, 1000);
  const Npc& person = *draws.Pick(people);
  opponent.Name = person.Name;
  opponent.Rarity = person.Rarity;
  opponent.Skill = DrawSkill(gameData, opponent.Mp, draws);
  // Rises by one every five wins: 1 at no wins, 2 at 4 wins, and the cap of 100 at 494.
  opponent.Level = std::clamp(Sum(wins, 1) / 5 + 1, 0, 100);
  // Reaches its cap at 500 wins, and the critical factor below reaches its own at 400.
  opponent.Crit = std::clamp(0.001f * static_cast<float>(wins), 0.0f, 0.5f);
  opponent.Critdemage = std::clamp(1 + 0.0025f * static_cast<float>(wins), 0.0f, 2.0f);
  opponent.Dodge = 0.0001;
  for (int Npc::*aptitude :
       {&Npc::Yi, &Npc::Du, &Npc::Quan, &Npc::Dao, &Npc::Gun, &Npc::An, &Npc::Nei}) {
    opponent.*aptitude = std::clamp(wins, 0, 200);
  }
  return EnemyFighter(opponent);
}

Arena::Arena(Core& core, Battle& battle)
    : core(core), battle(battle), PanelArena(core.screen, "battle/Arena") {
  PanelArena.start.OnTap([this] { StartArena(); });
  battle.results.arenaWon.Connect([this] { OpenArena(); });
}

void Arena::ListNeeds(Needs& needs) { needs.AddAll(Needs::kSkill, Words(kArenaSkills)); }

void Arena::OpenArena() {
  const int wins = core.saveData.Arena;
  PanelArena.Arenatext.SetText(
      fmt::format("当前胜场：{}\n每日可获得奖励：\n{}金钱", wins, Product(wins, kSalaryPerWin)));
  PanelArena.Show();
}

void Arena::StartArena() {
  std::vector<const Npc*> people;
  for (const Npc& npc : core.gameData.Npc) {
    if (npc.Kind != "物体") people.push_back(&npc);
  }
  // ArenaOpponent picks from this list, so it must not be empty.
  if (people.empty()) return LogError("The catalogue has nobody to stand in the arena");

  BattleTerms terms{.isArena = true};
  for (int i = 0; i < kOpponents; ++i) {
    // Each opponent is drawn independently, so the same person may appear more than once.
    terms.arenas.push_back(ArenaOpponent(core.gameData, people, core.saveData.Arena, core.draws));
  }
  battle.Start(std::move(terms));
}

}  // namespace vantrell
