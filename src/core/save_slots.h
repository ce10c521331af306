#pragma once

#include <string>
#include <string_view>

#include "core/core.h"
#include "core/slot_files.h"

namespace vantrell {

struct SavePanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<SlotCard> slots{this, "slots"};
  ui::Input SaveInput{this, "slotName"};
  ui::Button save{this, "save", "保存"};
  ui::Button quick{this, "quick", "快速存档"};
  ui::CloseButton close{this};
};

struct SlotPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Button load{this, "load", "读取"};
  ui::Button upload{this, "upload", "上传"};
  ui::Button remove{this, "remove", "删除"};
  ui::CloseButton close{this, "取消"};
};

/// Asks before a slot's hero is replaced by another, or deleted with a trade under way.
struct SlotQuestionPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Label told{this, "told"};
  ui::Button confirm{this, "confirm"};
  ui::CloseButton close{this, "取消"};
};

/// What `SaveSlots::HeroMark` gives for that hero in that slot.
std::string HeroMarkOf(std::string_view slot, std::string_view mark);

/// Saves the running game, lists the slots, and loads or deletes the chosen one.
class SaveSlots {
 public:
  explicit SaveSlots(Core& core);

  void SaveShow();
  void SaveQuick();
  /// Says whether the slot was written.
  bool SaveGame(std::string_view slot);

  /// The slot that was chosen last; empty when none was.
  const std::string& Chosen() const { return loadname; }

  /// The slot that the hero plays in: the one loaded or saved last by the player, else the
  /// automatic one. The day's own save into the automatic slot is a copy, and changes nothing.
  const std::string& Playing() const { return playing; }
  void Loaded(std::string slot) { playing = readFrom = std::move(slot); }
  /// Writes the slot played in, quietly unless it fails, as the game does by itself when an online
  /// outcome has changed the hero: what the backend did must not wait for the player to save.
  /// Says whether it was written.
  bool SaveInPlace();
  /// Tells this hero in this slot from any other, for what the device keeps beside the slots.
  /// Empty until `MarkHero` has drawn the hero's mark.
  std::string HeroMark() const;
  /// Draws the hero's mark, unless it has one, and writes the slot with it. Gives `HeroMark`.
  std::string MarkHero();

  Signal<> uploadWanted;  // of the chosen slot
  /// Whether a trade that the device keeps is still to be finished by that hero (`HeroMark`).
  std::function<bool(const std::string& hero)> isTradeKeptFor = [](const std::string&) {
    return false;
  };

 private:
  /// Saves as the player asked; first asks when the slot holds another hero.
  void SaveAsked(const std::string& slot);
  /// Whether the slot's hero is the one who plays. A slot written before heroes had marks is his
  /// when he was read from it.
  bool IsPlayedHero(const SlotHero& kept, std::string_view slot) const;
  bool HasTradeKept(const SlotHero& kept, std::string_view slot) const;
  void Ask(std::string title, std::string told, std::string confirm, std::function<void()> then);
  void SaveNormal();
  void LoadShow(const std::string& slot);
  void LoadConfim();
  void LoadDelete();
  void Delete(const std::string& slot);
  /// Gives the hero a mark unless he has one. The slot that he is written to next keeps it.
  void DrawMark();
  /// Says whether the slot was written; a failure is told.
  bool Write(std::string_view slot);

  Core& core;
  SavePanel PanelSave;
  SlotPanel dialog;
  SlotQuestionPanel question;
  std::function<void()> asked;  // what the question's confirmation does
  std::string loadname;
  std::string playing{kAutoSlot};
  std::string readFrom;  // the slot that the hero was loaded from; empty for a new one
};

}  // namespace vantrell
