/*
 * Turns each scripted step into input on a widget that can be reached, and fails with the screen's
 * outline when there is none. Tapping, typing and sliding first resolve the widget through
 * FindTarget or RequireNamed, then hand it to the hands inside Step, which adds the frame without
 * time. Simulated time moves in Frame alone: it passes the network first and the game second, so
 * answers that are due arrive before the game's frame.
 */
#include "support/player.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/game_manager.h"
#include "platform/text.h"
#include "support/sight.h"
#include "support/simulated_network.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

constexpr std::string_view kStoryPanel = "flowchart/Story";
constexpr std::string_view kDayBanner = "daily/DayBanner";
constexpr int kMostStorySteps = 20'000;

bool IsRow(const ui::Widget& widget) {
  return widget.Parent() && widget.Parent()->Kind() == ui::Role::kRows;
}

/// The rows and groups that show `text`: first those with it as a whole line, the smallest first.
std::vector<ui::Widget*> RowsShowing(ui::Widget& panel, std::string_view text) {
  // Sorts by whole match, then by depth: false comes before true, and the negated depth puts inner
  // widgets first. A whole match at depth 5 is {false, -5} and beats one at depth 3, {false, -3},
  // and a partial one at depth 7, {true, -7}.
  std::vector<std::pair<std::pair<bool, int>, ui::Widget*>> ranked;
  ForShown(panel, [&](ui::Widget& widget) {
    if (!IsRow(widget) && widget.Kind() != ui::Role::kGroup) return;
    // With a newline in front, every text stands between two newlines, the first as well, so a
    // search for the whole line Sword does not match Swordfish.
    const std::string texts = '\n' + TextsIn(widget);
    const bool whole = widget.Name() == text || Contains(texts, fmt::format("\n{}\n", text));
    if (!whole && !Contains(texts, text)) return;
    int depth = 0;
    for (const ui::Widget* outer = &widget; outer; outer = outer->Parent()) ++depth;
    ranked.push_back({{!whole, -depth}, &widget});
  });
  std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });

  std::vector<ui::Widget*> rows;
  for (const auto& [rank, widget] : ranked) {
    // What merely lies around a better match would offer the buttons of other rows.
    const auto inside = [outer = widget](const ui::Widget* row) {
      return IsRow(*row) && row->IsWithin(*outer);
    };
    // Once a line matches as a whole, partial matches are dropped. Inner rows come first in the
    // order, so a row already taken shuts out whatever encloses it.
    if (rank.first == ranked.front().first.first && std::ranges::none_of(rows, inside))
      rows.push_back(widget);
  }
  return rows;
}

}  // namespace

Player::Player(const LaunchOptions& options, Mode mode)
    : platform(options),
      hands(mode == Mode::kWindow ? MakeWindowHands(director, platform.assetsFolder)
                                  : MakeDirectHands(director)) {}

Player::~Player() = default;

// The target is resolved before the tap is counted, so a failed search leaves the count as it was.
// An option is no button of its own: tapping it moves its choice to that index.
void Player::Tap(std::string_view text, std::string_view row) {
  const Target target = RequireTarget(text, row);
  ++touches;
  Step([&] {
    if (target.widget->Kind() == ui::Role::kChoice) {
      hands->Move(*target.widget, target.option);
    } else {
      hands->Tap(*target.widget);
    }
  });
}

bool Player::CanTap(std::string_view text, std::string_view row) const {
  return FindTarget(text, row).widget;
}

void Player::Hold(std::string_view text, float seconds) {
  ui::Widget& button = *RequireTarget(text, {}).widget;
  Step([&] { hands->Press(button, true); });
  Wait(seconds);
  Step([&] { hands->Press(button, false); });
}

void Player::Type(std::string_view field, const std::string& text) {
  ui::Widget& input = RequireNamed(field);
  if (input.Kind() != ui::Role::kInput) Fail(fmt::format("{} is no text field", field));
  Step([&] { hands->Type(input, text); });
}

void Player::Set(std::string_view widget, int value) {
  ui::Widget& control = RequireNamed(widget);
  if (!dynamic_cast<ui::Slider*>(&control)) Fail(fmt::format("{} is no slider or choice", widget));
  ++touches;
  Step([&] { hands->Move(control, value); });
}

void Player::Back() {
  Step([&] { hands->Back(); });
}

void Player::CloseWindow() {
  Step([&] { hands->CloseWindow(); });
}

void Player::Wait(double seconds) {
  Step([&] {
    // The last frame is cut to what is left: 0.04 s at 1/60 s a frame gives two whole frames and
    // one of about 0.0067 s. With 0, only the frame that Step adds is run.
    for (; seconds > 0; seconds -= frameSeconds) {
      Frame(static_cast<float>(std::min<double>(seconds, frameSeconds)));
    }
  });
}

void Player::WaitUntil(const std::function<bool()>& done, double longest) {
  Step([&] {
    for (double waited = 0; !done(); waited += frameSeconds) {
      // Thrown bare because Step catches it and adds the screen; Fail here would put the outline
      // in twice.
      if (waited > longest) throw PlayError("what was waited for did not happen");
      Frame(frameSeconds);
    }
  });
}

// A second call destroys the network of the first, along with its queue, and leaves earlier
// references dangling.
SimulatedNetwork& Player::GoOnline(const std::string& server) {
  platform.settings.cloudServer = server;
  platform.network = std::make_unique<SimulatedNetwork>(platform);
  return *Online();
}

