#include "game/loader.h"

#include "core/envelope.h"
#include "core/slot_files.h"
#include "core/stored_form.h"
#include "core/version.h"
#include "game/rebinding.h"
#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {

Loader::Loader(Core& core, Travel& travel, NewGame& newGame)
    : core(core),
      travel(travel),
      newGame(newGame),
      PanelLoad(core.screen, "game/Loading", ui::Layer::kBlocking),
      failure(core.screen, "game/Failure", ui::Layer::kBlocking) {
  failure.back.OnTap([&core] { core.scenes.Load(SceneId::StartGame); });
}

Routine Loader::Initialize(Path path, bool wrapped) {
  PanelLoad.Show();
  co_await EndOfFrame();
  PanelLoad.Hide();
  try {
    core.gameData = FromJson<GameData>(
        wrapped ? ReadEnvelope(path / kCatalogueFile, core.platform.settings.damn)
                : ReadFile(path / kPlainCatalogueFile));
    core.story.Load(flowchart::ReadScripts(path / "story"));
  } catch (const FileError& error) {
    Fail("无法读取游戏数据", error);
    co_return;
  }

  core.feedback.MessageShow(
      fmt::format("欢迎来到Vantrell！当前版本：<color=cyan>{}</color>", General(gameversion)));
  if (core.platform.preferences.GetInt("isload") == 1) {
    LoadGame();
  } else {
    newGame.StartGame();
  }
}

void Loader::LoadGame() {
  Platform& platform = core.platform;
  const std::string slot = platform.preferences.GetString("loadname");
  SaveData game;
  try {
    game = FromJson<SaveData>(ReadEnvelope(SlotFile(platform, slot), platform.settings.damn));
    Rebind(game, core.gameData);
    CheckPlayable(game);
  } catch (const FileError& error) {
    return Fail("无法读取存档：" + ui::Literal(slot), error);
  }

  core.Adopt(std::move(game));
  GiveGuide(core);
  travel.MapConfim(core.saveData.Mapname);
  platform.preferences.SetInt("isload", 0);
  core.feedback.InfoShow("已读取存档！");
}

void Loader::Fail(std::string title, const FileError& error) {
  LogError("{}: {}", ui::PlainText(title), error.what());
  core.platform.preferences.SetInt("isload", 0);
  failure.title.SetText(std::move(title));
  failure.reason.SetText(ui::Literal(error.what()));
  failure.Show();
}

}  // namespace vantrell
