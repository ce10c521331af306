/*
 * Reads the art folder once into two maps, then answers every lookup from memory. The constructor
 * fills `listed` from the index and then from the folder's files, and `fallbacks` with a
 * silhouette for a whole kind. `Find` tries the exact name, then the prefix of a kind, and ends at
 * the unknown silhouette, so a resource without art still gets a drawing.
 */
#include "ui/picture_book.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include "platform/text.h"

namespace vantrell::ui {

PictureBook::PictureBook(Path artFolder) : folder(std::move(artFolder)) {
  const Path index = folder / "pictures.toml";
  toml::table kinds;
  try {
    kinds = toml::parse(ReadFile(index));
  } catch (const toml::parse_error& error) {
    throw FileError(
        fmt::format("{}:{}: {}", index.string(), error.source().begin.line, error.description()));
  }

  for (const auto& [prefix, families] : kinds) {
    if (!families.is_table()) continue;
    for (const auto& [family, node] : *families.as_table()) {
      const std::string names = node.value_or("");
      const Path silhouette = Silhouette(family == "otherwise" ? names : family.str());
      // Not a family: its text names the silhouette for the rest of the kind.
      if (family == "otherwise") {
        fallbacks.emplace(prefix.str(), silhouette);
        continue;
      }
      for (const std::string_view entry : Words(names)) {
        const auto nameAndSeal = Split(entry, ':');
        // Under the prefix `Npc`, the entry `捕快:捕` is listed as `Npc捕快` with the seal `捕`.
        listed[fmt::format("{}{}", prefix.str(), nameAndSeal.front())] = {
            silhouette, std::string(Prefix(nameAndSeal.back(), 1)), true};
      }
    }
  }

  for (const std::string& name : ListFiles(folder)) {
    // Runs after the index was read, so that a file replaces the entry of the same name.
    if (const Path file = folder / name; file != index) listed[file.stem()] = {file, "", true};
  }
}

Drawing PictureBook::Find(const std::string& resource) const {
  if (const auto found = listed.find(resource); found != listed.end()) return found->second;
  for (const auto& [prefix, silhouette] : fallbacks) {
    if (resource.starts_with(prefix)) {
      const std::string_view name = std::string_view(resource).substr(prefix.size());
      return {silhouette, std::string(Prefix(name, 1)), false};
    }
  }
  return {Silhouette("unknown"), "", false};
}

Path PictureBook::Silhouette(std::string_view family) const {
  return folder / "silhouettes" / fmt::format("{}.svg", family);
}

}  // namespace vantrell::ui
