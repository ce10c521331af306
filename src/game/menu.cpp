/*
 * Adds one titled row of buttons per call, moving each entry's caption and action into its button.
 */
#include "game/menu.h"

namespace vantrell {

void Menu::AddGroup(std::string title, std::vector<Entry> entries) {
  MenuGroup& group = panel.groups.Add();
  group.title.SetText(std::move(title));
  for (Entry& entry : entries) group.entries.Add(std::move(entry.caption), std::move(entry.open));
}

}  // namespace vantrell
