// The reading of a save slot: its envelope, its stored form and the checks that refuse a slot the
// rules would stumble over. The input is a slot's text before it is wrapped; it is also tried as
// an envelope. A slot that is accepted is loaded as a player would load it, looked through, saved
// again and read back.

#include "core/core.h"
#include "core/envelope.h"
#include "core/slot_files.h"
#include "core/stored_form.h"
#include "fuzz/fuzz.h"
#include "game/game_manager.h"
#include "game/rebinding.h"
#include "platform/log.h"
#include "support/player.h"
#include "support/temp_folder.h"

using namespace vantrell;
using fuzz::Require;

namespace {

constexpr std::string_view kSlot = "试";
const DateTime kNoon = MakeDateTime(2026, 3, 5, 12);

/// A player at home in a new game, with the catalogue that every slot is read against.
struct Game {
  Game() {
    player.platform.clock.Set(kNoon);
    player.Tap("新的江湖");
    player.Tap("跳过剧情");
    player.Wait(4);
    log.TakeErrors();
  }

  Core& core() const { return player.GameCore(); }
  const std::string& Key() const { return player.platform.settings.damn; }

  /// Reads a slot as the loader does, and says whether it would be played.
  bool Accepts(std::string_view text) const {
    try {
      SaveData game = FromJson<SaveData>(text);
      Rebind(game, core().gameData);
      CheckPlayable(game);
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  void TapIfShown(std::string_view text) {
    if (player.CanTap(text)) player.Tap(text);
  }

  /// Opens the lists of the hero's things and a description in each.
  void LookThrough() {
    for (const char* list : {"物品", "装备", "秘籍", "武功"}) {
      TapIfShown(list);
      TapIfShown("icon");
      TapIfShown("关闭");
      TapIfShown("关闭");
    }
    TapIfShown("任务");
    TapIfShown("关闭");
  }

  LogCapture log;
  TempFolder data;
  Player player{{.dataFolder = data.path, .seed = 1}, Player::Mode::kDirect};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  const std::string_view text = fuzz::Text(data, size);
  try {
    ConductDecrypt(text, game.Key());
  } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): most inputs are no envelope
  }
  if (!game.Accepts(text)) return 0;

  Player& player = game.player;
  player.platform.clock.Set(kNoon);
  player.platform.draws = Draws(1);
  WriteEnvelope(SlotFile(player.platform, kSlot), text, game.Key());
  RestartInSlot(player.platform, game.core().scenes, std::string(kSlot));
  player.WaitUntil([&] { return player.Sees("已读取存档！") || player.Sees("无法读取存档"); });
  Require(player.Sees("已读取存档！"), "an accepted slot loads");
  game.LookThrough();
  player.frameSeconds = 0.5f;  // the hero waits half a minute at home, in few frames
  player.Wait(30);
  player.frameSeconds = 1.0f / 60;

  player.Game().saves.SaveGame(kSlot);
  Require(game.Accepts(ReadEnvelope(SlotFile(player.platform, kSlot), game.Key())),
          "a game that was loaded saves into a slot that loads");
  // A damaged slot may hold what the game reports and passes over, such as a person that the
  // world lists but does not have. Those reports are shown for a look, and the game goes on.
  for (const std::string& error : game.log.TakeErrors()) {
    std::fprintf(stderr, "logged: %s\n", error.c_str());
  }
  game.log.TakeInfos();
  return 0;
}
