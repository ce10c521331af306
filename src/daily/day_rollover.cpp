/*
 * Settles a new day in one pass, then looks at missions after a short wait. NewDay shows the
 * banner, resets the daily counters, pays for arena wins and renews bounties and market before it
 * saves. NewDayMission then completes the gathering mission if its items are held, and announces
 * at most one offer.
 */
#include "daily/day_rollover.h"

#include "battle/arena.h"
#include "daily/goods_prices.h"

namespace vantrell {
namespace {

constexpr int kRumoursPerDay = 10;

/// A mission that is offered each morning from a certain day on, until it is accepted.
struct Offer {
  int firstDay;
  std::string_view mission;
  std::string_view message;
};

// Only the first that is due is made.
constexpr Offer kOffers[] = {{6, "地字通缉令", "27-9地字通缉令"}, {11, "五岳和鸣", "28-9五岳和鸣"}};

// Also the mission of the second offer, which is how ListNeeds covers it; the two names must
// match.
constexpr std::string_view kGatheringMission = "五岳和鸣";
constexpr std::string_view kGatheredItem = "五岳剑法心得";
constexpr int kGatheredCount = 5;

}  // namespace

DayRollover::DayRollover(Core& core, SaveSlots& saves, Missions& missions, Bounties& bounties)
    : core(core),
      saves(saves),
      missions(missions),
      bounties(bounties),
      PanelEvery(core.screen, "daily/DayBanner") {}

void DayRollover::ListNeeds(Needs& needs) {
  for (const Offer& offer : kOffers) {
    needs.Add(Needs::kMission, offer.mission);
    needs.Add(Needs::kMessage, offer.message);
  }
  needs.Add(Needs::kItem, kGatheredItem);
}

void DayRollover::NewDay() {
  SaveData& save = core.saveData;
  PanelEvery.Raise();
  disappear.Restart();
  PanelEvery.banner.SetText(
      fmt::format("<size=100>第{}天</size>\n已进行自动存档\n市场货物已更新\n公告栏悬赏已更新\n"
                  "传闻数量已刷新\n赌场下注数已刷新",
                  save.Day()));
  save.Saveday = save.Day();
  save.Newsnum = kRumoursPerDay;
  for (const SaveCounter counter : {kBetsToday, kVideosShown, kVideosWatched}) {
    save.SaveNum[counter] = 0;
  }
  if (save.Arena >= 1) core.grants.AddMoney(Product(save.Arena, Arena::kSalaryPerWin));
  core.feedback.MessageShow(fmt::format("你来到了第{}天，已自动存档", save.Day()));
  bounties.XuanShangNew();
  save.MarketGoods = MarketNew(core.gameData, core.draws);
  // Has to follow the renewals and payments, so that the slot holds the new day's bounties and
  // market.
  saves.SaveGame(kAutoSlot);
  routines.Start(NewDayMission());
}

Routine DayRollover::NewDayMission() {
  co_await Seconds(1.5f);
  const Lookups& is = core.lookups;
  if (is.IsMissAccept(kGatheringMission) && !is.IsMissComplete(kGatheringMission) &&
      is.ItemCheck(kGatheredItem, kGatheredCount)) {
    missions.MissionComplete(kGatheringMission);
  }
  for (const Offer& offer : kOffers) {
    // On day 12 the first offer is still the one made while it is not accepted; the second gets
    // its turn after that.
    if (core.saveData.Day() < offer.firstDay || is.IsMissAccept(offer.mission)) continue;
    core.story.BroadcastFlowMessage(std::string(offer.message));
    break;
  }
}

}  // namespace vantrell
