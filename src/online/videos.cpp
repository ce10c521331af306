/*
 * Plays reward videos and hands out tickets for those watched to the end. The advertising
 * listeners only put their notices into `Inbox`, under its lock; `Tick` takes them out and acts on
 * them, so game state and panel are left to the thread that calls it. A tap on the watch button
 * runs `Happened`, which asks for a load or plays a video that is ready. The reward comes later,
 * with the closed notice.
 */
#include "online/videos.h"

#include <mutex>

#include "inventory/item_picture.h"
#include "inventory/vouchers.h"
#include "online/reachability.h"
#include "platform/log.h"

namespace vantrell {
namespace {

using Notice = Advertising::Notice;

constexpr int kTicketsPerView = 2;

struct Subscription {
  Notice notice;
  std::string_view name;  // in the log
};

constexpr Subscription kSubscriptions[] = {
    {Notice::kLoadSuccess, "OnAdLoadSuccessCallback"}, {Notice::kLoadError, "OnAdErrorCallback"},
    {Notice::kPlayStart, "OnAdPlayStartCallback"},     {Notice::kClicked, "OnAdClickedCallback"},
    {Notice::kClosed, "OnAdClosedCallback"},           {Notice::kPlayEnd, "OnAdPlayEndCallback"},
    {Notice::kPlayError, "OnAdPlayErrorCallback"}};

}  // namespace

/// Carries notices from any thread to the main one.
class Videos::Inbox {
 public:
  using Arrival = std::pair<Subscription, Advertising::Report>;

  void Put(Arrival arrival) {
    const std::lock_guard lock(mutex);
    arrivals.push_back(std::move(arrival));
  }
  std::vector<Arrival> TakeAll() {
    const std::lock_guard lock(mutex);
    // Empties the list in the same locked step, so a notice is handed over once, and one that
    // arrives during handling waits for the next call.
    return std::exchange(arrivals, {});
  }

 private:
  std::mutex mutex;
  std::vector<Arrival> arrivals;
};

Videos::Videos(Core& core, Advertising& advertising)
    : core(core),
      advertising(advertising),
      panel(core.screen, "online/Videos"),
      inbox(std::make_shared<Inbox>()) {
  panel.watch.OnTap([this] { Happened(); });
  // The listeners are in place before the service starts, so that its first notices are not
  // missed.
  PreLoadAD();
  advertising.Initialize(settings.appId, settings.appKey);
}

void Videos::ListNeeds(Needs& needs) { needs.Add(Needs::kItem, kTreasureTicket); }

void Videos::PreLoadAD() {
  for (const Subscription& subscription : kSubscriptions) {
    // Each listener shares ownership of the inbox and copies its subscription, and so needs
    // nothing of `Videos` itself.
    advertising.Listen(subscription.notice,
                       [inbox = inbox, subscription](const Advertising::Report& report) {
                         inbox->Put({subscription, report});
                       });
  }
}

void Videos::Open() {
  PresentItem(panel.prize, core.gameData, kTreasureTicket);
  ADNumShow();
  panel.Show();
}

void Videos::Tick() {
  for (const auto& [subscription, report] : inbox->TakeAll()) {
    LogInfo("{} {} {}", subscription.name, report.placement, report.text);
    // Without this, a failed load would leave `Happened` telling the player to wait, and no tap
    // would ask for another load.
    if (subscription.notice == Notice::kLoadError) isadload = false;
    if (subscription.notice == Notice::kClosed) OnAdClosedCallback(report.completed);
  }
}

void Videos::Happened() {
  if (!IsNetworkReachability(core)) return;
  // Until a video is ready, the first tap asks for a load and further taps only say to wait, so
  // loads do not pile up.
  if (!advertising.IsReady(settings.placement)) {
    if (isadload) return core.feedback.InfoShow("广告加载中，请等待！");
    advertising.Load(settings.placement);
    isadload = true;
    return core.feedback.InfoShow("广告加载中，请稍后再试！");
  }
  isadload = false;
  if (core.saveData.SaveNum.at(kVideosWatched) >= adlimit) {
    return core.feedback.InfoShow(
        fmt::format("每一级最多播放{}次广告，已达到当前等级的上限", adlimit));
  }
  advertising.Play(settings.placement);
}

void Videos::OnAdClosedCallback(bool completed) {
  if (completed) {
    // Counts the view before the toast, which tells what is left: the third video leaves 20 - 3 =
    // 17. A video closed early costs no view and gives no ticket.
    const int watched = ++core.saveData.SaveNum.at(kVideosWatched);
    core.grants.AddItem(kTreasureTicket, kTicketsPerView);
    core.feedback.InfoShow(fmt::format("当前等级还能播放{}次广告", adlimit - watched));
    advertising.Load(settings.placement);
  } else {
    core.feedback.InfoShow("广告播放失败！");
  }
  ADNumShow();
}

void Videos::ADNumShow() {
  const auto remainder = [this](SaveCounter counter) {
    return fmt::format("{}/{}", Sum(adlimit, Negated(core.saveData.SaveNum.at(counter))), adlimit);
  };
  panel.ADNum1.SetText(remainder(kVideosShown));
  panel.ADNum2.SetText(remainder(kVideosWatched));
}

}  // namespace vantrell
