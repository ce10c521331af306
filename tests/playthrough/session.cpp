/*
 * Plays the game through its `player` by taps. `Tap` and `Wait` end in `Settle`, which looks at
 * the top panel again and again and hands scenes, battles and rewards to their handlers until the
 * game is idle, so a caller finds a screen it can act on. The handlers tap through `player`
 * itself, as `Session::Tap` would start a second `Settle` inside the first. What they read and
 * fight goes into the journal, and the letters read count towards `Minutes`. A lost story battle
 * leaves this loop as a `Setback`.
 */
#include "playthrough/session.h"

#include <fmt/ranges.h>

#include "battle/skill_power.h"
#include "game/game_manager.h"
#include "platform/text.h"
#include "support/fighting.h"
#include "support/sight.h"
#include "ui/rich_text.h"

namespace vantrell::playthrough {

namespace {

constexpr DateTime kStart = MakeDateTime(2026, 3, 5, 9);
constexpr float kFrameSeconds = 0.1f;
constexpr double kUntilMorningNews = 1.7;  // seconds after the day's banner
// Bounds the passes of `Settle`. A single frame spent waiting for a line counts as a pass too.
constexpr int kMostInterruptions = 5'000;
constexpr int kMostRepeats = 300;

/// For scenes that start by themselves: put off a battle, and outwit the monk at 天龙寺.
const Answers kStandingAnswers = {"先回去睡觉", "先退", "既是空的", "那就在这儿烧", "第七十一门"};

}  // namespace

// `data` is declared before `player`, so the folder exists by the time its path is passed on, and
// it outlives the player.
Session::Session(int seed)
    : player({.dataFolder = data.path, .seed = seed}, Player::Mode::kDirect) {
  player.platform.clock.Set(kStart);
  player.frameSeconds = kFrameSeconds;
  player.director.sceneChanged.Connect([this] { FollowStory(); });
}

void Session::Tap(std::string_view text, std::string_view row) {
  player.Tap(text, row);
  Settle();
}

void Session::Wait(double seconds) {
  player.Wait(seconds);
  Settle();
}

// Each close goes through `Tap`, so a scene that it sets off is played out before the top panel is
// checked again.
void Session::GoHome() {
  while (player.TopPanel() != "core/Home") Tap("close");
}

void Session::Open(std::string_view button) {
  GoHome();
  if (!Contains(player.Text("bar"), button)) Tap("更多");
  Tap(button);
}

void Session::Save() { Open("快速存档"); }

void Session::SaveAndLoad() {
  Save();
  Tap("存档读档");
  Tap("选择", "存档：快速存档");
  Tap("读取");
}

// `done` is asked before each round, so nothing is done if it holds at once. The time is noted
// after every round against the same start, so finished rounds stay on record when a later one
// throws.
void Session::Repeat(const std::string& title, const std::function<bool()>& done,
                     const std::function<void()>& chore) {
  const double since = Minutes();
  for (int times = 0; !done(); ++times) {
    if (times == kMostRepeats) throw Setback{"no end to " + title, true};
    chore();
    NoteChore(title, since);
  }
}

void Session::NoteChore(const std::string& title, double since) {
  // Keeps the longest time under a title, not the sum: 12 minutes and later 8 leave 12.
  journal.chores[title] = std::max(journal.chores[title], Minutes() - since);
}

void Session::Note(std::string_view remark) {
  journal.transcript += fmt::format(
      "\n[第{}天 {:.0f}分钟 {}级 生命{:.0f} 攻击{:.0f} 防御{:.0f} 速度{:.0f} 金钱{}] {}\n",
      save().Day(), Minutes(), hero().Level, double{hero().Hplimit}, double{hero().Attack},
      double{hero().Defend}, double{hero().Speed}, hero().Money(), remark);
}

// Adds up seconds before dividing: 600 on the game's clock, 50 touches (40) and 1200 letters (200)
// make 840, or 14 minutes.
double Session::Minutes() const {
  const auto simulated = static_cast<double>((player.platform.clock.Now() - kStart).count());
  return (simulated + player.touches * kSecondsPerTouch +
          static_cast<double>(lettersRead) / kLettersReadPerSecond) /
         60;
}

ui::Widget& Session::Widget(std::string_view name) const {
  ui::Widget* found = nullptr;
  ForShown(*player.director.Widgets().Top(), [&](ui::Widget& widget) {
    // The visitor cannot stop the walk, so `!found` is what keeps the first match.
    if (!found && widget.Name() == name) found = &widget;
  });
  if (!found) throw PlayError(fmt::format("no {} on this screen:\n{}", name, player.Dump()));
  return *found;
}

void Session::Settle() {
  for (int handled = 0; handled < kMostInterruptions; ++handled) {
    const std::string top = player.TopPanel();
    if (top == "flowchart/Story") {
      // A scene without choices is showing a line; with them, it waits at a menu.
      Widget("choices").Children().empty() ? Read() : Choose();
    } else if (top == "battle/Battle") {
      Fight();
    } else if (top == "inventory/Reward") {
      ClaimRewards();
    } else if (top == "inventory/NewPiece") {
      player.Tap("close");
    } else if (top == "daily/DayBanner") {
      player.Tap("close");
      player.Wait(kUntilMorningNews);
    } else if (core().feedback.IsProcessing()) {
      player.WaitUntil([this] { return !core().feedback.IsProcessing(); });
      player.Wait(2 * kFrameSeconds);
    } else {
      return;
    }
  }
  throw PlayError("the game never lets the player act. The screen:\n" + player.Dump());
}

void Session::Read() {
  if (!player.CanTap("next")) return player.Wait(kFrameSeconds);
  const std::string speaker = TextOf(Widget("speaker"));
  const std::string line = (speaker.empty() ? "" : speaker + "：") + TextOf(Widget("line"));
  // A line met before costs no reading time and is not written again. The heading is handed over
  // with the first new line, so it appears once.
  if (linesRead.insert(line).second) {
    lettersRead += Length(TextOf(Widget("line")));
    journal.transcript += std::exchange(heading, {}) + line + '\n';
  }
  player.Tap("next");
}

void Session::Choose() {
  std::vector<std::string> options;
  for (const ui::Widget* option : Widget("choices").Children()) options.push_back(TextOf(*option));
  const auto fits = [&](std::string_view answer) {
    return std::ranges::any_of(options, [&](const auto& text) { return Contains(text, answer); });
  };

  // `Settle` comes here only when there are options, so both ends exist. This is the fallback; the
  // mission's own answers go first, then the standing ones.
  std::string choice = leaving ? options.back() : options.front();
  if (const auto meant = std::ranges::find_if(answers, fits); meant != answers.end()) {
    choice = *meant;
    answers.erase(meant);
  } else if (const auto usual = std::ranges::find_if(kStandingAnswers, fits);
             usual != kStandingAnswers.end()) {
    choice = *usual;
  }

  std::string menu;
  for (const std::string& option : options)
    menu += fmt::format("  {} {}\n", Contains(option, choice) ? '>' : ' ', option);
  // The text includes the '>' mark, so the same options with another choice count as new and are
  // read again.
  if (linesRead.insert(menu).second) {
    for (const std::string& option : options) lettersRead += Length(option);
    journal.transcript += menu;
  }
  player.Tap(choice);
}

void Session::Fight() {
  AwaitHeroTurn(player);
  const auto& units = player.Game().battle.fight.m_units;
  // Practice is neither recorded as a bout nor counted as a defeat.
  if (units.back().m_name == kPracticeDummy) return Drill();

  Bout bout{.mission = mission, .level = hero().Level};
  for (const BattleUnit& enemy : std::span(units).subspan(1))
    bout.lineUp += (bout.lineUp.empty() ? "" : " ") + enemy.m_name;
  bout.won = FightToTheEnd(player) == BattleState::kSuccess;
  bout.hpLeft = bout.won ? hero().Hp() / hero().Hplimit : 0;
  if (!mission.empty()) {
    journal.bouts.push_back(bout);
    journal.transcript += fmt::format("  （对战{}：{}）\n", bout.lineUp, bout.won ? "胜" : "败");
  }
  const bool fatal = player.TopPanel() == "battle/GameOver";
  // A lost fight that the player picked is let pass unless it ended the game. A lost story battle
  // throws either way.
  if (bout.won || (mission.empty() && !fatal)) return;

  if (fatal) {
    ++journal.deaths;
    player.Tap("读取", "快速存档");
  }
  // The exception skips the rest of the outer `Settle`, so the screen is brought to rest here,
  // before anyone catches it.
  Settle();
  throw Setback{"beaten by " + bout.lineUp, true};
}

void Session::Drill() {
  // A reference into the save, so the loop sees the level rise as the skill is used. The hero must
  // already know `drill`.
  const Skill& skill = *FindLast(save().Skill, drill);
  while (AwaitHeroTurn(player) && skill.Level < skill.TopLevel()) {
    const BattleUnit& unit = player.Game().battle.fight.m_units[kHeroFighter];
    const int cost = BattleSkillMp(unit, skill, skill.Level);
    // A cost above `m_mp` ends the drill. One above just the present `Mp()` is met with a plain
    // attack, and worked out anew next turn.
    if (cost > unit.m_mp) break;
    if (cost > unit.Mp()) {
      player.Tap("攻击");
    } else {
      player.Tap("技能");
      player.Tap(drill);
    }
  }
  player.Tap("逃跑");
  player.Tap("close");
}

void Session::ClaimRewards() {
  // Takes one row per call; `Settle` comes back until no row can be tapped, and then the panel is
  // closed.
  if (player.CanTap("row")) return player.Tap("row");
  player.Tap("close");
  player.Wait(Grants::kEquipSeconds + kFrameSeconds);
}

// The signal belongs to the story of one game, so it is connected again on scene changes. There
// may be no game yet, as on the title.
void Session::FollowStory() {
  if (!player.director.Game()) return;
  player.GameCore().story.entered.Connect([this](const flowchart::Block& block) {
    const std::string place = fmt::format("{}:{}", block.file, block.line);
    journal.blocks.insert(place);
    // Replaces a heading that was never written, so a scene with no new line leaves none in the
    // transcript.
    heading = fmt::format("\n== {} ({})\n", fmt::join(block.names, " | "), place);
  });
}

}  // namespace vantrell::playthrough
