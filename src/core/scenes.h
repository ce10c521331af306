#pragma once

#include <optional>
#include <utility>

namespace vantrell {

enum class SceneId { StartGame, MainGame };

/// The ways out of a scene. Each takes effect once the running handler or frame has returned.
class Scenes {
 public:
  void Load(SceneId scene) { wanted = scene; }
  void Quit() { quit = true; }

  std::optional<SceneId> TakeWanted() { return std::exchange(wanted, std::nullopt); }
  bool HasQuit() const { return quit; }

 private:
  std::optional<SceneId> wanted;
  bool quit = false;
};

}  // namespace vantrell
