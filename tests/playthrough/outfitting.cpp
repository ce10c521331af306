/*
 * Turns what the hero has gathered into better gear and experience by tapping through the game's
 * own panels. Outfit notes the level, then spends treasure tickets, forges, buys packs and sells
 * spares in that order, so new pieces are already there when the spares are judged. Idle works
 * apart from it and looks after the idle card slots. The loops read the save again after their
 * taps and stop once tickets, material, money or cards run short.
 */
#include "playthrough/outfitting.h"

#include "daily/forge.h"
#include "daily/idle_training.h"
#include "inventory/vouchers.h"
#include "inventory/wearing.h"
#include "playthrough/obtaining.h"
#include "playthrough/upkeep.h"
#include "playthrough/walking.h"

namespace vantrell::playthrough {

namespace {

constexpr int kLevelsPerBand = 5;
constexpr int kTicketsPerHunt = 5;
constexpr std::size_t kIdleSlots = 10;

/// What to have forged on each round of the shops.
struct Order {
  std::string_view answer;
  std::string_view material;
  int usePerBand;
  int pieces;
};

constexpr Order kOrders[] = {{"兵器", "较好的生铁", 3, 2}, {"行头", "较好的布料", 2, 4}};

struct Pack {
  std::string_view title;
  int price;
};

/// One of each is bought, for as long as it costs less than a third of the purse.
constexpr Pack kPacks[] = {{"初级防具卡包", 5000},
                           {"中级防具卡包", 25'000},
                           {"中级武器卡包", 50'000},
                           {"高级防具卡包", 150'000},
                           {"高级武器卡包", 300'000}};

void HuntTreasure(Session& session) {
  while (session.Count("寻宝券") >= kTicketsPerHunt) {
    session.Open("寻宝");
    session.Tap("出发", "中级寻宝");
    session.Tap("点击开启宝箱");
    while (session.player.CanTap("row")) session.Tap("row");
    session.Wait(1);
  }
}

void Forge(Session& session, const Order& order) {
  // The band lies one below the hero's own: level 23 gives 23 / 5 = 4, less 1 is 3, so the label
  // is 15-20级 if kForgingBands allows it. A weapon there takes 3 * 4 = 12 of the material, and 24
  // are stocked up for two.
  const int band = std::clamp(session.hero().Level / kLevelsPerBand, 1, kForgingBands) - 1;
  const int use = order.usePerBand * (band + 1);
  StockUp(session, order.material, order.pieces * use);
  // StockUp spends no more than half of the purse, so there may be too little for even one piece.
  if (session.Count(order.material) < use) return;
  Say(session, "铁匠铺老板", "打造", {order.answer});
  session.Tap(fmt::format("{}-{}级", kLevelsPerBand * band, kLevelsPerBand * (band + 1)));
  session.Tap("较好");
  for (int piece = 0; piece < order.pieces && session.Count(order.material) >= use; ++piece)
    session.Tap("make");
}

void BuyPacks(Session& session) {
  for (const Pack& pack : kPacks) {
    // Prices rise down the list, so the first pack that is too dear ends the buying. A purse of
    // 15,000 still buys the first pack, one of 14,999 buys none.
    if (session.hero().Money() < 3 * pack.price) return;
    session.Open("装备卡包");
    session.Tap("购买", pack.title);
    while (session.player.TopPanel() == "daily/CardPack")
      session.Tap(session.player.CanTap("back") ? "back" : "card");
  }
}

void SellSpares(Session& session) {
  const SaveData& save = session.save();
  session.Open("装备");
  // Going from the back keeps the remaining indices valid when a sale takes a piece out of the
  // list.
  for (int index = static_cast<int>(save.Equip.size()) - 1; index >= 0; --index) {
    const Equip& piece = save.Equip[index];
    const Equip* worn = WornPiece(save, piece.Kind);
    // This also spares the worn piece itself and near equals: with 40 worn, a 39 stays and a 38.9
    // goes. A kind of which nothing is worn is left alone.
    if (!worn || piece.Score >= worn->Score - 1) continue;
    session.Tap(piece.Kind);
    session.Tap("出售", fmt::format("{}级 · 评分{}", piece.Level, Truncate(piece.Score)));
    session.Tap("确认出售");
  }
}

const Item* BestIdleCard(const SaveData& save) {
  const Item* best = nullptr;
  for (const Item& card : save.Item) {
    if (IsIdleCard(card) && card.Num > 0 && (!best || IdleCardExp(card) > IdleCardExp(*best)))
      best = &card;
  }
  return best;
}

}  // namespace

void SignIn(Session& session) {
  session.Open("签到");
  if (session.player.CanTap("金钱")) session.Tap("金钱");
}

void Outfit(Session& session) {
  // Noted before the work starts, so a Setback on the way does not make KeepUp repeat the whole
  // round at this level.
  session.outfittedAt = session.hero().Level;
  HuntTreasure(session);
  for (const Order& order : kOrders) Forge(session, order);
  BuyPacks(session);
  Tidy(session);
  SellSpares(session);
}

void Idle(Session& session) {
  // A reference, so the loops below see the slots change with each tap.
  const std::vector<GuajiSlot>& slots = session.save().Guajis;
  const auto row = [](const GuajiSlot& slot) { return fmt::format("可得经验：{}", slot.Exp); };
  Say(session, "老鸨", "挂机");
  // The oldest card is the first row that shows its experience.
  while (!slots.empty() && slots[0].Endtime <= session.player.platform.clock.Now())
    session.Tap("领取", row(slots[0]));
  // One slot is left for a card that will be completed at once.
  while (BestIdleCard(session.save()) &&
         slots.size() < kIdleSlots - (session.Count("挂机完成卡") == 0)) {
    // Without a 挂机完成卡 the limit is 10 - 1 = 9 slots, with one it is all 10.
    session.Tap("添加挂机卡");
    session.Tap("放入", BestIdleCard(session.save())->Name);
  }
  while (!slots.empty() && session.Count("挂机完成卡") > 0) {
    // The row's text is kept because it has to find the same slot twice, first to complete it and
    // then to claim it.
    const std::string best = row(std::ranges::max(slots, {}, &GuajiSlot::Exp));
    session.Tap("complete", best);
    session.Tap("领取", best);
  }
}

}  // namespace vantrell::playthrough
