#pragma once

#include "core/lookups.h"
#include "ui/controls.h"

namespace vantrell {

/// Shows a catalogue item, framed in its rarity.
inline void PresentItem(ui::Picture& picture, const GameData& gameData, std::string_view name) {
  picture.SetPicture(fmt::format("Item{}", name), RarityOf(gameData.Item, name));
}

}  // namespace vantrell
