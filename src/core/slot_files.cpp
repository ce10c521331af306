/*
 * Maps slot names to files in the data folder and back, and reads from a file the hero it holds.
 * `SlotNameOf` names what the folder lists, and `SlotFile` retraces such a name to its file, so
 * whatever starts from a card's name ends at a listed file.
 */
#include "core/slot_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/envelope.h"
#include "core/stored_form.h"
#include "platform/log.h"
#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr std::string_view kPrefix = "MySave";
constexpr std::string_view kEnding = ".json";

std::string FileNameOf(std::string_view slot) {
  return fmt::format("{}{}{}", kPrefix, slot, kEnding);
}

std::string SlotNameOf(std::string_view file) {
  if (file.starts_with(kPrefix)) file.remove_prefix(kPrefix.size());
  if (file.ends_with(kEnding)) file.remove_suffix(kEnding.size());
  return std::string(file);
}

}  // namespace

std::vector<std::string> GetFileName(const Path& dir, std::string_view ext) {
  // Takes an unsigned char because `std::toupper` is undefined for the negative values that bytes
  // of non-ASCII names can have.
  const auto upper = [](unsigned char c) { return std::toupper(c); };
  std::vector<std::string> names = ListFiles(dir);
  std::erase_if(names, [&](const std::string& name) {
    return !Contains(name, kPrefix) ||
           !std::ranges::equal(Path(name).extension().string(), ext, {}, upper, upper);
  });
  return names;
}

bool IsSlotName(std::string_view slot) { return IsPlainFileName(FileNameOf(slot)); }

// Check `IsSlotName` first: `SlotFile` is called outside the `try`, so its error reaches the
// caller. No file gives nothing; a file that cannot be read gives a `SlotHero` with `isReadable`
// false.
std::optional<SlotHero> HeroIn(const Platform& platform, std::string_view slot) {
  std::error_code ignored;
  const Path file = SlotFile(platform, slot);
  if (!is_regular_file(file, ignored)) return std::nullopt;
  try {
    const SaveData kept = FromJson<SaveData>(ReadEnvelope(file, platform.settings.damn));
    return SlotHero{true, kept.Character.Name(), kept.Day(),
                    kept.SaveName.empty() ? "" : kept.SaveName.front()};
  } catch (const FileError& error) {
    // Loading it would tell the player what is wrong; here it only has to be named.
    LogInfo("The slot {} cannot be read: {}", slot, error.what());
    return SlotHero{};
  }
}

Path SlotFile(const Platform& platform, std::string_view slot) {
  if (!IsSlotName(slot)) throw FileError("no slot can have this name");
  std::string file = FileNameOf(slot);
  const std::vector<std::string> listed = GetFileName(platform.dataFolder, kEnding);
  // For the slot A.JSON the made name MySaveA.JSON.json is not listed, so the search goes by slot
  // name and finds MySaveA.JSON.
  if (std::ranges::find(listed, file) == listed.end()) {
    // A file that was renamed by hand is listed too, and its card must lead to it.
    const auto renamed = std::ranges::find(listed, slot, SlotNameOf);
    if (renamed != listed.end()) file = *renamed;
  }
  return platform.dataFolder / file;
}

void RestartInSlot(Platform& platform, Scenes& scenes, const std::string& slot) {
  platform.preferences.SetString("loadname", slot);
  platform.preferences.SetInt("isload", 1);
  scenes.Load(SceneId::MainGame);
}

void ListSlots(const Platform& platform, ui::Rows<SlotCard>& cards, const std::string& caption,
               const std::function<void(const std::string& slot)>& chosen) {
  cards.Clear();
  for (const std::string& file : GetFileName(platform.dataFolder, kEnding)) {
    const std::string slot = SlotNameOf(file);
    SlotCard& card = cards.Add();
    card.title.SetText("存档：" + ui::Literal(slot));
    card.choose.SetText(caption);
    // Both are captured by value, as the tap comes after this function has returned.
    card.choose.OnTap([chosen, slot] { chosen(slot); });
  }
}

}  // namespace vantrell
