/*
 * Answers questions about the fighters by index and changes the layers of their states.
 */
#include "battle/fight.h"

#include "ui/rich_text.h"

namespace vantrell {

std::vector<int> Fight::StandingEnemies() const {
  std::vector<int> standing;
  for (int who = kHeroFighter + 1; who < Count(); ++who) {
    if (IsStanding(who)) standing.push_back(who);
  }
  return standing;
}

std::string Fight::cuname(int who) const {
  return ui::Coloured(m_units[who].m_name, m_units[who].m_rarity);
}

void Fight::AddState(Draws& draws, int who, std::string_view name, float rate, int layer) {
  if (!draws.Chance(rate) || m_units[who].m_name == kPracticeDummy) return;
  // A negative `layer` takes layers away, and a state that the unit has no entry for is ignored.
  if (BattleBuff* state = FindLast(m_units[who].m_buff, name)) state->Layer += layer;
}

}  // namespace vantrell
