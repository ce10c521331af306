/*
 * Passes a player's input to a Director by plain calls, with no window events in between. Actions
 * on a widget go through Director::Handle, which hands the callback the screen to act on, while
 * going back, closing and frames are the director's own calls. It keeps only a reference, so the
 * director must outlive it.
 */
#include "support/hands.h"

namespace vantrell {
namespace {

class DirectHands : public Hands {
 public:
  explicit DirectHands(Director& director) : director(director) {}

  void Tap(ui::Widget& widget) override {
    director.Handle([&](ui::Screen& screen) { screen.Tap(widget); });
  }
  void Press(ui::Widget& widget, bool down) override {
    director.Handle([&](ui::Screen& screen) { screen.Press(widget, down); });
  }
  void Type(ui::Widget& widget, const std::string& text) override {
    director.Handle([&](ui::Screen& screen) { screen.Type(widget, text); });
  }
  void Move(ui::Widget& widget, int value) override {
    director.Handle([&](ui::Screen& screen) { screen.Move(widget, value); });
  }
  void Back() override { director.PressBack(); }
  void CloseWindow() override { director.Close(); }
  void Frame(float seconds) override { director.Frame(seconds); }

 private:
  Director& director;
};

}  // namespace

std::unique_ptr<Hands> MakeDirectHands(Director& director) {
  return std::make_unique<DirectHands>(director);
}

}  // namespace vantrell
