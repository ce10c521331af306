/*
 * Plays the game from a new hero to the end of a route. Follow repeats one round: KeepUp, then
 * Pursue for the first plan that is due, or else a higher level cap or some training. Pursue asks
 * NextStep what to do, and Take meets the needs and makes the move until the plan is over. A
 * Setback puts a plan off instead of ending the run, whereas a PlayError gets through. The
 * progress map, kept by plan name, carries all of this from round to round. Begin has to come
 * before Follow.
 */
#include "playthrough/run.h"

#include "platform/text.h"
#include "playthrough/obtaining.h"
#include "playthrough/outfitting.h"
#include "playthrough/pastimes.h"
#include "playthrough/upkeep.h"
#include "playthrough/walking.h"
#include "support/sight.h"
#include "world/talk_options.h"

namespace vantrell::playthrough {

namespace {

constexpr int kMostSetbacks = 25;
constexpr int kMostTries = 500;  // at one step, some of which go by luck
constexpr double kMostMinutes = 60 * 40;
constexpr int kGoesToTownAt = 6;
constexpr int kLevelsPerOutfit = 5;

bool IsDaily(const Mission* mission) { return mission && mission->Kind == "日常任务"; }

bool IsBattle(const Step& step) {
  return std::ranges::count(step.needs, Need::kBattle, &Need::kind) > 0;
}

// The reward's experience is the entry whose Price equals kRewardExp; without one the mission
// counts as 0.
int ExpOf(const Mission& mission) {
  const auto reward = std::ranges::find(mission.Reward, kRewardExp, &DepotGoods::Price);
  return reward == mission.Reward.end() ? 0 : int{reward->Num};
}

std::string StepName(int step) { return step == kOffer ? "start" : fmt::format("step {}", step); }

/// The talk panel's own option for that step, as a move.
Move OptionFor(std::string_view mission, int step, std::string_view person) {
  for (const TalkOption& offer : MissionDetail()) {
    if (step == kOffer && offer.word == mission) return Ask(offer.person, offer.line);
  }
  if (const MissionOptions* options = FindLast(MissionSteps(), mission)) {
    for (const StepOption& option : options->steps) {
      if (option.step == step && (person.empty() || person == option.person))
        return Ask(option.person, option.line);
    }
  }
  // The empty target tells NextStep that the panel has no option for this step.
  return {};
}

}  // namespace

void Run::Begin(const Career& career) {
  Player& player = session.player;
  player.Tap("新的江湖");
  const auto wits = [&] {
    return ParseInt(TextOf(*session.Widget("stats").Children().back()->Children().back())).value();
  };
  // Both limits are allowed, and the wits are read from the panel again after each roll.
  for (int rolled = wits(); rolled < career.leastWits || rolled > career.mostWits; rolled = wits())
    player.Tap("重新随机");
  player.Type("heroName", "叶知秋");
  session.Tap("开始游戏");
}

void Run::Follow(Route route) {
  const auto isDone = [this](const Plan& plan) { return progress[plan.Name].done; };
  // The route is searched from its start in every round, so an early plan that becomes possible
  // late still goes first.
  for (double lastProgress = session.Minutes(); !std::ranges::all_of(route, isDone);) {
    if (session.Minutes() > kMostMinutes) {
      const Plan& plan = *std::ranges::find_if_not(route, isDone);
      throw PlayError(fmt::format("{} stays at step {}", plan.Name, StepOf(plan)));
    }
    KeepUp();
    const auto due =
        std::ranges::find_if(route, [&](const Plan& plan) { return !isDone(plan) && IsDue(plan); });
    if (due != route.end()) {
      Pursue(*due);
      lastProgress = session.Minutes();
    } else if (session.hero().Level == session.levelCap && session.levelCap < kHeroLevel.most) {
      // The cap rises by one level only when the hero stands at it and no plan is due. The next
      // round then looks for due plans again before any training.
      ++session.levelCap;
    } else {
      Train(route);
      session.NoteChore("errands and bounties between missions", lastProgress);
    }
  }
}

void Run::CallOnEveryone() {
  session.leaving = true;
  // Runs over a copy, so that a visit which changes the save's map cannot upset the loop.
  for (const Map& node : std::vector(session.save().Map)) {
    if (node.Kind != Map::kPerson) continue;
    try {
      // The path ends at the person, so the last place but one is where to stand.
      WalkTo(session, PathTo(session.save(), node.Name).end()[-2]);
    } catch (const PlayError&) {
      continue;  // behind another school's gate
    }
    Approach(session, node.Name, "对话");
    if (session.player.TopPanel() != "world/Talk") continue;
    const std::string topics = TextsIn(session.Widget("topics"));
    session.Tap("close");
    // The topics were read before the panel closed, because Say starts a conversation of its own
    // for each of them.
    for (const std::string_view topic : Split(Trim(topics), '\n')) {
      if (!topic.empty()) Say(session, node.Name, topic);
    }
  }
  session.leaving = false;
}

int Run::StepOf(const Plan& plan) const {
  const Mission* mission = FindLast(session.save().Mission, plan.Name);
  return mission && mission->State != Mission::kNotAccepted ? mission->Step : kOffer;
}

std::optional<Step> Run::NextStep(const Plan& plan) const {
  const int now = StepOf(plan);
  // The first entry that fits wins, which lets a plan list a step twice: once to fetch something,
  // once to hand it in.
  for (const Step& step : plan.steps) {
    if (step.step == now && AllHold(session.core(), step.when)) return step;
  }
  // A listed step whose conditions do not hold yet has to wait. Falling back on its bare option
  // would pass over its needs.
  const bool listed = std::ranges::count(plan.steps, now, &Step::step) > 0;
  if (listed || OptionFor(plan.Name, now, {}).target.empty()) return std::nullopt;
  return Step{now};
}

bool Run::IsDue(const Plan& plan) {
  const Progress& state = progress[plan.Name];
  if (state.putOff || session.hero().Level < std::max(plan.level, state.notBefore)) return false;
  // A mission that is already complete counts as due, so that Pursue can mark its plan as done.
  return session.core().lookups.IsMissComplete(plan.Name) || NextStep(plan);
}

void Run::Pursue(const Plan& plan) {
  const auto isOver = [&](int stepBefore) {
    if (!plan.until.empty()) return AllHold(session.core(), plan.until);
    // A daily mission is on offer again as soon as it is done.
    return session.core().lookups.IsMissComplete(plan.Name) ||
           (stepBefore != kOffer && StepOf(plan) == kOffer);
  };
  Progress& state = progress[plan.Name];
  try {
    double since = session.Minutes();
    // `last` starts as the offer, so a mission that is not accepted yet is not mistaken for a
    // daily one that has just been handed in. The count of tries starts afresh at each new step.
    for (int tries = 0, last = kOffer; !isOver(last); ++tries) {
      const std::optional<Step> step = NextStep(plan);
      // Nothing can be done for now. The plan stays undone, and Follow turns to others until it is
      // due again.
      if (!step) return;
      if (step->step != last) {
        tries = 0;
        since = session.Minutes();
      }
      if (tries == kMostTries)
        throw PlayError(fmt::format("step {} of {} leads nowhere", last, plan.Name));
      last = step->step;
      Take(plan, *step);
      session.NoteChore(fmt::format("{}, {}", plan.Name, StepName(last)), since);
    }
    Finish(plan);
  } catch (const Setback& setback) {
    // The throw may have skipped the lines in Make that clear these.
    session.mission.clear();
    session.answers.clear();
    session.Note(fmt::format("{} has to wait: {}", plan.Name, setback.reason));
    // The 26th setback of the same plan ends the run.
    if (++state.setbacks > kMostSetbacks)
      throw PlayError(fmt::format("{}: {}", plan.Name, setback.reason));
    state.putOff = true;
    // A hero who was outmatched at level 14 comes back at 15 at the earliest. Finish and Train
    // lift putOff, but not this.
    if (setback.outmatched) state.notBefore = session.hero().Level + 1;
  }
}

void Run::Take(const Plan& plan, const Step& step) {
  Tidy(session);
  // Asking too early is what shows the refusals.
  if (secondWay && step.step != kOffer && step.move.kind == Move::kTalk && !step.needs.empty() &&
      !IsBattle(step) && !progress[plan.Name].done) {
    Make(plan, step);
    // If the early try worked, the needs no longer matter, and a second move would be for a step
    // already past.
    if (StepOf(plan) != step.step || session.core().lookups.IsMissComplete(plan.Name)) return;
  }
  // Needs are met in the order listed, so a kReady at the end prepares for the fight after the
  // shopping is done. One that cannot be met throws, and the move is not made.
  for (const Need& need : step.needs) Meet(need);
  Make(plan, step);
}

void Run::Meet(const Need& need) {
  switch (need.kind) {
    case Need::kItem: return Obtain(session, need.name, need.count);
    case Need::kMoney: return RequireMoney(session, need.count);
    case Need::kManual: return Study(session, need.name);
    case Need::kSkill: return Practise(session, need.name);
    case Need::kFavour: return Befriend(session, need.name, need.count);
    case Need::kBadName: return Misbehave(session, need.count);
    case Need::kBattle: return GetReady(session);
  }
}

void Run::Make(const Plan& plan, const Step& step) {
  const Move move =
      step.move.kind == Move::kTalk ? OptionFor(plan.Name, step.step, step.move.target) : step.move;
  // The answers come from the step itself, since a move from OptionFor carries none.
  const Answers& answers = secondWay ? step.move.otherAnswers : step.move.answers;
  session.mission = plan.Name;
  if (move.kind == Move::kEnter) {
    // Loiter takes no answers, so they are left in the session for as long as it runs.
    session.answers = answers;
    Loiter(session, move.target);
    session.answers.clear();
  } else if (move.kind == Move::kGive) {
    Give(session, move.target, move.what);
  } else {
    Say(session, move.target, move.what, answers);
  }
  session.mission.clear();
}

void Run::Finish(const Plan& plan) {
  // The end of one plan may be what others waited for, so all of them get another chance.
  for (auto& [name, state] : progress) state.putOff = false;
  Tidy(session);
  // A daily errand that is run again stops here, so its milestone is noted only once.
  if (std::exchange(progress[plan.Name].done, true)) return;
  session.Note(fmt::format("{} is done", plan.Name));
  session.journal.milestones.push_back(
      {std::string(plan.Name), session.hero().Level, session.save().Day(), session.Minutes()});
  // The game is also loaded again after the 1st, 4th, 7th milestone and so on; otherwise it is
  // just saved.
  session.journal.milestones.size() % 3 == 1 ? session.SaveAndLoad() : session.Save();
}

void Run::KeepUp() {
  Tidy(session);
  const int level = session.hero().Level;
  if (level < kGoesToTownAt || !session.core().lookups.IsMissComplete("我想成为大侠")) return;
  // Zero means that Outfit has never run. It follows below in the same call, as 6 / 5 is already
  // more than 0, so this is done once.
  if (session.outfittedAt == 0) {
    SignIn(session);
    session.Open("战斗设置");
    for (const char* setting : {"快速施放", "快速战斗"}) session.Tap(setting);
  }
  // Gear is renewed every five levels: outfitted at 11, the hero waits at 14 (2 against 2) and
  // goes at 15 (3 against 2).
  const bool outgrown = level / kLevelsPerOutfit > session.outfittedAt / kLevelsPerOutfit;
  if (outgrown) Outfit(session);
  if (outgrown || session.Count("挂机完成卡") > 0) Idle(session);
  Tidy(session);
}

void Run::Train(const Route& route) {
  for (auto& [name, state] : progress) state.putOff = false;
  // The two errands that pay best take turns with the notice board.
  std::vector<std::pair<int, const Plan*>> errands;
  for (const Plan& plan : route) {
    const Mission* mission = FindLast(session.save().Mission, plan.Name);
    if (IsDaily(mission) && progress[plan.Name].done && IsDue(plan))
      errands.emplace_back(-ExpOf(*mission), &plan);
  }
  // The experience was negated, so the best errand comes first; equal ones keep their order in the
  // route.
  std::ranges::sort(errands);
  // With two errands or more the turns are best, second best, hunting; with one they are errand,
  // hunting, hunting; with none it is always hunting.
  const int turn = trainingRounds++ % 3;
  const bool errand = turn < std::min<int>(2, std::ssize(errands));
  session.Note(errand ? fmt::format("training: {}", errands[turn].second->Name)
                      : "training: hunting");
  errand ? Pursue(*errands[turn].second) : HuntBounty(session);
}

Route WholeRoute(const Career& career) {
  Route route;
  for (const Route& chapter : {VillageStart(), City(), career.route, VillageLater(), WideWorld()})
    route.insert(route.end(), chapter.begin(), chapter.end());
  // A stable sort keeps the order of the chapters among equal levels: 我想成为大侠 of the city comes
  // before a school's own mission at level 6.
  std::ranges::stable_sort(route, {}, &Plan::level);
  return route;
}

}  // namespace vantrell::playthrough
