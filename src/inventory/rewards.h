#pragma once

#include <string>
#include <vector>

#include "core/core.h"

namespace vantrell {

/// What one card gives. Each kind reads only the members that it needs.
struct Reward {
  RewardCode kind;
  std::string name;    // of the item, piece, manual or person
  std::string rarity;  // of a piece
  int num = 0;         // a count or a signed amount
};

struct RewardCard : ui::ButtonRow {
  using ButtonRow::ButtonRow;
  ui::Picture icon{this, "icon"};
  ui::Label kind{this, "kind"};
};

/// Cards that are claimed by a tap each. Any panel may hold one; `RewardGrid.qml` draws it.
class RewardGrid : public ui::Rows<RewardCard> {
 public:
  RewardGrid(ui::Widget* parent, std::string_view name, Core& core)
      : Rows(parent, name), core(core) {}

  /// Adds a card. A reward that names nothing is logged and gets none.
  void CreateReward(Reward reward);

  /// After a card has been granted and has left the grid.
  Signal<> claimed;
  /// Takes the number of each piece that a card of this set asks for (`Grants::equipGiven`).
  std::function<void(int number)> pieceAsked;

 private:
  void GiveReward(const Reward& reward);

  Core& core;
};

struct RewardPanel : ui::Panel {
  explicit RewardPanel(Core& core)
      : Panel(core.screen, "inventory/Reward"), cards(this, "cards", core) {}
  RewardGrid cards;
  ui::CloseButton close{this};
};

/// The reward panel. Its cards are not saved, so it can be left only when all are claimed.
class Rewards {
 public:
  explicit Rewards(Core& core);

  /// Shows a new set of cards; whatever was left of the last is lost. `pieceAsked` takes the
  /// number of each piece that a card of them asks for.
  void Show(const std::vector<Reward>& rewards, std::function<void(int number)> pieceAsked = {});
  /// Shows the rewards of the mission at that index of the save.
  void MissionReward(int index);
  bool IsShown() const { return PanelReward.IsShown(); }

 private:
  void OfferWayOut() { PanelReward.close.SetShown(PanelReward.cards.Count() == 0); }

  Core& core;
  RewardPanel PanelReward;
};

/// What a mission's reward entries stand for, without those of an unknown code.
std::vector<Reward> RewardsOf(const Mission& mission);

/// The colour that the reward's name is shown in. Empty when it has no name, or when no record
/// has that name.
std::string RewardRarity(const Core& core, const Reward& reward);

}  // namespace vantrell
