#pragma once

#include <memory>

#include "core/scenes.h"
#include "game/scene.h"
#include "platform/platform.h"
#include "platform/signal.h"

namespace vantrell {

class GameManager;

/// One running copy of the application, without a window: holds the current scene, gives it
/// frames and input, and changes it when it asks.
class Director {
 public:
  explicit Director(Platform& platform);
  ~Director();

  void Frame(float seconds);
  /// Takes effect in the next frame.
  void PressBack() { back = true; }
  /// The window's close button. The game asks first, as the back key does, while the title has
  /// nothing to lose. Says whether the window may close now.
  bool Close();

  /// Runs `input` on the screen, and afterwards whatever had to wait for its handler to return.
  void Handle(const std::function<void(ui::Screen&)>& input);

  ui::Screen& Widgets() const { return scene->Widgets(); }
  /// Null on the title.
  GameManager* Game() const;
  bool HasQuit() const { return scenes.HasQuit(); }

  Signal<> sceneChanged;

 private:
  void Settle();

  Platform& platform;
  Scenes scenes;
  std::unique_ptr<Scene> scene;
  bool back = false;
};

}  // namespace vantrell
