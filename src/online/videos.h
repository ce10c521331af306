#pragma once

#include <memory>

#include "core/core.h"
#include "online/advertising.h"

namespace vantrell {

struct VideosPanel : ui::Panel {
  using Panel::Panel;
  ui::Picture prize{this, "prize"};
  ui::Label ADNum1{this, "allowed"};
  ui::Label ADNum2{this, "left"};
  ui::Button watch{this, "watch", "观看视频"};
  ui::CloseButton close{this};
};

/// Treasure tickets for watching a video to its end, so many times for each level and day.
class Videos {
 public:
  static constexpr int adlimit = 20;

  Videos(Core& core, Advertising& advertising);
  static void ListNeeds(Needs& needs);

  void Open();
  /// Acts on the notices that have arrived since the last frame, in their order.
  void Tick();

 private:
  class Inbox;

  void PreLoadAD();
  void Happened();
  void OnAdClosedCallback(bool completed);
  void ADNumShow();

  Core& core;
  Advertising& advertising;
  const AdvertisingSettings& settings = core.platform.settings.advertising;
  VideosPanel panel;
  std::shared_ptr<Inbox> inbox;  // with the listeners, which may outlive the scene
  bool isadload = false;         // a load was asked for, and no video has been found ready since
};

}  // namespace vantrell
