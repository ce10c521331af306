/*
 * Runs the story command `FlowEnd`: it finds a key by the active flowchart's name, tests its
 * questions once, and performs either the passed or the failed effects in order. The effects act
 * on the grants, the save, the hero, the travel or the story's variables. Sorting scriptures
 * outlasts the command, as it starts a routine that counts the finished sortings.
 */
#include "world/end_handler.h"

#include "world/story_bridge.h"

namespace vantrell {
namespace {

constexpr float kSortingSeconds = 5;
constexpr int kSortingsNeeded = 10;

}  // namespace

EndHandler::EndHandler(Core& core, Travel& travel, Missions& missions)
    : core(core), travel(travel), missions(missions) {
  // The command captures `this`, so it must not run once the handler is gone.
  core.story.vocabulary.commands["FlowEnd"] = [this] { FlowEnd(); };
}

void EndHandler::ListNeeds(Needs& needs) {
  for (const auto chart : {flowchart::Chart::kMain, flowchart::Chart::kNext}) {
    for (const EndKey& key : EndKeys(chart)) {
      ListSubjects(key.test, needs);
      needs.AddAll(Needs::kMessage, AnswersOf(key));
      // Places are collected from the passed effects only; a place named in a failed effect would
      // have to be added here.
      for (const auto& [kind, name, count] : key.passed) {
        if (kind == EndEffect::kHideThief || kind == EndEffect::kBeginFirstDay)
          needs.Add(Needs::kPlace, name);
      }
    }
  }
}

void EndHandler::FlowEnd() {
  const flowchart::Flowchart& active = core.story.Active();
  // Points into the static tables of `EndKeys`, so it stays valid when an answer begins another
  // block. A name without a key does nothing.
  const EndKey* key = FindLast(EndKeys(active.chart), active.name);
  if (!key) return;
  for (const EndEffect& effect : AllHold(core, key->test) ? key->passed : key->failed)
    Perform(effect);
}

void EndHandler::Perform(const EndEffect& effect) {
  const std::string name(effect.name);
  switch (effect.kind) {
    case EndEffect::kAnswer: return FlowMessage(core, name);
    case EndEffect::kSay: core.story.NextFlowChart.Name = name; return;
    case EndEffect::kTake: return core.grants.AddItem(name, -effect.count);
    case EndEffect::kPay: return core.grants.AddMoney(-effect.count);
    case EndEffect::kJoin: core.hero.School = name; return;
    case EndEffect::kLoseBook:
      std::erase_if(core.saveData.Book, [&](const Book& book) { return book.Name == name; });
      return core.feedback.InfoShow("失去" + name);
    case EndEffect::kHideThief: return HideThief(name);
    case EndEffect::kBeginFirstDay:
      travel.MapConfim(name);
      core.saveData.SetDay(1);
      return core.saveData.SetTime(SaveData::kFirstHour);
    case EndEffect::kSortScriptures:
      core.feedback.OnProcess("整理佛经中", kSortingSeconds);
      return routines.Start(SettleBook(name));
    case EndEffect::kBeatHero:
      core.hero.SetHp(1);
      return core.feedback.InfoShow("你被揍得很惨，生命变成1……");
  }
}

void EndHandler::HideThief(std::string_view place) {
  Map* cave = FindLast(core.saveData.Map, place);
  // Checked first, so that running the key twice leaves him listed once.
  if (cave && std::ranges::count(cave->Content, kHiddenThief) == 0)
    cave->Content.emplace_back(kHiddenThief);
}

// Takes the mission by value, because the coroutine resumes after `Perform` and its local `name`
// have ended.
Routine EndHandler::SettleBook(std::string mission) {
  co_await Seconds(kSortingSeconds);
  // The first nine sortings end here; the tenth resets the count and updates the mission.
  if (++fojingnum < kSortingsNeeded) {
    core.feedback.InfoShow("还需要继续整理……");
    co_return;
  }
  fojingnum = 0;
  core.feedback.InfoShow("整理的差不多了……");
  missions.MissionUpdate(mission, 1);
}

}  // namespace vantrell
