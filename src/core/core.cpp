/*
 * Wires the records' signals to the home screen and the story, so that a change of clock, money or
 * name shows itself; adopting a whole game repeats these updates by hand.
 */
#include "core/core.h"

namespace vantrell {

Core::Core(Platform& platform, Scenes& scenes) : platform(platform), scenes(scenes) {
  saveData.clockSet.Connect([this] { ShowClock(); });
  hero.moneySet.Connect([this] { ShowMoney(); });
  hero.nameSet.Connect([this] { story.m_player.name = hero.Name(); });

  story.portraitOf = [this](const std::string& speaker) -> flowchart::Portrait {
    if (speaker == flowchart::kHeroSpeaker) return {hero.Profile};
    return {NpcIcon(speaker), RarityOf(saveData.Npc, speaker)};
  };
}

void Core::Adopt(SaveData game) {
  // Replaces the hero's fields without going through SetName or SetMoney, so the lines below do
  // their work.
  saveData = std::move(game);
  ShowClock();
  ShowMoney();
  story.m_player.name = hero.Name();
}

void Core::ShowClock() {
  home.day.SetText(std::to_string(saveData.Day()));
  home.hour.SetText(std::to_string(saveData.Time()));
}

void Core::ShowMoney() { home.MoneyText.SetText(fmt::format("金钱：{}", hero.Money())); }

}  // namespace vantrell
