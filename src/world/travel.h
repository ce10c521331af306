#pragma once

#include <string>
#include <string_view>

#include "core/core.h"

namespace vantrell {

/// A place or a person inside the current place.
struct PlaceCard : ui::Row {
  using Row::Row;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Button enter{this, "enter", "进入"};
  ui::Button view{this, "view", "查看"};
  ui::Button interact{this, "interact", "互动"};
};

struct PlaceView : ui::Widget {
  using Widget::Widget;
  ui::Label title{this, "title"};
  ui::Button back{this, "back", "返回"};
  ui::Rows<PlaceCard> SceneContent{this, "cards"};
};

/// The root of the world tree.
inline constexpr std::string_view kWorld = "大地图";

/// The name that a place or person goes by on its card and in gossip.
std::string_view ShownName(std::string_view name);

/// Walks the world tree and moves the game clock.
class Travel {
 public:
  explicit Travel(Core& core);
  static void ListNeeds(Needs& needs);

  /// Where the hero stands; empty until the first place is entered.
  const std::string& SceneName() const { return sceneName; }

  /// Enters or redraws a place, at no cost in time.
  void MapConfim(std::string place);
  /// `hours` is less than a day.
  void AddTime(int hours);
  int WhatMap(std::string_view name) const { return LastIndex(core.saveData.Map, name); }

  // A person's two buttons, with the person's name.
  Signal<std::string> personViewed;
  Signal<std::string> personChosen;

 private:
  void SwitchMap(const std::string& target);
  void BackScene();
  void SendArrivalMessage(std::string_view place);
  void AddCard(const std::string& name);

  Core& core;
  PlaceView view;
  std::string sceneName;
};

}  // namespace vantrell
