/*
 * Brings the main scene from files to a playable game. The catalogue and the story are read first,
 * because both ways on depend on them: `isload` then chooses between the saved slot and the
 * new-game panel. A slot passes through reading, rebinding and checking before it becomes the
 * running game, and a `FileError` on the way ends in the failure panel.
 */
#include "game/loader.h"

#include "core/envelope.h"
#include "core/slot_files.h"
#include "core/stored_form.h"
#include "core/version.h"
#include "game/rebinding.h"
#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

// What the player is told about a slot that cannot be played; the log has the details.
constexpr std::string_view kUnreadableSlot =
    "这个存档文件已经损坏，或者不是本游戏写下的，读不出来。";
constexpr std::string_view kUnplayableSlot =
    "存档里的内容残缺，或者和这一版的游戏对不上，没法接着玩。";

}  // namespace

Loader::Loader(Core& core, Travel& travel, NewGame& newGame, SaveSlots& saves)
    : core(core),
      travel(travel),
      newGame(newGame),
      saves(saves),
      PanelLoad(core.screen, "game/Loading", ui::Layer::kBlocking),
      failure(core.screen, "game/Failure", ui::Layer::kBlocking) {
  failure.back.OnTap([&core] { core.scenes.Load(SceneId::StartGame); });
}

// `path` is taken by value because the coroutine is suspended once and a reference could outlive
// its target.
Routine Loader::Initialize(Path path, bool wrapped) {
  PanelLoad.Show();
  // The only suspension: the reads and the start of play then run in one go.
  co_await EndOfFrame();
  PanelLoad.Hide();
  try {
    core.gameData = FromJson<GameData>(
        wrapped ? ReadEnvelope(path / kCatalogueFile, core.platform.settings.damn)
                : ReadFile(path / kPlainCatalogueFile));
    core.story.Load(flowchart::ReadScripts(path / "story"));
  } catch (const FileError& error) {
    Fail("无法读取游戏数据", ui::Literal(error.what()), error);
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
  std::string_view reason = kUnreadableSlot;
  try {
    const std::string text = ReadEnvelope(SlotFile(platform, slot), platform.settings.damn);
    // The envelope has been opened, so a later failure concerns the contents and gets the other
    // explanation.
    reason = kUnplayableSlot;
    game = FromJson<SaveData>(text);
    // Rebinding comes before the check, since it lowers skill levels to the catalogue's top and
    // fills in what is absent.
    Rebind(game, core.gameData);
    CheckPlayable(game);
  } catch (const FileError& error) {
    return Fail("无法读取存档：" + ui::Literal(slot), std::string(reason), error);
  }

  // Everything that can throw a `FileError` worked on the local `game`, so a failed load leaves
  // the running one untouched.
  core.Adopt(std::move(game));
  saves.Loaded(slot);
  GiveGuide(core);
  travel.MapConfim(core.saveData.Mapname);
  platform.preferences.SetInt("isload", 0);
  core.feedback.InfoShow("已读取存档！");
}

void Loader::Fail(std::string title, std::string reason, const FileError& error) {
  LogError("{}: {}", ui::PlainText(title), error.what());
  // Clears the request to load, as a successful load also does.
  core.platform.preferences.SetInt("isload", 0);
  failure.title.SetText(std::move(title));
  failure.reason.SetText(std::move(reason));
  failure.Show();
}

}  // namespace vantrell
