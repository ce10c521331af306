#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes.h"
#include "platform/platform.h"
#include "ui/rows.h"

// What the title and the main scene both know about save slots.
namespace vantrell {

inline constexpr std::string_view kAutoSlot = "自动存档";
inline constexpr std::string_view kQuickSlot = "快速存档";

/// The slot files of a folder, in its own order. The extension matches in any case.
std::vector<std::string> GetFileName(const Path& dir, std::string_view ext);

/// Whether a slot of that name can have a file of its own in the data folder.
bool IsSlotName(std::string_view slot);

/// The file that is listed under that name, or else the one that saving would make.
/// Throws a `FileError` for a name that cannot be a slot's.
Path SlotFile(const Platform& platform, std::string_view slot);

/// The hero that a slot holds, as the player is told of him before it is replaced.
struct SlotHero {
  bool isReadable = false;  // else the rest is empty
  std::string name;
  int day = 0;
  std::string mark;  // `SaveData::SaveName`'s first; empty in a slot written before heroes had one
};

/// Nothing when the slot has no file.
std::optional<SlotHero> HeroIn(const Platform& platform, std::string_view slot);

/// Starts the main scene afresh, telling it to load that slot.
void RestartInSlot(Platform& platform, Scenes& scenes, const std::string& slot);

struct SlotCard : ui::Row {
  using Row::Row;
  ui::Label title{this, "title"};
  ui::Button choose{this, "choose"};
};

/// Fills `cards` with one card for each slot; its button reads `caption`.
void ListSlots(const Platform& platform, ui::Rows<SlotCard>& cards, const std::string& caption,
               const std::function<void(const std::string& slot)>& chosen);

}  // namespace vantrell
