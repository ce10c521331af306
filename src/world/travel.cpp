/*
 * Moves the hero through the tree of places and keeps the clock. Entering and going back both end
 * in MapConfim, which redraws the cards and records the new scene, and then cost an hour through
 * AddTime. Cards lead onwards: a place's button calls SwitchMap, a person's buttons emit signals
 * for others to handle.
 */
#include "world/travel.h"

#include <algorithm>

#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

struct Arrival {
  std::string_view Name;
  std::string_view message;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  bool (*holds)(const Core&);
};

constexpr Arrival kArrivals[] = {
    {"明教总坛", "160明教总坛",
     [](const Core& c) { return c.lookups.IsMissStepOnly("何为正义", 0); }},
    {"天龙寺", "天龙寺冲突",
     [](const Core& c) { return c.saveData.Saveday > 9 && !c.lookups.BookCheck("六脉神剑心法"); }},
    {"襄阳城", "272襄阳城",
     [](const Core& c) {
       return c.lookups.IsMissStepOnly("地字通缉令", 2) && c.saveData.Time() > 20;
     }},
    {"聚贤庄", "197聚贤庄", [](const Core& c) { return c.lookups.IsMissStepOnly("丐帮之路", 7); }},
};

struct Gate {
  std::string_view Name;
  std::string_view school;
};

constexpr Gate kGates[] = {{"少林外门", "少林"}, {"少林内门", "少林"}, {"武当内门", "武当"},
                           {"华山内门", "华山"}, {"魔教内堂", "魔教"}, {"丐帮内门", "丐帮"}};

/// A node whose card shows another name.
struct Alias {
  std::string_view Name;
  std::string_view caption;
};

constexpr Alias kAliases[] = {
    {"赌场", "罪恶深渊"}, {"赌场老板", "罪恶深渊老板"}, {"赌徒", "深陷罪恶的人"}};

constexpr int kHoursPerDay = 24;

}  // namespace

std::string_view ShownName(std::string_view name) {
  const Alias* alias = FindLast(kAliases, name);
  return alias ? alias->caption : name;
}

Travel::Travel(Core& core) : core(core), view(&core.home, "place") {
  view.back.OnTap([this] { BackScene(); });
}

void Travel::ListNeeds(Needs& needs) {
  for (const Arrival& arrival : kArrivals) {
    needs.Add(Needs::kPlace, arrival.Name);
    needs.Add(Needs::kMessage, arrival.message);
  }
  for (const Gate& gate : kGates) needs.Add(Needs::kPlace, gate.Name);
}

// Takes its own copy of the name, which stays valid even if Clear drops the card whose handler
// held it.
void Travel::MapConfim(std::string place) {
  // Runs on a redraw too, so the message goes out again for as long as its condition holds.
  if (WhatMap(place) >= 0) SendArrivalMessage(place);

  view.SceneContent.Clear();
  for (const Map& node : core.saveData.Map) {
    if (node.Name != place) continue;
    for (const std::string& name : node.Content) AddCard(name);
  }
  view.title.SetText(ui::Literal(place));
  // A redraw of the same place gives neither the message nor the replay, so the old sceneName must
  // stay until after this test.
  if (place != sceneName) {
    core.feedback.MessageShow("你来到了" + ui::Literal(place));
    view.SceneContent.Replay();
  }
  sceneName = std::move(place);
  core.saveData.Mapname = sceneName;
}

void Travel::AddTime(int hours) {
  SaveData& save = core.saveData;
  int hour = Sum(save.Time(), hours);
  // Rolls over one day at most: 23 plus 1 becomes 0 on the next day, but 23 plus 30 would leave
  // 29.
  if (hour >= kHoursPerDay) {
    save.SetDay(Sum(save.Day(), 1));
    hour -= kHoursPerDay;
  }
  save.SetTime(hour);
}

void Travel::SwitchMap(const std::string& target) {
  // A refused hero stays put and loses no time.
  if (const Gate* gate = FindLast(kGates, target); gate && core.hero.School != gate->school) {
    return core.feedback.InfoShow("你还未加入此门派，不可进入！");
  }
  // The arrival is judged by the hour before the walk. Entering 襄阳城 at 20 fails its test for later
  // than 20, and only then does the clock reach 21.
  MapConfim(target);
  AddTime(1);
}

void Travel::BackScene() {
  // Nodes hold no link to their parent, so the first one that lists the scene is taken.
  const auto parent = std::ranges::find_if(core.saveData.Map, [this](const Map& node) {
    return std::ranges::find(node.Content, sceneName) != node.Content.end();
  });
  if (parent == core.saveData.Map.end()) return core.feedback.InfoShow("已到达最顶层地图！");
  MapConfim(parent->Name);
  AddTime(1);
}

void Travel::SendArrivalMessage(std::string_view place) {
  const Arrival* arrival = FindLast(kArrivals, place);
  if (arrival && arrival->holds(core)) {
    core.story.BroadcastFlowMessage(std::string(arrival->message));
  }
}

void Travel::AddCard(const std::string& name) {
  const Map* node = FindLast(core.saveData.Map, name);
  // A name without a node is logged and gets no card; the rest of the place is still drawn.
  if (!node) return LogError("The world lists {}, which is no place or person", name);
  const bool isPerson = node->Kind == Map::kPerson;

  PlaceCard& card = view.SceneContent.Add();
  // Only the title uses the alias. The picture, the handlers and the signals need the real name,
  // since that is what the map is searched by.
  card.title.SetText(ui::Literal(ShownName(name)));
  card.icon.SetPicture(isPerson ? NpcIcon(name) : "Map" + name,
                       isPerson ? RarityOf(core.saveData.Npc, name) : "");
  card.enter.SetShown(node->Kind == Map::kPlace);
  card.enter.OnTap([this, name] { SwitchMap(name); });
  card.view.SetShown(isPerson);
  card.view.OnTap([this, name] { personViewed.Emit(name); });
  card.interact.SetShown(isPerson);
  card.interact.OnTap([this, name] { personChosen.Emit(name); });
}

}  // namespace vantrell
