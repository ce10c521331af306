/*
 * Drives the current scene and swaps it when it has asked for another. Frame and Handle both end
 * in Settle, so a scene is replaced only after its own code has returned. Close lets the window go
 * at once on the title or after a quit.
 */
#include "game/director.h"

#include "game/game_manager.h"
#include "game/start_manager.h"

namespace vantrell {

Director::Director(Platform& platform)
    : platform(platform), scene(std::make_unique<StartManager>(platform, scenes)) {}

Director::~Director() = default;

void Director::Frame(float seconds) {
  platform.clock.Advance(seconds);
  scene->Frame(seconds, std::exchange(back, false));
  Settle();
}

void Director::Handle(const std::function<void(ui::Screen&)>& input) {
  input(Widgets());
  Settle();
}

bool Director::Close() {
  GameManager* game = Game();
  if (!game || HasQuit()) return true;
  Handle([game](ui::Screen&) { game->exits.AskToQuit(); });
  return false;
}

GameManager* Director::Game() const { return dynamic_cast<GameManager*>(scene.get()); }

void Director::Settle() {
  Widgets().Sweep();
  const std::optional<SceneId> wanted = scenes.TakeWanted();
  if (!wanted) return;

  // The old scene is destroyed before the next is built, so the two never overlap.
  scene.reset();
  if (*wanted == SceneId::MainGame) {
    scene = std::make_unique<GameManager>(platform, scenes);
  } else {
    scene = std::make_unique<StartManager>(platform, scenes);
  }
  sceneChanged.Emit();
}

}  // namespace vantrell
