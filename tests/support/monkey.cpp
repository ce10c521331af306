/*
 * Plays the game by random draws from `whim`, and throws a `PlayError` when something goes wrong.
 * Each action waits until a control can be reached, then goes on with an errand, upsets something
 * around the game, or touches a control, leaning towards those touched least. After an action come
 * checks that home is still reached now and then and that the log holds no error; at intervals the
 * saved slots are read back. The counts of panels and touches steer later choices.
 */
#include "support/monkey.h"

#include <algorithm>

#include "core/envelope.h"
#include "core/stored_form.h"
#include "game/game_manager.h"
#include "game/rebinding.h"
#include "inventory/card_generator.h"
#include "platform/text.h"
#include "support/http_line.h"
#include "support/sight.h"
#include "support/simulated_network.h"

namespace vantrell {
namespace {

using namespace std::string_literals;

constexpr std::string_view kHome = "core/Home";
constexpr int kMostActionsFromHome = 5000;  // the longest battles take a fraction of it
constexpr int kLongestWait = 120;           // seconds with nothing to touch
constexpr int kActionsPerSlotCheck = 250;

// The entry with a nul needs its `s` suffix, or the text would end at the nul. The last entry pads
// an empty text to 2000 characters.
const std::string kHostileTexts[] = {
    "",
    " ",
    "0",
    "-1",
    "2147483647",
    "99999999999999999999",
    "1e309",
    "NaN",
    "<color=red>红</color><size=9999>大",
    "</color></size>{/color}<",
    "<img src=x><a href='y'>&amp;",
    "{0} {} {$name} %s %n %1",
    "../../up",
    "..",
    "a/b\\c:*?.json",
    "'; DROP TABLE _User; --",
    "\"}],\\u0000",
    "nul\0byte\x01\x7f"s,
    "two\r\nlines\t",
    "😀𠀀\u200d\ufeff\uffff",
    "自动存档",
    "萧峰",
    "Tavrosk",
    std::string(300, '9'),
    fmt::format("{:侠>2000}", ""),
};

// Ways that blind taps would seldom go to their end.
const std::deque<std::string_view> kSaveAndLoad = {"更多", "存档读档", "快速存档", "选择", "读取"};
const std::deque<std::string_view> kSignIn = {"更多", "账号登录", "登录"};

bool IsControl(const ui::Widget& widget) {
  switch (widget.Kind()) {
    case ui::Role::kButton: return widget.Name() != "quit";
    // A choice without options has nothing to move to.
    case ui::Role::kChoice: return !widget.Looks().options.empty();
    case ui::Role::kInput:
    case ui::Role::kSlider: return true;
    default: return false;
  }
}

/// What tells a control from the others: its name, its caption and the title of its row. Numbers
/// are left out, or a counter would make it new every time.
std::string IdentityOf(const ui::Widget& control) {
  std::string identity = fmt::format("{} {}", control.Parent()->Name(), control.Name());
  if (control.Kind() == ui::Role::kButton) identity += control.Looks().text;
  for (const ui::Widget* neighbour : control.Parent()->Children()) {
    if (neighbour->Name() == "title") identity += neighbour->Looks().text;
  }
  // A button "buy" with the caption "x15" in the parent "list" becomes "list buyx", and stays so
  // when the caption turns to "x16".
  std::erase_if(identity, [](char c) { return c >= '0' && c <= '9'; });
  return identity;
}

}  // namespace

void Monkey::Play(int actions) {
  for (int done = 1; done <= actions; ++done) {
    Act();
    CheckWayHome();
    // A run of 600 actions checks the slots after 250, 500 and 600.
    if (done % kActionsPerSlotCheck == 0 || done == actions) CheckSlots();
    log.TakeInfos();
    if (const auto errors = log.TakeErrors(); !errors.empty()) {
      throw PlayError(fmt::format("{}. The screen:\n{}", fmt::join(errors, "\n"), player.Dump()));
    }
  }
}

// Makes the running game look like one played for long, by writing to its state directly and not
// by play.
void Monkey::Age() {
  Core& core = player.GameCore();
  SaveData& save = core.saveData;
  Character& hero = core.hero;
  hero.Level = whim.Range(30, 81);
  hero.Attack = hero.Defend = whim.Range(1000, 20'000);
  hero.Speed = whim.Range(100, 600);
  // The limit is assigned inside the argument, so it is in force before `SetHp` runs.
  hero.SetHp(hero.Hplimit = 99'999);
  hero.SetMp(hero.Mplimit = 99'999);
  hero.Quan = hero.Dao = hero.Gun = hero.Anqi = hero.Nei = hero.Yi = hero.Du = whim.Range(99, 256);
  hero.SetMoney(whim.Pick(std::array{50'000, 5'000'000, 2'000'000'000}));
  hero.Point = hero.Fame = whim.Range(0, 50'000);
  hero.School = whim.Pick(std::array{"少林", "武当", "华山", "魔教", "丐帮"});
  save.SetDay(save.Saveday = whim.Range(10, 400));

  // Taken by value, so that setting `Num` leaves the game's own data alone. An item already held
  // is skipped, so that it gets no second entry.
  for (Item item : core.gameData.Item) {
    item.Num = whim.Range(1, 100);
    if (whim.Chance(0.6f) && !FindLast(save.Item, item.Name)) save.Item.push_back(item);
  }
  for (int i = 0; i < 12; ++i) {
    core.grants.AddBook(whim.Pick(core.gameData.Book).Name);
    core.grants.AddSkill(whim.Pick(core.gameData.Skill).Name);
    // Stands in for the card on a panel, as no panel is open here. The kinds of equipment are gone
    // through in turn.
    PieceCard unseen(nullptr, "card");
    CreateEquipment(core, i % kCardKinds, unseen);
  }
  for (Npc& person : save.Npc) person.Feeling = whim.Range(0, 120);
  for (Mission& mission : save.Mission) {
    mission.State =
        whim.Pick(std::array{Mission::kNotAccepted, Mission::kInProgress, Mission::kCompleted});
    if (mission.State == Mission::kInProgress) {
      mission.Step = whim.Range(0, static_cast<int>(mission.Target.size()));
    }
  }
}

void Monkey::Act() {
  const std::vector<ui::Widget*> controls = AwaitControls();
  const std::string top = player.TopPanel();
  // Called before the action, while the panel is still as it opened.
  if (++panels[top] == 1 && onFirstVisit) onFirstVisit(top);
  ++made;
  if (RunErrand()) return;

  const bool atHome = top == kHome;
  // The chances are drawn one after another, so each applies to what the ones before left over:
  // Back gets 0.3% of the remaining 88%.
  if (whim.Chance(0.12f)) return Dawdle();
  if (whim.Chance(0.003f)) return player.Back();
  if (whim.Chance(0.01f)) return UpsetNetwork();
  if (atHome && whim.Chance(0.05f)) return Wander();
  if (atHome && whim.Chance(0.1f)) return DropIn();
  // This does not return: the last line then takes the errand's first step within the same action,
  // or touches a control if that step cannot be tapped.
  if (atHome && whim.Chance(0.002f)) errand = kSaveAndLoad;
  if (atHome && whim.Chance(0.1f)) MindAccount();
  if (!RunErrand()) Touch(Choose(controls));
}

void Monkey::Do(const std::function<void(Hands&)>& input) {
  // Goes straight into the widget tree, even when the player itself plays in a window.
  input(*MakeDirectHands(player.director));
  player.Wait(0);
}

void Monkey::Touch(ui::Widget& control) {
  const ui::Face& face = control.Looks();
  if (control.Kind() == ui::Role::kInput) {
    return Do([&](Hands& hands) { hands.Type(control, TextFor(control)); });
  }
  if (control.Kind() != ui::Role::kButton) {
    const std::array values = {face.minimum, face.maximum,
                               std::lerp(face.minimum, face.maximum, double{whim.Fraction()})};
    // Adding a half before cutting off rounds to the nearest step: 6.7 becomes 7.
    const int value = Truncate(whim.Pick(values) + 0.5);
    return Do([&](Hands& hands) { hands.Move(control, value); });
  }
  // Only a panel's own button is sure to be there still when the finger comes up.
  if (control.Parent()->Kind() == ui::Role::kPanel && whim.Chance(0.1f)) {
    Do([&](Hands& hands) { hands.Press(control, true); });
    // Lets frames pass while the finger is down.
    Dawdle();
    return Do([&](Hands& hands) { hands.Press(control, false); });
  }
  Do([&](Hands& hands) { hands.Tap(control); });
}

ui::Widget& Monkey::Choose(std::vector<ui::Widget*> controls) {
  // It tires of a panel that has had more than its share, and lingers in the others.
  const auto close = std::ranges::find(controls, "close", &ui::Widget::Name);
  if (close != controls.end()) {
    // A panel's share is the number of actions divided by the number of panels. After 100 actions
    // on 5 panels, one visited 30 times is tired of (150 > 100), one visited 10 times is not.
    const bool tired = panels[player.TopPanel()] * std::ssize(panels) > made;
    if (controls.size() == 1 || whim.Chance(tired ? 0.4f : 0.04f)) return **close;
    // Taken out so that the draws below cannot pick it. Others remain, as a lone close button was
    // returned above.
    controls.erase(close);
  }

  // A few are drawn by name, so that a long list does not crowd out the buttons around it.
  std::map<std::string_view, std::vector<ui::Widget*>> byName;
  for (ui::Widget* control : controls) {
    // In a short list each caption is a group of its own. In a long one the rows are grouped by
    // name: 60 rows of one name beside 3 other buttons make 4 groups, so a button is as likely as
    // the whole list.
    const bool isCaptionRow = control->Parent()->Kind() == ui::Role::kRows && controls.size() < 40;
    byName[isCaptionRow ? control->Looks().text : control->Name()].push_back(control);
  }

  ui::Widget* chosen = nullptr;
  int* fewest = nullptr;
  // The least touched of one to four draws wins, and the earlier one on a tie. A single draw
  // leaves well-worn controls their chance. `fewest` points into `touches`, whose entries must
  // stay in place while later draws add new ones.
  for (int draws = whim.Range(1, 5); draws > 0; --draws) {
    const auto group = std::next(byName.begin(), whim.Range(0, static_cast<int>(byName.size())));
    ui::Widget* control = whim.Pick(group->second);
    int& count = touches[IdentityOf(*control)];
    if (fewest && *fewest <= count) continue;
    chosen = control;
    fewest = &count;
  }
  // What ends the scene is slow, and throws away what has been reached.
  const std::string& caption = chosen->Looks().text;
  *fewest += caption == "返回标题" || caption == "读取" ? 1000 : 1;
  return *chosen;
}

std::string Monkey::TextFor(const ui::Widget& field) {
  if (whim.Chance(0.6f)) return whim.Pick(kHostileTexts);
  if (field.Name() == "email") return fmt::format("{}@example.org", whim.Range(0, 100));
  // A plain number from 10 to 80, for fields such as amounts.
  if (field.Name() != "code") return std::to_string(whim.Range(1, 9) * 10);
  // Not the test panel's: it reports a slip of the developer's as an error.
  const GiftSettings& codes = player.platform.settings.gifts;
  return whim.Pick(std::array{codes.luck, codes.outfit, codes.money, codes.training});
}

void Monkey::Dawdle() {
  if (whim.Chance(0.01f)) {
    Clock& clock = player.platform.clock;
    // The leap can go backwards as well as on into the next day.
    clock.Set(clock.Now() + std::chrono::hours(whim.Range(-5, 30)));
  }
  // The frame length stays in force after this wait, so the actions that follow run at it too.
  player.frameSeconds = whim.Pick(std::array{1.0f / 60, 0.1f, 0.45f, 1.0f});
  player.Wait(player.frameSeconds * static_cast<float>(whim.Range(1, 8)));
}

void Monkey::Wander() {
  const Map& node = whim.Pick(player.GameCore().saveData.Map);
  // Draws again until it hits a place, so the map must hold at least one.
  if (node.Kind != Map::kPlace) return Wander();
  Do([&](Hands&) { player.Game().travel.MapConfim(node.Name); });
}

void Monkey::DropIn() {
  std::vector<std::function<void()>> doors;
  // Runs the story's own commands for opening panels, which reaches them without the way there.
  for (const auto& [name, command] : player.GameCore().story.vocabulary.commands) {
    if (Contains(name, "Open") || name == "XuanShangShow") doors.push_back(command);
  }
  Do([&](Hands&) { whim.Pick(doors)(); });
}

void Monkey::UpsetNetwork() {
  auto* network = dynamic_cast<SimulatedNetwork*>(player.platform.network.get());
  if (!network) return Dawdle();
  using Mishap = SimulatedNetwork::Mishap;
  // These settings last until the next upset draws others, so the game may go through many actions
  // offline.
  network->connected = whim.Chance(0.9f);
  network->latency = whim.Pick(std::array{0.0f, 0.05f, 0.05f, 3.0f});
  const Mishap mishap = whim.Chance(0.5f) ? Mishap::kNotSent : Mishap::kAnswerLost;
  network->FailRequest(whim.Range(1, 5), mishap);
}

void Monkey::MindAccount() {
  if (accounts.empty()) return;
  Account& account = player.Game().account;
  if (!account.IsSignedIn()) {
    errand = kSignIn;
  } else if (whim.Chance(0.2f)) {
    AddAmount(account.userother.wulin, 1000);
  }
}

bool Monkey::RunErrand() {
  // When the next step is not on the screen, the whole errand is dropped, and false tells the
  // caller to do something else.
  if (errand.empty() || !player.CanTap(errand.front())) {
    errand.clear();
    return false;
  }
  // The last step of signing in needs the form filled first. It is known by its caption, so no
  // other errand may use that caption for a step.
  if (errand.front() == kSignIn.back()) {
    player.Type("account", whim.Pick(accounts));
    player.Type("password", HttpLine::kPassword);
  }
  player.Tap(errand.front());
  errand.pop_front();
  return true;
}

// The pointers hold only as long as the widgets do, so they are gathered anew for each action.
std::vector<ui::Widget*> Monkey::AwaitControls() {
  std::vector<ui::Widget*> controls;
  const auto look = [&] {
    const ui::Screen& screen = player.director.Widgets();
    if (!screen.Top()) return false;
    ForShown(*screen.Top(), [&](ui::Widget& widget) {
      if (IsControl(widget) && screen.CanReach(widget)) controls.push_back(&widget);
    });
    return !controls.empty();
  };
  for (float waited = 0; !look(); waited += player.frameSeconds) {
    if (waited > kLongestWait) throw PlayError("nothing can be touched:\n" + player.Dump());
    // A panel seen without controls still counts among the panels, with no visit of its own, which
    // lowers the share of the others.
    panels.try_emplace(player.TopPanel());
    // Frames of at least a quarter second get through a long scene in few steps: the 120 seconds
    // take about 480 frames at most.
    player.frameSeconds = std::max(player.frameSeconds, 0.25f);
    player.Wait(player.frameSeconds);
  }
  return controls;
}

void Monkey::CheckWayHome() {
  if (player.TopPanel() == kHome) {
    const flowchart::Story& story = player.GameCore().story;
    // The home panel alone does not count while a scene runs on either chart, since the player is
    // not free yet.
    if (!story.HasExecutingBlocks(story.MainFlowChart) &&
        !story.HasExecutingBlocks(story.NextFlowChart)) {
      actionsFromHome = 0;
    }
  }
  if (++actionsFromHome > kMostActionsFromHome) {
    throw PlayError("no way leads home, or a scene never ends:\n" + player.Dump());
  }
}

void Monkey::CheckSlots() {
  const Platform& platform = player.platform;
  // On the title, or before the data is loaded, there is nothing to rebind a save to.
  if (!player.director.Game() || player.GameCore().gameData.Map.empty()) return;
  for (const std::string& name : GetFileName(platform.dataFolder, ".json")) {
    const Path file = platform.dataFolder / name;
    const auto written = last_write_time(file);
    // Stores the new time and compares the old one, so a file is read again only after it was
    // written. A name not seen before has a default time and so is read.
    if (std::exchange(checkedSlots[name], written) == written) continue;
    try {
      auto game = FromJson<SaveData>(ReadEnvelope(file, platform.settings.damn));
      // The save is taken through rebinding and the check for playability too, as text that parses
      // may still hold what the game cannot use.
      Rebind(game, player.GameCore().gameData);
      CheckPlayable(game);
    } catch (const FileError& error) {
      throw PlayError(fmt::format("{} does not load: {}", name, error.what()));
    }
  }
}

}  // namespace vantrell
