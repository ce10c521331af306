#pragma once

#include "core/save_slots.h"
#include "online/account.h"

namespace vantrell {

/// The one number that the leaderboard knows a hero's strength by.
int Power(const Character& hero);
/// Sets the five counters of a user row from the running game.
void TakeCounters(GameUser& user, const SaveData& save);
/// Empty for a counter without a value.
std::string CounterText(CloudNumber counter);

struct ProfilePanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<ui::LabelRow> identity{this, "identity"};
  ui::Rows<ui::LabelRow> counters{this, "counters"};
  ui::Input userinput{this, "name"};
  ui::Button upload{this, "upload", "上传数据"};
  ui::Button cloudSave{this, "cloudSave", "上传存档"};
  ui::CloseButton close{this};
};

/// Shows the signed-in user's row, and uploads a name, the counters or a save into it.
class Profile {
 public:
  Profile(Core& core, Calls& calls, Account& account, const SaveSlots& saves);

  void CloudMyUser();
  /// Uploads the slot that was chosen last. Nothing ever downloads it.
  void CloudSave();

 private:
  void CloudUpdate();

  Core& core;
  Calls& calls;
  Account& account;
  const SaveSlots& saves;
  ProfilePanel PanelUser;
};

}  // namespace vantrell