void Player::WaitForAnswers() {
  Wait(0);  // for those that failed at once, whose callbacks may ask again
  // Held answers do not count as busy, so they cannot block this wait.
  WaitUntil([this] { return !Online() || !Online()->IsBusy(); });
}

std::string Player::Skip() {
  std::string said;
  for (int steps = 0;; ++steps) {
    if (TopPanel() == kDayBanner) Tap("close");
    // Text throws if no such widget is shown, so the panel has to be tested first.
    if (TopPanel() != kStoryPanel || !Text("choices").empty()) break;
    if (steps > kMostStorySteps) Fail("the scene does not end");
    if (!CanTap("next")) {
      Frame(frameSeconds);
      continue;
    }
    // The text is taken only while the line is still being typed, so a line that needs a second
    // tap is not added twice. One already finished when this starts is left out.
    if (const auto& line = static_cast<ui::Typewriter&>(RequireNamed("line")); !line.IsFinished()) {
      said += Text("box");
    }
    Tap("next");
  }
  return said;
}

std::string Player::Screen() const {
  const ui::Screen& screen = director.Widgets();
  const auto& panels = screen.Panels();
  std::string texts;
  for (auto panel = std::ranges::find(panels, screen.TopForTyping()); panel != panels.end();
       ++panel) {
    texts += TextsIn(**panel);
  }
  return texts;
}

bool Player::Sees(std::string_view text) const { return Contains(Screen(), text); }

std::string Player::Text(std::string_view widget) const {
  const auto& panels = director.Widgets().Panels();
  ui::Widget* found = nullptr;
  for (auto panel = panels.rbegin(); panel != panels.rend() && !found; ++panel) {
    ForShown(**panel, [&](ui::Widget& shown) {
      if (!found && shown.Name() == widget) found = &shown;
    });
  }
  if (!found) Fail(fmt::format("nothing named {} is shown", widget));
  std::string texts = TextsIn(*found);
  // A widget without children has one text at most; without its closing newline it can be compared
  // directly.
  if (found->Children().empty() && !texts.empty()) texts.pop_back();
  return texts;
}

std::string Player::TopPanel() const {
  const ui::Panel* top = director.Widgets().Top();
  return top ? std::string(top->Name()) : "";
}

std::string Player::Dump() const { return Outline(director.Widgets()); }

void Player::Resize(int width, int height) {
  Step([&] { hands->Resize(width, height); });
}

GameManager& Player::Game() const {
  if (!director.Game()) Fail("no game is running");
  return *director.Game();
}

Core& Player::GameCore() const { return Game().core; }

Player::Target Player::FindTarget(std::string_view text, std::string_view row) const {
  const ui::Screen& screen = director.Widgets();
  if (!screen.Top()) return {};
  enum Match { kCaption, kName, kPiece, kNone };
  Match best = kNone;
  Target target;
  const auto offer = [&](Match match, ui::Widget& widget, int option = 0) {
    // Only a strictly better match replaces the current one, so the first in tree order wins among
    // equals. Looking for Save, an earlier button Save game is kept as kPiece until one that reads
    // Save comes as kCaption.
    if (match >= best) return;
    best = match;
    target = {&widget, option};
  };
  const auto consider = [&](ui::Widget& widget) {
    if (!screen.CanReach(widget)) return;
    const auto& options = widget.Looks().options;
    for (int i = 0; i < std::ssize(options); ++i) {
      if (ui::PlainText(options[i]) == text) offer(kCaption, widget, i);
    }
    if (widget.Kind() != ui::Role::kButton) return;
    const std::string texts = '\n' + TextsIn(widget);
    if (Contains(texts, fmt::format("\n{}\n", text))) offer(kCaption, widget);
    if (widget.Name() == text) offer(kName, widget);
    if (Contains(texts, text)) offer(kPiece, widget);
  };

  if (row.empty()) {
    ForShown(*screen.Top(), consider);
  } else {
    // The best match carries over from row to row, so a later row wins only with a better kind of
    // match.
    for (ui::Widget* scope : RowsShowing(*screen.Top(), row)) ForShown(*scope, consider);
  }
  return target;
}

Player::Target Player::RequireTarget(std::string_view text, std::string_view row) const {
  const Target target = FindTarget(text, row);
  if (!target.widget) Fail(fmt::format("cannot tap {}{}{}", text, row.empty() ? "" : " in ", row));
  return target;
}

ui::Widget& Player::RequireNamed(std::string_view name) const {
  const ui::Screen& screen = director.Widgets();
  ui::Widget* found = nullptr;
  if (screen.Top()) {
    ForShown(*screen.Top(), [&](ui::Widget& widget) {
      if (!found && widget.Name() == name && screen.CanReach(widget)) found = &widget;
    });
  }
  if (!found) Fail(fmt::format("nothing named {} can be reached", name));
  return *found;
}

void Player::Frame(float seconds) {
  if (SimulatedNetwork* network = Online()) network->Pass(seconds);
  hands->Frame(seconds);
}

SimulatedNetwork* Player::Online() const {
  return dynamic_cast<SimulatedNetwork*>(platform.network.get());
}

void Player::Step(const std::function<void()>& act) {
  try {
    act();
    Frame(0);
    hands->Look();
  } catch (const PlayError& error) {
    Fail(error.what());
  }
}

void Player::Fail(std::string_view why) const {
  throw PlayError(fmt::format("{}. The screen:\n{}", why, Dump()));
}

}  // namespace vantrell
