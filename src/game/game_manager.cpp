/*
 * Wires the features together, loads the data last so that the handlers are already in place, and
 * ticks the features that need it inside the frame runner.
 */
#include "game/game_manager.h"

namespace vantrell {

GameManager::GameManager(Platform& platform, Scenes& scenes) : core(platform, scenes) {
  Instance = this;
  ConnectFeatures();
  ConnectStory();
  ConnectBattle();
  ConnectOnline();
  ConnectDailyLife();
  BuildMenus();
  loader.InitializeData(platform.assetsFolder);
}

GameManager::~GameManager() {
  // A newer scene may have taken the pointer, which must then stay.
  if (Instance == this) Instance = nullptr;
}

void GameManager::Frame(float seconds, bool back) {
  core.frames.RunFrame(seconds, [&] { dskfj(seconds, back); });
}

void GameManager::dskfj(float seconds, bool back) {
  core.feedback.Tick(seconds);
  core.story.Tick(seconds);
  deviceBan.Tick();
  account.Tick();
  auction.Tick(seconds);
  chat.Tick(seconds);
  videos.Tick();
  battle.BattleCommon(seconds);
  angler.Tick(seconds);
  herbCards.Tick(seconds);
  treasureHunt.Tick(seconds);
  rollover.Tick(seconds);
  if (back) exits.ToggleQuitDialog();
}

}  // namespace vantrell
