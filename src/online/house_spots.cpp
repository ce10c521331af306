/*
 * Plays built-in spots behind the advertising interface. Load waits briefly and then marks its
 * placement as ready, Play uses that up and starts the countdown, and Close stops it and reports
 * how far the player got. Listeners hear of the stages by notice.
 */
#include "online/house_spots.h"

#include <cmath>

namespace vantrell {
namespace {

struct Spot {
  const char* picture;
  const char* title;
  std::array<const char*, 3> slogans;  // each for a third of the time
};

constexpr Spot kSpots[] = {
    {"Map同福客栈",
     "同福客栈",
     {"走了一天江湖，脚可还好？", "热水管够，被子晒过，\n房顶昨天刚补好。",
      "同福客栈——\n打架请到门外。"}},
    {"Item金疮药",
     "回春堂金疮药",
     {"人在江湖飘，哪能不挨刀。", "一抹止血，两抹结痂，\n三抹就能回去接着挨。",
      "回春堂——\n盼您别来，又怕您不来。"}},
    {"Map福威镖局",
     "福威镖局",
     {"山高，路远，强盗多。", "我们的镖师，\n和每一位寨主都喝过酒。",
      "福威镖局——\n人不一定到，货一定到。"}},
    {"Npc铁匠铺老板",
     "襄阳铁匠铺",
     {"还在等悬崖底下捡神兵？", "去年跳下去三十位少侠，\n捡着的只有二十九副担架。",
      "铁匠铺——\n平地就能买。"}}};

}  // namespace

HouseSpots::HouseSpots(Core& core) : frames(core.frames), panel(core.screen, "online/Spot") {
  panel.progress.SetRange(0, kSpotSeconds);
  panel.sign.OnTap([this] { Tell(Notice::kClicked, showing); });
  panel.close.OnTap([this] { Close(); });
}

void HouseSpots::Initialize(const std::string& appId, const std::string& appKey) {
  initialized = !appId.empty() && !appKey.empty();
}

Routine HouseSpots::Fetch(std::string placement) {
  co_await Seconds(kLoadSeconds);
  if (initialized) {
    loaded = placement;
    Tell(Notice::kLoadSuccess, {placement});
  } else {
    Tell(Notice::kLoadError, {placement, "no application id or key is set"});
  }
}

void HouseSpots::Play(const std::string& placement) {
  if (!IsReady(placement)) return Tell(Notice::kPlayError, {placement, "no spot is loaded"});
  // One load serves one play; the next needs another Load.
  loaded.reset();
  showing = {placement};
  playing.Start(Run());
}

Routine HouseSpots::Run() {
  // Goes round the table across plays: the fifth spot is the first again.
  const Spot& spot = kSpots[turn++ % std::size(kSpots)];
  panel.sign.SetPicture(spot.picture, "orange");
  panel.title.SetText(spot.title);
  panel.Show();
  Tell(Notice::kPlayStart, showing);

  const double start = frames.Now();
  for (double time = 0; time < kSpotSeconds; time = frames.Now() - start) {
    panel.progress.SetValue(time);
    // Three slogans share nine seconds: at 4.5 the index is 4.5 / 9 * 3 = 1.5, cut to 1. The loop
    // ends before 9, where the index would be 3 and `at` would throw.
    panel.slogan.SetText(spot.slogans.at(Truncate(time / kSpotSeconds * spot.slogans.size())));
    // Rounded up, so 0.8 seconds left still reads 1 and the countdown does not show 0.
    panel.countdown.SetText(
        fmt::format("{}秒后可领取奖励", Truncate(std::ceil(kSpotSeconds - time))));
    co_await NextFrame();
  }
  panel.progress.SetValue(kSpotSeconds);
  panel.countdown.SetText("<color=lime>播放完毕，关闭即可领取</color>");
  showing.completed = true;
  Tell(Notice::kPlayEnd, showing);
}

void HouseSpots::Close() {
  // Stopped first, so that a spot closed early cannot go on to be marked as completed.
  playing.StopAll();
  panel.Hide();
  showing.text = showing.completed ? "watched to the end" : "left early";
  Tell(Notice::kClosed, showing);
}

void HouseSpots::Tell(Notice notice, const Report& report) const {
  // A notice that nobody listens for is dropped.
  if (const auto listener = listeners.find(notice); listener != listeners.end()) {
    listener->second(report);
  }
}

}  // namespace vantrell
