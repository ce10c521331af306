#pragma once

#include "ui/screen.h"

namespace vantrell {

/// The title or the game itself.
class Scene {
 public:
  virtual ~Scene() = default;

  virtual ui::Screen& Widgets() = 0;
  /// `back` says that the back key was released in this frame.
  virtual void Frame(float seconds, bool back) = 0;
};

}  // namespace vantrell
