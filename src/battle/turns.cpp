/*
 * Runs the turn bar and the course of each turn. Advance moves the markers until one arrives, then
 * sets isPause and starts WaitTitle, which leads to PreAction. Most turns end there at once, but a
 * hero in control keeps the turn open until EndAction is called from outside. WaitEnd and
 * FinishAction then settle the states, return the marker and let the bar move again.
 */
#include "battle/turns.h"

#include "battle/states.h"

namespace vantrell {

// Speed 250 gives 1 turn a second; the cap of 5 is reached near speed 1583.
float TurnRate(double speed) {
  return std::clamp(static_cast<float>(speed) * 0.003f + 0.25f, 0.25f, 5.0f);
}

void Turns::Reset() {
  // Stops a routine that is still waiting, which would otherwise resume and act on the fresh
  // markers.
  routines.StopAll();
  turnx.assign(fight.m_units.size(), TurnMarker::kStart);
  unitnow = kNobody;
  isPause = false;
  AwaitHero(false);
}

void Turns::Advance(float seconds) {
  // The loop ends with the first arrival, so of two that would arrive in the same call the lower
  // index goes first.
  for (int who = 0; who < fight.Count() && !isPause; ++who) {
    display.PlaceMarker(who, turnx[who]);
    if (!fight.IsStanding(who)) continue;
    turnx[who] +=
        seconds * (TurnMarker::kEnd - TurnMarker::kStart) * TurnRate(fight.m_units[who].speed);
    // The bar runs downwards: kEnd lies below kStart, so the step above is negative.
    if (turnx[who] < TurnMarker::kEnd) {
      unitnow = who;
      isPause = true;
      routines.Start(WaitTitle());
    }
  }
}

Routine Turns::WaitTitle() {
  display.SetActing(unitnow, true);
  co_await Announce(unitnow, "开始行动");
  PreAction(unitnow);
}

void Turns::PreAction(int who) {
  if (Befalls(who, "dizzy", "晕眩")) return EndAction();
  if (Befalls(who, "confuse", "迷惑")) {
    moves.BattleActionNow({.who = who, .target = {core.draws.Range(0, fight.Count())}});
    return EndAction();
  }
  if (who == kHeroFighter) return AwaitHero(true);
  moves.EnemyAction(who);
  EndAction();
}

bool Turns::Befalls(int who, std::string_view state, std::string_view title) {
  const int layers = Layers(fight.m_units[who], state);
  // Each layer is one percent: 30 layers take hold with a chance of 0.3.
  if (layers < 1 || !core.draws.Chance(static_cast<float>(layers) / 100)) return false;
  display.UpdateMessage(fmt::format("{}触发了{}状态！", fight.cuname(who), title));
  return true;
}

void Turns::AwaitHero(bool waiting) {
  awaitsHero = waiting;
  display.PanelBattle.commands.SetLit(waiting);
}

Routine Turns::WaitEnd() {
  AwaitHero(false);
  // Cleared before the wait, so IsAnyoneActing is already false during the closing announcement,
  // while isPause still holds the bar.
  const int who = std::exchange(unitnow, kNobody);
  BattleUnit& unit = fight.m_units[who];
  unit.SetMp(unit.Mp() + 0.05f * unit.m_mp);
  co_await Announce(who, "结束行动");
  FinishAction(who);
}

void Turns::FinishAction(int who) {
  TickStates(fight.m_units[who]);
  turnx[who] = TurnMarker::kStart;
  isPause = false;
  display.SetActing(who, false);
}

Wait Turns::Announce(int who, std::string_view doing) {
  if (quickPlay.IsSimpleBattle()) return NextFrame();
  core.feedback.InfoShow(fight.cuname(who).append(doing));
  return Seconds(0.5f);
}

}  // namespace vantrell
