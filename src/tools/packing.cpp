/*
 * Merges a folder's JSON sections into one catalogue, and separately wraps the plain catalogue
 * file in an envelope under the given key.
 */
#include "tools/packing.h"

#include "core/envelope.h"
#include "core/stored_form.h"

namespace vantrell {
namespace {

GameData ReadSection(const Path& file) {
  const std::string text = ReadFile(file);
  try {
    return FromJson<GameData>(text, UnknownKeys::kRefuse);
  } catch (const FileError& error) {
    // Rethrown with the path in front, because the parse error comes from the text alone and one
    // join reads many files.
    throw FileError(fmt::format("{}, {}", file.string(), error.what()));
  }
}

}  // namespace

GameData JoinCatalogue(const Path& folder) {
  GameData whole;
  for (const Path& file : FindFiles(folder, ".json")) {
    const GameData section = ReadSection(file);
    // Takes a pointer to a list member, so one lambda serves lists of different record types.
    const auto append = [&](auto list) {
      (whole.*list).insert((whole.*list).end(), (section.*list).begin(), (section.*list).end());
    };
    append(&GameData::Map);
    append(&GameData::Npc);
    append(&GameData::Mission);
    append(&GameData::Goods);
    append(&GameData::Book);
    append(&GameData::Skill);
    append(&GameData::Equip);
    append(&GameData::Item);
    // A section without a named hero leaves the template alone; if several sections name one, the
    // last file read wins.
    if (!section.Character.Name().empty()) whole.Character = section.Character;
  }
  return whole;
}

void HaHa(const Path& folder, std::string_view key) {
  WriteEnvelope(folder / kCatalogueFile, ReadFile(folder / kPlainCatalogueFile), key);
}

}  // namespace vantrell
