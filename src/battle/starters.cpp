/*
 * Opens battles for the world and the story by building BattleTerms and passing them to
 * Battle::Start. FlowBattle goes through BattlePlot, which gets its terms from Plots; BattleAction
 * and PeiLian write their own, with a drawn group size for foes.
 */
#include "battle/starters.h"

#include "platform/log.h"

namespace vantrell {
namespace {

constexpr int kSparringFee = 500;

/// The bounds of the draw that limits a group's size.
struct Group {
  std::string_view Name;
  int low;
  int high;
};

constexpr Group kUsualGroup = {"", 3, 6};
constexpr Group kGroups[] = {{"野猪王", 1, 4},   {"黑虎王", 1, 4},   {"强盗王", 1, 4},
                             {"飞龙寨主", 1, 4}, {"幼年野猪", 4, 6}, {"木头人", 4, 6}};

}  // namespace

void BattleStarters::ListNeeds(Needs& needs) {
  for (const Group& group : kGroups) needs.Add(Needs::kPerson, group.Name);
}

void BattleStarters::BattleAction(const Npc& npc) {
  if (npc.Kind == "物体") return core.feedback.InfoShow("不能与物体战斗！");

  const bool isFoe = npc.Kind == "敌人";
  // Charged before the battle starts, whatever Start returns.
  if (!isFoe) core.grants.AddFeeling(npc.Name, -5);
  battle.Start(
      {.enemys = std::vector(isFoe ? DrawGroupSize(npc.Name) : 1, npc.Name), .candie = true});
}

void BattleStarters::BattlePlot(int number) {
  std::optional<BattleTerms> terms = Plots::Terms(number, core.draws);
  if (!terms) return LogError("There is no story battle {}", number);
  battle.Start(std::move(*terms));
}

void BattleStarters::PeiLian() {
  if (core.hero.Money() < kSparringFee) return core.feedback.InfoShow("金钱不足，无法陪练！");
  // Paid only once Start has accepted, so a refused bout costs nothing.
  if (battle.Start({.ispeilian = true})) core.grants.AddMoney(-kSparringFee);
}

void BattleStarters::FlowBattle() {
  BattlePlot(ParseInt(core.story.Active().number).value_or(BattleTerms::kNone));
}

int BattleStarters::DrawGroupSize(std::string_view name) {
  const Group* listed = FindLast(kGroups, name);
  const Group& group = listed ? *listed : kUsualGroup;
  // Both limits are redrawn before each addition, and the group stops growing at the first draw
  // not above its size. A size of 3 thus needs draws above 0, 1 and 2 in turn. The first draw is
  // at least 1, so a group is never empty.
  int size = 0;
  while (size < core.draws.Range(1, core.draws.Range(group.low, group.high))) ++size;
  return size;
}

}  // namespace vantrell
