/*
 * Carries the player's saving, loading and deleting from the panels to the slot files. A save that
 * the player asks for first looks at the hero the slot holds, and either runs at once or waits in
 * `asked` for the question's confirmation. A slot so written becomes `playing`, while `readFrom`
 * moves only in `Loaded` and stands in for the mark of slots that have none. `loadname` is the
 * card tapped last, on which the dialog's buttons act.
 */
#include "core/save_slots.h"

#include <random>

#include "core/envelope.h"
#include "core/stored_form.h"
#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {

std::string HeroMarkOf(std::string_view slot, std::string_view mark) {
  return fmt::format("{}\n{}", slot, mark);
}

SaveSlots::SaveSlots(Core& core)
    : core(core),
      PanelSave(core.screen, "core/Save"),
      dialog(core.screen, "core/Slot"),
      question(core.screen, "core/SlotQuestion") {
  PanelSave.save.OnTap([this] { SaveNormal(); });
  PanelSave.quick.OnTap([this] { SaveQuick(); });
  dialog.load.OnTap([this] { LoadConfim(); });
  dialog.upload.OnTap([this] { uploadWanted.Emit(); });
  dialog.remove.OnTap([this] { LoadDelete(); });
  // `asked` is emptied before its action runs, so one confirmation runs it once and the action may
  // itself call `Ask`.
  question.confirm.OnTap([this] {
    question.Hide();
    std::exchange(asked, {})();
  });
}

void SaveSlots::SaveShow() {
  ListSlots(core.platform, PanelSave.slots, "选择",
            [this](const std::string& slot) { LoadShow(slot); });
  PanelSave.Show();
}

bool SaveSlots::SaveGame(std::string_view slot) {
  if (!IsSlotName(slot)) {
    core.feedback.InfoShow("存档名过长或含有不能使用的字符！");
    return false;
  }

  // Looked up before the write, for afterwards the file is there in either case.
  std::error_code ignored;
  const bool existed = exists(SlotFile(core.platform, slot), ignored);
  DrawMark();
  if (!Write(slot)) return false;
  if (!existed) {
    core.feedback.InfoShow("已存档！");
  } else if (slot != kAutoSlot) {
    core.feedback.InfoShow("已覆盖存档！");
  }
  if (PanelSave.IsShown()) SaveShow();
  return true;
}

// Without the name check, `Write` would catch the error that `SlotFile` throws and tell the player
// that storage failed.
bool SaveSlots::SaveInPlace() { return IsSlotName(playing) && Write(playing); }

std::string SaveSlots::HeroMark() const {
  const std::vector<std::string>& marks = core.saveData.SaveName;
  return marks.empty() ? "" : HeroMarkOf(playing, marks.front());
}

std::string SaveSlots::MarkHero() {
  if (core.saveData.SaveName.empty()) {
    DrawMark();
    SaveInPlace();  // before anything is kept under it
  }
  return HeroMark();
}

void SaveSlots::DrawMark() {
  // The save keeps this list and reads nothing from it, so it can carry the hero's own mark.
  std::vector<std::string>& marks = core.saveData.SaveName;
  if (!marks.empty()) return;
  std::random_device device;
  // Both halves are padded to eight digits: 0x2a becomes 0000002a, so the mark keeps its length.
  marks.push_back(fmt::format("{:08x}{:08x}", device(), device()));
}

bool SaveSlots::Write(std::string_view slot) {
  try {
    WriteEnvelope(SlotFile(core.platform, slot), ToJson(core.saveData),
                  core.platform.settings.damn);
  } catch (const FileError& error) {
    LogError("Saving failed: {}", error.what());
    core.feedback.MessageShow("<color=red>存档失败</color>，请检查存储空间");
    core.feedback.InfoShow("存档失败，请检查存储空间！");
    return false;
  }
  return true;
}

