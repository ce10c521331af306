/*
 * Pays out a row of growing gifts, one for each calendar day on which the player claims. Two saved
 * values carry the state: the count of gifts taken, which is also the index of the next one, and
 * the time of the last claim. A tap on a row passes through the checks to the payment, which
 * updates both values and draws the rows anew.
 */
#include "daily/sign_in.h"

#include "inventory/vouchers.h"

namespace vantrell {
namespace {

struct Gift {
  int money;
  int tickets;
  std::string_view card;
  int cards;
};

constexpr Gift kGifts[] = {{1000, 1, "木头人挂机卡", 2},    {2000, 1, "野猪王挂机卡", 2},
                           {3000, 2, "黑虎王挂机卡", 3},    {4000, 2, "黑虎王挂机卡", 4},
                           {6000, 3, "强盗王挂机卡", 3},    {8000, 3, "飞龙寨主挂机卡", 2},
                           {10'000, 3, "飞龙寨主挂机卡", 4}};

// Compares calendar days, not elapsed time: 23:59 and 00:01 differ, though only two minutes lie
// between them.
bool IsOneDay(DateTime a, DateTime b) {
  return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

}  // namespace

SignIn::SignIn(Core& core, NetworkGate& gate)
    : core(core), gate(gate), PanelQD(core.screen, "daily/SignIn") {}

void SignIn::ListNeeds(Needs& needs) {
  for (const Gift& gift : kGifts) needs.Add(Needs::kItem, gift.card);
}

void SignIn::QianDaoOpen() {
  if (!gate.Passes()) return;
  PanelQD.Show();
  ListDays();
}

void SignIn::QianDaoReceive(int step) {
  if (!gate.Passes()) return;
  if (HasClaimedToday()) return core.feedback.InfoShow("今日已签到！");
  if (step != core.saveData.Qiandaotimes) return core.feedback.InfoShow("未到签到日期！");
  QianDaoReward(step);
}

void SignIn::QianDaoReward(int step) {
  // Both saved values must change before ListDays runs, as it reads them to pick the captions and
  // the lit row.
  core.saveData.Qiandao = core.platform.clock.Now();
  ++core.saveData.Qiandaotimes;
  const Gift& gift = kGifts[step];
  core.grants.AddMoney(gift.money);
  core.grants.AddItem(kTreasureTicket, gift.tickets);
  core.grants.AddItem(gift.card, gift.cards);
  ListDays();
}

void SignIn::ListDays() {
  PanelQD.PanelQianDao.Clear();
  for (int step = 0; step < std::ssize(kGifts); ++step) {
    const Gift& gift = kGifts[step];
    const bool claimed = step < core.saveData.Qiandaotimes;
    const std::string caption = fmt::format("金钱*{}，{}*{}，{}*{}", gift.money, kTreasureTicket,
                                            gift.tickets, gift.card, gift.cards);
    ui::ButtonRow& day = PanelQD.PanelQianDao.Add(claimed ? "已领取" : caption,
                                                  [this, step] { QianDaoReceive(step); });
    day.SetPicture(claimed ? "7Open" : "7Close");
    day.SetEnabled(!claimed);
    // After the seventh claim the count is 7, which no row equals, so none is lit.
    day.SetLit(step == core.saveData.Qiandaotimes && !HasClaimedToday());
  }
}

bool SignIn::HasClaimedToday() const {
  return IsOneDay(core.platform.clock.Now(), core.saveData.Qiandao);
}

}  // namespace vantrell
