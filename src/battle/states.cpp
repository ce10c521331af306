/*
 * Handles a fighter's states, which are kept as layers in m_buff. FreshStates lays out the full
 * list at 0, Layers reads one state, and TickStates applies the effects and wears the layers down.
 */
#include "battle/states.h"

namespace vantrell {
namespace {

/// For each layer, the percent of the holder's HP, MP and starting speed that it gains.
struct Tick {
  std::string_view Name;
  int hp = 0;
  int mp = 0;
  int speed = 0;
};

constexpr Tick kTicks[] = {
    {.Name = "cure", .hp = 1},   {.Name = "work", .mp = 1},    {.Name = "speedy", .speed = 1},
    {.Name = "bleed", .hp = -1}, {.Name = "poison", .mp = -1}, {.Name = "slow", .speed = -1},
};

}  // namespace

std::vector<BattleBuff> FreshStates() {
  std::vector<BattleBuff> states;
  for (const auto& keys : {goodbuff, badbuff}) {
    for (const std::string_view key : keys) states.push_back({std::string(key), 0});
  }
  return states;
}

// A state missing from m_buff counts as 0 layers.
int Layers(const BattleUnit& unit, std::string_view state) {
  const BattleBuff* held = FindLast(unit.m_buff, state);
  return held ? int{held->Layer} : 0;
}

void TickStates(BattleUnit& unit) {
  for (BattleBuff& state : unit.m_buff) {
    if (state.Layer < 1) continue;
    if (const Tick* tick = FindLast(kTicks, state.Name)) {
      // Five layers of bleed on an m_hp of 2000 take about 100 HP, and four layers remain. Shares
      // are of the set-up values, so they do not compound.
      const double share = double{0.01f} * state.Layer;
      unit.SetHp(unit.Hp() + tick->hp * share * unit.m_hp);
      unit.SetMp(unit.Mp() + tick->mp * share * unit.m_mp);
      unit.speed += tick->speed * share * unit.m_speed;
    }
    // States without a Tick, such as dizzy, wear off here too.
    state.Layer -= 1;
  }
}

}  // namespace vantrell
