#include "core/save_slots.h"

#include <random>

#include "core/envelope.h"
#include "core/stored_form.h"
#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {

SaveSlots::SaveSlots(Core& core)
    : core(core), PanelSave(core.screen, "core/Save"), dialog(core.screen, "core/Slot") {
  PanelSave.save.OnTap([this] { SaveNormal(); });
  PanelSave.quick.OnTap([this] { SaveQuick(); });
  dialog.load.OnTap([this] { LoadConfim(); });
  dialog.upload.OnTap([this] { uploadWanted.Emit(); });
  dialog.remove.OnTap([this] { LoadDelete(); });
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

  std::error_code ignored;
  const bool existed = exists(SlotFile(core.platform, slot), ignored);
  if (!Write(slot)) return false;
  if (!existed) {
    core.feedback.InfoShow("已存档！");
  } else if (slot != kAutoSlot) {
    core.feedback.InfoShow("已覆盖存档！");
  }
  if (PanelSave.IsShown()) SaveShow();
  return true;
}

bool SaveSlots::SaveInPlace() { return IsSlotName(playing) && Write(playing); }

std::string SaveSlots::HeroMark() const {
  const std::vector<std::string>& marks = core.saveData.SaveName;
  return marks.empty() ? "" : fmt::format("{}\n{}", playing, marks.front());
}

std::string SaveSlots::MarkHero() {
  // The save keeps this list and reads nothing from it, so it can carry the hero's own mark.
  std::vector<std::string>& marks = core.saveData.SaveName;
  if (marks.empty()) {
    std::random_device device;
    marks.push_back(fmt::format("{:08x}{:08x}", device(), device()));
    SaveInPlace();  // before anything is kept under it
  }
  return HeroMark();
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
  // A slot that could not be written holds nothing of this hero's yet, so the hero plays on where
  // it did.
  if (SaveGame(PanelSave.SaveInput.Text())) playing = PanelSave.SaveInput.Text();
}

void SaveSlots::SaveQuick() {
  if (SaveGame(kQuickSlot)) playing = kQuickSlot;
}

void SaveSlots::LoadShow(const std::string& slot) {
  loadname = slot;
  dialog.title.SetText("存档：" + ui::Literal(slot));
  dialog.Show();
}

void SaveSlots::LoadConfim() { RestartInSlot(core.platform, core.scenes, loadname); }

void SaveSlots::LoadDelete() {
  std::error_code error = std::make_error_code(std::errc::invalid_argument);
  if (IsSlotName(loadname)) std::filesystem::remove(SlotFile(core.platform, loadname), error);
  if (error) core.feedback.InfoShow("删除失败！");
  dialog.Hide();
  SaveShow();
}

}  // namespace vantrell
