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
  void Loaded(std::string slot) { playing = std::move(slot); }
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

 private:
  void SaveNormal();
  void LoadShow(const std::string& slot);
  void LoadConfim();
  void LoadDelete();
  /// Says whether the slot was written; a failure is told.
  bool Write(std::string_view slot);

  Core& core;
  SavePanel PanelSave;
  SlotPanel dialog;
  std::string loadname;
  std::string playing{kAutoSlot};
};

}  // namespace vantrell
