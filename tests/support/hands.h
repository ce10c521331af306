#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "game/director.h"

namespace vantrell {

/// A step that a player could not have done.
struct PlayError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// How the test player's input reaches the game.
class Hands {
 public:
  virtual ~Hands() = default;

  virtual void Tap(ui::Widget& widget) = 0;
  virtual void Press(ui::Widget& widget, bool down) = 0;
  virtual void Type(ui::Widget& widget, const std::string& text) = 0;
  virtual void Move(ui::Widget& widget, int value) = 0;
  virtual void Back() = 0;
  /// The window's close button.
  virtual void CloseWindow() = 0;
  virtual void Frame(float seconds) = 0;
  /// Called after every step. Throws when what is drawn is not what the tree shows.
  virtual void Look() {}
  virtual void Shot(const Path&) {}
  virtual void Resize(int /*width*/, int /*height*/) {}
};

/// Straight into the widget tree.
std::unique_ptr<Hands> MakeDirectHands(Director& director);

/// Mouse, key and input-method events on the real window, off screen.
std::unique_ptr<Hands> MakeWindowHands(Director& director, const Path& assetsFolder);

}  // namespace vantrell
