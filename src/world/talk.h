#pragma once

#include "world/houses.h"
#include "world/talk_options.h"

namespace vantrell {

struct TalkPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Buttons topics{this, "topics"};
  ui::CloseButton close{this};
};

/// Lists what can be said to the current person, and sends the story the chosen option's message.
class Talk {
 public:
  Talk(Core& core, Interaction& interaction, Houses& houses);

  static void ListNeeds(Needs& needs);
  /// The messages that depend on the catalogue: everyone's chat, and the offers.
  static void ListMessages(const GameData& catalogue, Needs& needs);

 private:
  void TalkAction();
  void AddHouseOption();
  void AddOptions(const std::vector<TalkOption>& options);
  void AddSteps();
  void GiveMission(const TalkOption& offer);
  void GiveFeature(std::string_view word);
  void GiveTalk(std::string line, std::string message);
  void CreateDialog(std::string line, std::function<void()> chosen);
  void WhatDialog(const std::function<void()>& chosen);
  void Chat();
  void Invite();
  void Answer(std::string line);
  const Npc& Person() const { return interaction.CurrentNpc(); }

  Core& core;
  Interaction& interaction;
  Houses& houses;
  TalkPanel PanelDialogue;
};

}  // namespace vantrell
