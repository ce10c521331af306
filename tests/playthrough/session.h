#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/core.h"
#include "playthrough/journal.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell::playthrough {

/// Pieces of the menu options to choose, each good for one menu.
using Answers = std::vector<std::string_view>;

/// Thrown when what the player set out to do has to wait.
struct Setback {
  std::string reason;
  bool outmatched = false;  // so there is no use in coming back at the same level
};

/// One player at one copy of the game. It deals with whatever the game puts in the way (scenes,
/// battles, rewards, the day's banner), and keeps the journal and the time.
///
/// The running game is only read, in place of the screens that show it.
class Session {
 public:
  // What a person needs on top of the time that the game takes.
  static constexpr double kSecondsPerTouch = 0.8;
  static constexpr double kLettersReadPerSecond = 6;

  explicit Session(int seed);

  /// Throws a `Setback` when it leads to a defeat in a story battle, after loading the quick save
  /// if that ended the game.
  void Tap(std::string_view text, std::string_view row = {});
  void Wait(double seconds);
  /// Closes every panel.
  void GoHome();
  /// Opens a panel of the home bar, or an entry of "更多".
  void Open(std::string_view button);
  void Save();
  void SaveAndLoad();

  /// Does `chore` until `done`, and notes how long that took. It is a `Setback` if it never is.
  void Repeat(const std::string& title, const std::function<bool()>& done,
              const std::function<void()>& chore);
  void NoteChore(const std::string& title, double since);
  void Note(std::string_view remark);
  double Minutes() const;

  // All are good until a game is loaded.
  const Core& core() const { return player.GameCore(); }
  const SaveData& save() const { return core().saveData; }
  const Character& hero() const { return core().hero; }
  int Count(std::string_view item) const { return core().lookups.ItemNum(item); }
  /// The widget of that name on the top panel.
  ui::Widget& Widget(std::string_view name) const;

  TempFolder data;
  Player player;
  Journal journal;

  // What the player has in mind.
  Answers answers;
  bool leaving = false;  // takes a menu's last option, not its first, when no answer fits
  std::string mission;   // whose battle is expected; empty in a fight that the player picks
  std::string drill;     // the skill to use on the practice dummy
  int levelCap = kHeroLevel.most;  // levels above it are left untaken
  int outfittedAt = 0;             // the hero's level on the last round of the shops

 private:
  void Settle();
  void Read();
  void Choose();
  void Fight();
  void Drill();
  void ClaimRewards();
  void FollowStory();

  std::set<std::string> linesRead;
  std::string heading;  // of the scene, until its first new line is written down
  long lettersRead = 0;
};

}  // namespace vantrell::playthrough
