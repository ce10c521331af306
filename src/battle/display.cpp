/*
 * Draws a battle from the fighters' own figures. AddFighters builds a marker and a card for each
 * fighter in index order, and the other methods find them by that same index. Refresh copies HP,
 * MP and states onto the cards, Tick lets the passing texts run out, and the rules' remarks arrive
 * through the Commentary overrides. AddFighters must run once the fight has its units and before
 * anything is put on a card or marker; Clear comes before another line-up is added.
 */
#include "battle/display.h"

#include "inventory/skill_text.h"

namespace vantrell {
namespace {

constexpr float kFlashSeconds = 1.4f;

// An entry with zero layers or fewer counts as not held, so it gets no icon and no line.
std::vector<BattleBuff> HeldStates(const BattleUnit& unit) {
  std::vector<BattleBuff> held;
  std::ranges::copy_if(unit.m_buff, std::back_inserter(held),
                       [](const BattleBuff& state) { return state.Layer >= 1; });
  return held;
}

void ShowIcons(ui::Rows<StateIcon>& icons, const BattleUnit& unit) {
  const auto held = HeldStates(unit);
  // Existing icons are reused unless there are too many. With 3 icons and 2 states, all 3 go and 2
  // are built anew; with 2 icons and 3 states, one is added.
  if (icons.Count() > std::ssize(held)) icons.Clear();
  while (icons.Count() < std::ssize(held)) icons.Add();
  for (int i = 0; i < icons.Count(); ++i) icons[i].SetPicture("Buff" + held[i].Name);
}

}  // namespace

Flash::Flash(Widget* parent, std::string_view name) : Label(parent, name) { Hide(); }

// A text played before the last one has faded replaces it and gets the full time again.
void Flash::Play(std::string text) {
  left = kFlashSeconds;
  SetText(std::move(text));
  Show();
  Replay();
}

void Flash::Tick(float seconds) {
  left = std::max(left - seconds, 0.0f);
  SetShown(left > 0);
}

void BattleDisplay::AddFighters() {
  for (int who = 0; who < fight.Count(); ++who) {
    TurnMarker& marker = PanelBattle.BattleTurn.Add();
    // The range runs from the end of the bar up to its start, so a marker moves from 460 down to
    // -460.
    marker.SetRange(TurnMarker::kEnd, TurnMarker::kStart);
    marker.SetValue(TurnMarker::kStart);
    Portray(who, marker.portrait);

    FighterCard& card =
        (who == kHeroFighter ? PanelBattle.BattlePlayer : PanelBattle.BattleEnemy).Add();
    Portray(who, card.portrait);
    card.title.SetText(fight.cuname(who));
    card.level.SetText(fmt::format("{}级", fight.m_units[who].m_level));
    card.states.Hide();
    card.OnTap([this, who] { ShowStates(who); });
    // The cards are split over two lists, where fighter 2 is row 1 of the enemies; this vector
    // finds a card by the fighter's index.
    whatunit.push_back(&card);
  }
}

void BattleDisplay::Clear() {
  // The pointers go first, so that none is left to a card that is being cleared.
  whatunit.clear();
  PanelBattle.BattleTurn.Clear();
  PanelBattle.BattlePlayer.Clear();
  PanelBattle.BattleEnemy.Clear();
  PanelBattle.BattleMessage.Clear();
}

void BattleDisplay::Refresh() {
  for (int who = 0; who < fight.Count(); ++who) {
    const BattleUnit& unit = fight.m_units[who];
    ShowAmount(whatunit[who]->hp, unit.Hp(), unit.m_hp);
    ShowAmount(whatunit[who]->mp, unit.Mp(), unit.m_mp);
    ShowIcons(whatunit[who]->icons, unit);
  }
}

void BattleDisplay::Tick(float seconds) {
  for (FighterCard* card : whatunit) {
    card->caption.Tick(seconds);
    card->notice.Tick(seconds);
    // Counting down keeps the indexes still to be visited valid when a row is removed.
    for (int i = card->numbers.Count() - 1; i >= 0; --i) {
      Flash& number = card->numbers[i];
      number.Tick(seconds);
      if (!number.IsShown()) card->numbers.Remove(number);
    }
  }
}

void BattleDisplay::UpdateMessage(std::string line) {
  PanelBattle.BattleMessage.Write(std::move(line));
}

void BattleDisplay::UpdateAction(int who, std::string caption) {
  whatunit[who]->caption.Play(std::move(caption));
}

void BattleDisplay::ShowNotice(int who, std::string notice) {
  whatunit[who]->notice.Play(std::move(notice));
}

void BattleDisplay::ShowDemage(int who, float demage) {
  whatunit[who]->numbers.Add().Play("<color=red>-" + TwoDecimals(demage) + "</color>");
  // A hit of 0 still gets its number, but the card does not react to it.
  if (demage > 0) whatunit[who]->Replay();
}

void BattleDisplay::PlaceMarker(int who, float position) {
  PanelBattle.BattleTurn[who].SetValue(position);
  // A fallen fighter's marker is hidden rather than removed, so the markers after it keep their
  // indexes.
  PanelBattle.BattleTurn[who].SetShown(fight.IsStanding(who));
}

void BattleDisplay::SetActing(int who, bool acting) {
  whatunit[who]->SetLit(acting);
  PanelBattle.BattleTurn[who].SetLit(acting);
}

void BattleDisplay::Portray(int who, ui::Picture& portrait) const {
  const BattleUnit& unit = fight.m_units[who];
  portrait.SetPicture(who == kHeroFighter ? core.hero.Profile : NpcIcon(unit.m_name),
                      unit.m_rarity);
}

// Each tap flips the list between shown and hidden and rebuilds it, so a list left open does not
// follow later changes.
void BattleDisplay::ShowStates(int who) {
  ui::Rows<StateEntry>& states = whatunit[who]->states;
  states.SetShown(!states.IsShown());
  states.Clear();
  for (const BattleBuff& state : HeldStates(fight.m_units[who])) {
    StateEntry& entry = states.Add();
    entry.icon.SetPicture("Buff" + state.Name);
    entry.title.SetText(std::string(StateName(state.Name)));
    entry.layers.SetText(std::to_string(state.Layer));
  }
}

std::string AmountText(double amount, double maximum) {
  return TwoDecimals(static_cast<float>(amount)) + "/" + General(static_cast<float>(maximum));
}

void ShowAmount(ui::Gauge& bar, double amount, double maximum) {
  // Refresh comes here for each bar, so one with unchanged figures is left alone. The text test
  // lets a new bar through even when its value and range already match; it would otherwise stay
  // without a text.
  if (!bar.Text().empty() && bar.Value() == amount && bar.Maximum() == maximum) return;
  bar.SetRange(0, maximum);
  bar.SetValue(amount);
  bar.SetText(AmountText(amount, maximum));
}

}  // namespace vantrell
