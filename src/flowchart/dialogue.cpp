/*
 * Shows story lines letter by letter and passes the player's taps, holds and choices back to the
 * caller. Say stores a callback, and Tick or Advance runs it once the line may be left; while none
 * is stored, Tick reveals nothing.
 */
#include "flowchart/dialogue.h"

#include <utility>

#include "ui/rich_text.h"

namespace vantrell::flowchart {
namespace {

constexpr float kLettersPerSecond = 45;
constexpr float kLongestTap = 0.4f;
constexpr float kSecondsPerHurriedLine = 0.12f;

}  // namespace

Dialogue::Dialogue(ui::Screen& screen)
    : panel(screen, "flowchart/Story"), press(panel.next, kLongestTap) {
  panel.next.OnTap([this] { Advance(); });
  Close();
}

void Dialogue::Say(const std::string& speaker, const Portrait& portrait, std::string line,
                   bool beforeMenu, std::function<void()> done) {
  this->done = std::move(done);
  this->beforeMenu = beforeMenu;
  hurried = 0;
  panel.speaker.SetText(ui::Literal(speaker));
  panel.portrait.SetPicture(portrait.picture, portrait.rarity);
  panel.portrait.SetShown(!portrait.picture.empty());
  panel.line.Begin(std::move(line));
  panel.box.Show();
  panel.next.Show();
  panel.Raise();
}

void Dialogue::Ask(const std::vector<std::string>& options,
                   const std::function<void(int)>& chosen) {
  StopReading();
  for (int index = 0; index < std::ssize(options); ++index) {
    panel.choices.Add(options[index], [this, chosen, index] {
      panel.choices.Clear();
      chosen(index);
    });
  }
  panel.Raise();
}

void Dialogue::Hold() {
  StopReading();
  panel.box.Hide();
  panel.Raise();
}

void Dialogue::Close() {
  StopReading();
  panel.box.Hide();
  panel.Hide();
}

void Dialogue::Tick(float seconds) {
  press.Tick(seconds);
  if (!done) return;
  panel.line.Reveal(kLettersPerSecond * seconds);
  // Holding completes the line and moves on after more than 0.12 seconds. Say resets the time but
  // not the press, so one long hold runs through many lines.
  if (press.IsHeld()) {
    panel.line.Finish();
    hurried += seconds;
  }
  if (hurried > kSecondsPerHurriedLine || (beforeMenu && panel.line.IsFinished())) GoOn();
}

void Dialogue::Advance() {
  // The first tap completes a line and the second leaves it; before a menu, one tap does both.
  const bool wasWhole = panel.line.IsFinished();
  panel.line.Finish();
  if (wasWhole || beforeMenu) GoOn();
}

void Dialogue::GoOn() {
  // Emptied before the call, because the callback may call Say and store a new one, which must
  // survive.
  if (done) std::exchange(done, nullptr)();
}

void Dialogue::StopReading() {
  press.LongPress(false);
  panel.next.Hide();
}

}  // namespace vantrell::flowchart
