/*
 * Builds the list of topics for the current person and turns the chosen one into a story message
 * or a direct action. TalkAction gathers topics from the option tables, the houses and the mission
 * steps, and they all pass through CreateDialog. ListNeeds and ListMessages walk the same tables
 * and use the same message builders, so a changed message format reaches both the topics and the
 * lists.
 */
#include "world/talk.h"

#include "ui/rich_text.h"
#include "world/end_keys.h"
#include "world/steward.h"
#include "world/story_bridge.h"

namespace vantrell {
namespace {

constexpr int kLeastFavour = -20;
constexpr int kFavourToMoveIn = 100;
// Stands where a step number would in an offer's message. Missions accepts steps from 0 up, so it
// cannot clash with a real one.
constexpr int kOfferStep = -9;

bool IsThing(const Npc& npc) { return npc.Kind == "物体"; }

std::string ChatMessage(std::string_view person) { return fmt::format("闲聊{}", person); }
std::string ExtraMessage(const TalkOption& chat) {
  return fmt::format("{}{}", chat.word, chat.person);
}
// The parts are joined without separators: mission 12, step 3 and person X give "123X", and an
// offer of that mission gives "12-9X".
std::string StepMessage(int mission, int step, std::string_view person) {
  return fmt::format("{}{}{}", mission, step, person);
}

void ForEachOption(const std::function<void(const TalkOption&)>& visit) {
  std::ranges::for_each(TalkDetail(), visit);
  std::ranges::for_each(MissionDetail(), visit);
}

}  // namespace

Talk::Talk(Core& core, Interaction& interaction, Houses& houses)
    : core(core),
      interaction(interaction),
      houses(houses),
      PanelDialogue(core.screen, "world/Talk") {
  interaction.talkWanted.Connect([this] { TalkAction(); });
}

void Talk::ListNeeds(Needs& needs) {
  ForEachOption([&](const TalkOption& option) {
    needs.Add(Needs::kPerson, option.person);
    ListSubjects(option.when, needs);
    switch (option.kind) {
      case TalkOption::kFeature: return needs.Add(Needs::kMessage, option.word);
      case TalkOption::kExtraChat: return needs.Add(Needs::kMessage, ExtraMessage(option));
      case TalkOption::kOffer: return needs.Add(Needs::kMission, option.word);
    }
  });
  for (const MissionOptions& mission : MissionSteps()) {
    needs.Add(Needs::kMission, mission.Name);
    for (const StepOption& option : mission.steps) {
      needs.Add(Needs::kPerson, option.person);
      needs.Add(Needs::kMessage, StepMessage(mission.number, option.step, option.person));
    }
  }
  needs.AddAll(Needs::kMessage, kStewardFeatures);
  needs.Add(Needs::kMessage, kGenericLineMessage);
}

void Talk::ListMessages(const GameData& catalogue, Needs& needs) {
  const auto addChat = [&](std::string_view name) {
    // Names in a place's content that the catalogue does not list as people are skipped, and so
    // are things, which TalkAction gives no chat.
    const Npc* npc = FindLast(catalogue.Npc, name);
    if (npc && !IsThing(*npc)) needs.Add(Needs::kMessage, ChatMessage(name));
  };
  for (const Map& place : catalogue.Map) std::ranges::for_each(place.Content, addChat);
  addChat(kHiddenThief);
  ForEachOption([&](const TalkOption& option) {
    if (option.kind != TalkOption::kOffer) return;
    needs.Add(Needs::kMessage,
              StepMessage(LastIndex(catalogue.Mission, option.word), kOfferStep, option.person));
  });
}

void Talk::TalkAction() {
  const Npc& npc = Person();
  // Exactly -20 is still enough to talk.
  if (npc.Feeling < kLeastFavour) return core.feedback.InfoShow("好感度过低，不能对话！");

  PanelDialogue.title.SetText(ui::Coloured(npc.Name, npc.Rarity));
  PanelDialogue.topics.Clear();
  // A thing gets no chat or house topic, just what the tables and mission steps hold for it.
  if (!IsThing(npc)) {
    CreateDialog("闲聊", [this] { Chat(); });
    AddHouseOption();
  }
  AddOptions(TalkDetail());
  if (IsSteward(npc.Name)) {
    for (const std::string_view word : kStewardFeatures) GiveFeature(word);
  }
  AddOptions(MissionDetail());
  AddSteps();
  PanelDialogue.Show();
}

void Talk::AddHouseOption() {
  // The topic needs a house to move into, and a steward can be neither invited nor sent away.
  if (core.saveData.MyHouse.empty() || IsSteward(Person().Name)) return;
  if (!houses.IsAtHome()) return CreateDialog("邀请入住", [this] { Invite(); });
  CreateDialog("取消入住", [this] {
    Answer("好，那我回去了。");
    houses.HouseCancel();
  });
}

void Talk::AddOptions(const std::vector<TalkOption>& options) {
  for (const TalkOption& option : options) {
    // Conditions are tested while the list is built, not again when a topic is chosen.
    if (option.person != Person().Name || !AllHold(core, option.when)) continue;
    switch (option.kind) {
      case TalkOption::kFeature: GiveFeature(option.word); break;
      case TalkOption::kExtraChat: GiveTalk(std::string(option.line), ExtraMessage(option)); break;
      case TalkOption::kOffer: GiveMission(option); break;
    }
  }
}

void Talk::AddSteps() {
  for (const MissionOptions& mission : MissionSteps()) {
    for (const auto& [step, person, line, when] : mission.steps) {
      // A step becomes a topic only if it belongs to this person, the lookup accepts it for the
      // mission and its own conditions hold.
      if (person == Person().Name && core.lookups.IsMissStepOnly(mission.Name, step) &&
          AllHold(core, when)) {
        GiveTalk(ui::Coloured(line, mission.colour), StepMessage(mission.number, step, person));
      }
    }
  }
}

void Talk::GiveMission(const TalkOption& offer) {
  const std::vector<Mission>& missions = core.saveData.Mission;
  for (int i = 0; i < std::ssize(missions); ++i) {
    // The loop goes on after a match, because the index is part of the message and each open
    // mission of that name needs its own topic.
    if (missions[i].Name != offer.word || missions[i].State != Mission::kNotAccepted) continue;
    GiveTalk(std::string(offer.line), StepMessage(i, kOfferStep, offer.person));
  }
}

void Talk::GiveFeature(std::string_view word) {
  // The word is both caption and message. Only the caption is coloured, since markup in the
  // message would keep it from matching the block that waits for the word.
  GiveTalk(ui::Coloured(word, "red"), std::string(word));
}

void Talk::GiveTalk(std::string line, std::string message) {
  CreateDialog(std::move(line),
               [this, message = std::move(message)] { FlowMessage(core, message); });
}

void Talk::CreateDialog(std::string line, std::function<void()> chosen) {
  PanelDialogue.topics.Add(std::move(line),
                           [this, chosen = std::move(chosen)] { WhatDialog(chosen); });
}

void Talk::WhatDialog(const std::function<void()>& chosen) {
  // Hidden before the action runs, so that a panel or line the action brings up does not appear
  // under the topics.
  PanelDialogue.Hide();
  chosen();
}

void Talk::Chat() {
  // At home a steward answers with a fixed line; otherwise the story's own chat for that person
  // starts.
  if (houses.IsAtHome() && IsSteward(Person().Name))
    return Answer("主人，您有什么需要尽管和我说。");
  FlowMessage(core, ChatMessage(Person().Name));
}

void Talk::Invite() {
  // A refusal ends here with a notice, before the house panel opens. A favour of exactly 100 is
  // accepted.
  if (Person().Feeling < kFavourToMoveIn) {
    return core.feedback.InfoShow(Person().Name + "没有理睬你的请求。");
  }
  houses.AskWhichHouse();  // first, so that the answer is read on top of it
  Answer("好啊，不过你的房子在哪呢？");
}

void Talk::Answer(std::string line) { GongJuDialog(core, Person().Name, std::move(line)); }

}  // namespace vantrell