void SaveSlots::SaveNormal() {
  if (PanelSave.SaveInput.Text().empty()) return core.feedback.InfoShow("请输入存档名！");
  SaveAsked(PanelSave.SaveInput.Text());
}

void SaveSlots::SaveQuick() { SaveAsked(std::string(kQuickSlot)); }

void SaveSlots::SaveAsked(const std::string& slot) {
  // A slot that could not be written holds nothing of this hero's yet, so the hero plays on where
  // it did.
  const auto save = [this, slot] {
    if (SaveGame(slot)) playing = slot;
  };
  // A name that cannot be a slot's skips `HeroIn`, where `SlotFile` would throw, and goes on to
  // `SaveGame`, which tells the player.
  const std::optional<SlotHero> kept =
      IsSlotName(slot) ? HeroIn(core.platform, slot) : std::nullopt;
  if (!kept || IsPlayedHero(*kept, slot)) return save();

  const std::string named = fmt::format("存档“{}”", ui::Literal(slot));
  std::string told = kept->isReadable ? fmt::format("{}里是{}，第{}天。", named,
                                                    ui::Literal(kept->name), kept->day)
                                      : named + "读不出来。";
  if (HasTradeKept(*kept, slot)) told += "\n他还有交易没有结果。";
  told += kept->isReadable ? "\n保存会替换掉他。" : "\n保存会替换掉它。";
  Ask("替换存档？", std::move(told), "仍要保存", save);
}

bool SaveSlots::IsPlayedHero(const SlotHero& kept, std::string_view slot) const {
  if (!kept.isReadable) return false;
  // `playing` would not do here: for a new hero it is the automatic slot, and an unmarked save
  // there would pass for his. `readFrom` is empty then, so the question is asked.
  if (kept.mark.empty()) return slot == readFrom;
  const std::vector<std::string>& marks = core.saveData.SaveName;
  return !marks.empty() && marks.front() == kept.mark;
}

// The key is built from the slot looked at, not from `playing`, so one hero's copies in two slots
// are asked about apart.
bool SaveSlots::HasTradeKept(const SlotHero& kept, std::string_view slot) const {
  return !kept.mark.empty() && isTradeKeptFor(HeroMarkOf(slot, kept.mark));
}

void SaveSlots::Ask(std::string title, std::string told, std::string confirm,
                    std::function<void()> then) {
  question.title.SetText(std::move(title));
  question.told.SetText(std::move(told));
  question.confirm.SetText(std::move(confirm));
  asked = std::move(then);
  question.Show();
}

void SaveSlots::LoadShow(const std::string& slot) {
  loadname = slot;
  dialog.title.SetText("存档：" + ui::Literal(slot));
  dialog.Show();
}

void SaveSlots::LoadConfim() { RestartInSlot(core.platform, core.scenes, loadname); }

void SaveSlots::LoadDelete() {
  // Copied, since `loadname` moves on with the next card while the question keeps the slot it
  // named.
  const std::string slot = loadname;
  const std::optional<SlotHero> kept =
      IsSlotName(slot) ? HeroIn(core.platform, slot) : std::nullopt;
  if (!kept || !HasTradeKept(*kept, slot)) return Delete(slot);
  Ask("删除存档？",
      fmt::format("存档“{}”里的{}还有交易没有结果。\n删除后无法找回。", ui::Literal(slot),
                  ui::Literal(kept->name)),
      "仍要删除", [this, slot] { Delete(slot); });
}

void SaveSlots::Delete(const std::string& slot) {
  // Starts as a failure, so a name that skips `remove` is reported; `remove` clears it on success,
  // and also when the file was already gone.
  std::error_code error = std::make_error_code(std::errc::invalid_argument);
  if (IsSlotName(slot)) std::filesystem::remove(SlotFile(core.platform, slot), error);
  if (error) core.feedback.InfoShow("删除失败！");
  dialog.Hide();
  SaveShow();
}

}  // namespace vantrell
