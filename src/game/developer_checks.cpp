/*
 * Compares the names in the game's records with the picture files in a folder. Pictured turns file
 * names into record names, and ListUnpictured logs each record not among them and may grant the
 * others. MapNpc stands apart and looks up the contents of the world's regions among the people.
 */
#include "game/developer_checks.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "platform/log.h"
#include "platform/text.h"

namespace vantrell {
namespace {

/// A picture counts by its companion file, such as "Npc捕快.png.meta".
std::set<std::string> Pictured(const Path& folder, std::string_view prefix) {
  std::set<std::string> names;
  for (std::string file : ListFiles(folder)) {
    if (!file.ends_with(".meta") || !Contains(file, prefix)) continue;
    const std::string_view extension = Contains(file, "png") ? ".png" : ".jpg";
    if (!Contains(file, extension.substr(1))) continue;
    // With the prefix Npc, "Npc捕快.png.meta" becomes "捕快.png.meta", then "捕快.meta", then "捕快".
    for (const std::string_view piece : {prefix, extension, std::string_view(".meta")}) {
      file = ReplaceAll(std::move(file), piece, "");
    }
    names.insert(std::move(file));
  }
  return names;
}

template <class Records>
void ListUnpictured(Core& core, std::string_view prefix, Records&& candidates,
                    void (Grants::*grant)(std::string_view) = nullptr) {
  const Path folder = core.platform.settings.pictureFolder;
  // With an error code, is_directory does not throw; a path that cannot be examined counts as no
  // folder.
  if (std::error_code unreadable; !is_directory(folder, unreadable)) return;
  const std::set<std::string> pictured = Pictured(folder, prefix);
  for (const auto& record : candidates) {
    if (!pictured.contains(record.Name)) {
      LogInfo("{}", record.Name);
    } else if (grant) {
      (core.grants.*grant)(record.Name);
    }
  }
}

}  // namespace

void UnUseNpc(Core& core) { ListUnpictured(core, "Npc", core.gameData.Npc); }

void UnUseItem(Core& core) { ListUnpictured(core, "Item", core.gameData.Item); }

void UnUseBook(Core& core) {
  std::vector<Book> withGains;
  // Only the first gain is looked at; a manual whose first gain has no name is left out.
  std::ranges::copy_if(core.gameData.Book, std::back_inserter(withGains), [](const Book& book) {
    return !book.Add.empty() && !book.Add.front().Name.empty();
  });
  ListUnpictured(core, "Book", withGains, &Grants::AddBook);
}

void UnUseSkill(Core& core) {
  std::vector<Skill> withPower;
  std::ranges::copy_if(core.gameData.Skill, std::back_inserter(withPower),
                       [](const Skill& skill) { return !skill.Multi.empty(); });
  ListUnpictured(core, "Skill", withPower, &Grants::AddSkill);
}

void MapNpc(const Core& core) {
  const std::vector<Map>& world = core.saveData.Map;
  // The first record's contents name the regions; at(0) throws if there is no map.
  for (const std::string& region : world.at(0).Content) {
    for (const Map& node : world) {
      if (node.Name != region) continue;
      for (const std::string& name : node.Content) {
        if (!FindLast(core.gameData.Npc, name)) LogInfo("{} ", name);
      }
    }
  }
}

}  // namespace vantrell
