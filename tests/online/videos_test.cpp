/*
 * Drives the video rewards through two sources. The first test taps through the spots that the
 * game shows by default, from loading to the limit of twenty for a level. The second uses a source
 * that never has a video and sends its notices from another thread, to show that they take effect
 * only in Tick and that a spot watched to its end pays two tickets.
 */
#include <thread>

#include "game/game_manager.h"
#include "support/game_test.h"
#include "support/signing_in.h"

namespace vantrell {
namespace {

using testing::StartsWith;

/// Never has a video, and leaves its notices to the test.
struct ScriptedAdvertising : Advertising {
  void Listen(Notice notice, Listener listener) override { listeners[notice] = listener; }
  void Initialize(const std::string&, const std::string&) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Load(const std::string&) override { ++loads; }
  // IsReady is false throughout, so a call to this is an error in itself.
  void Play(const std::string&) override { FAIL(); }

  void TellFromAnotherThread(Notice notice, const Report& report) {
    // The temporary jthread joins when it is destroyed at the end of the statement, so the
    // listener has returned before the test goes on and the captured references stay valid.
    std::jthread([&] { listeners.at(notice)(report); });
  }

  std::map<Notice, Listener> listeners;
  int loads = 0;
};

class VideosTest : public GameTest {
 protected:
  int Tickets() const { return core().lookups.ItemNum("寻宝券"); }
};

TEST_F(VideosTest, OnlyASpotWatchedToItsEndPaysAndOnlyTwentyTimes) {
  const int tickets = Tickets();
  // One below the limit, so a single finished spot reaches it.
  core().saveData.SaveNum[kVideosWatched] = 19;
  OpenFromMenu(player, "看视频");
  Shot("videos");
  player.Tap("观看视频");
  player.Tap("观看视频");
  EXPECT_THAT(player.Screen(), ShowsAll("广告加载中，请稍后再试！", "广告加载中，请等待！"));
  player.Wait(1);
  player.Tap("观看视频");
  // Closed with half a second to go, which the countdown rounds up to 1, the spot pays nothing and
  // leaves the last of the twenty unused.
  player.Wait(HouseSpots::kSpotSeconds - 0.5);
  EXPECT_EQ(player.Text("countdown"), "1秒后可领取奖励");
  player.Tap("关闭");
  EXPECT_THAT(player.Screen(), ShowsAll("广告播放失败！", "1/20"));

  player.Tap("观看视频");
  player.Wait(1);
  player.Tap("观看视频");
  player.Wait(4);
  Shot("spot");
  player.Wait(HouseSpots::kSpotSeconds);
  player.Tap("关闭");
  EXPECT_THAT(player.Screen(), ShowsAll("当前等级还能播放0次广告", "20/20\n0/20"));
  EXPECT_EQ(Tickets(), tickets + 2);
  player.Wait(1);
  player.Tap("观看视频");
  EXPECT_THAT(player.Screen(), Shows("每一级最多播放20次广告，已达到当前等级的上限"));
}

TEST_F(VideosTest, NoticesWaitForTheMainThreadAndAFailedLoadIsTriedAgain) {
  using Notice = Advertising::Notice;
  const int tickets = Tickets();
  ScriptedAdvertising source;
  {
    Videos videos(core(), source);
    videos.Open();
    // A remote backend without a network stops the tap before any load; the count of 1 below comes
    // from the second tap alone.
    player.platform.settings.cloudServer = "https://example.org";
    player.Tap("观看视频");
    EXPECT_THAT(player.Screen(), Shows("当前没有联网"));
    player.platform.settings.cloudServer.clear();
    player.Tap("观看视频");
    EXPECT_EQ(source.loads, 1);

    // Drops what was logged so far, so that only the two notices are compared.
    log.TakeInfos();
    source.TellFromAnotherThread(Notice::kLoadError, {.text = "no fill"});
    source.TellFromAnotherThread(Notice::kClosed, {.completed = true});
    EXPECT_EQ(Tickets(), tickets);
    videos.Tick();
    EXPECT_EQ(Tickets(), tickets + 2);
    EXPECT_THAT(log.TakeInfos(), ElementsAre(Shows("no fill"), StartsWith("OnAdClosed")));
    player.Tap("观看视频");
    EXPECT_EQ(source.loads, 3);
  }
  // The source outlives Videos and still holds its listeners; a late notice must pay nothing.
  source.TellFromAnotherThread(Notice::kClosed, {.completed = true});
  EXPECT_EQ(Tickets(), tickets + 2);
}

}  // namespace
}  // namespace vantrell
