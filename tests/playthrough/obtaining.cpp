/*
 * Gets the hero goods, favour with a person, or a worse reputation. Obtain finds an item's source
 * in the tables and repeats one purchase, hunt, theft, catch, gathering or cooking until the hero
 * has enough; Befriend and Misbehave repeat in the same way until a figure in the save is reached.
 * Every pass reads the session afresh, and too little money ends the step with a Setback.
 */
#include "playthrough/obtaining.h"

#include "platform/text.h"
#include "playthrough/pastimes.h"
#include "playthrough/upkeep.h"
#include "playthrough/walking.h"

namespace vantrell::playthrough {

namespace {

enum Way { kShop, kStall, kHunt, kSteal, kFish, kGather, kCook };

struct Source {
  Way way;
  std::string_view person;
  std::string_view items;
};

// The first that has an item is used. A hero stays with the village's own until grown.
constexpr int kLeavesVillageAt = 6;
constexpr Source kVillageSources[] = {
    {kFish, {}, "鲅鱼"}, {kGather, {}, "当归"}, {kShop, "赤脚医生", "小还丹"}};
constexpr Source kSources[] = {
    {kShop, "迎福客栈掌柜", "锅巴 点心 火腿 米粥"},
    {kShop, "同福客栈掌柜",
     "酱肉包子 蛋炒饭 炒面 珍珠翡翠白玉汤 狗不理包子 地三鲜 红烧肉 叫花鸡 麻婆豆腐 汾酒 老白干"},
    {kShop, "回春堂老板",
     "小还丹 金疮药 三黄宝蜡丸 天香断续胶 九转彤云丹 黄连解毒丸 牛黄解毒丸 三七 山药 当归 枸杞"},
    {kShop, "杂货铺老板", "菊花 玫瑰 香囊 木头 普通的布料 较好的布料 鲅鱼 扇贝"},
    {kShop, "铁匠铺老板", "普通的生铁 较好的生铁"},
    {kShop, "百晓生", "西游记 水浒传 三国演义 红楼梦"},
    {kShop, "老管家", "竹叶青"},
    {kShop, "赌场老板", "筹码"},
    {kStall, "落魄书生", "诗经 论语 洛神赋 黄书 西厢记 金瓶梅"},
    {kStall, "波斯商人", "白夜行 海底两万里 肖申克的救赎"},
    {kHunt, "成年野猪", "野猪牙"},
    {kHunt, "黑虎王", "黑虎皮 货物"},
    {kHunt, "强盗王", "强盗令牌"},
    {kSteal, "蜘蛛", "蟾蜍 蜈蚣 毒蛇 蝎子 黑寡妇"},
    {kFish, {}, "黄花鱼 大马哈鱼 鲳鱼"},
    {kGather, {}, "黄连"},
    {kCook, {}, "鱼汤"},
};

constexpr int kMostBoughtAtOnce = 50;
/// Nobody's story passes through these people, so their favour does not matter.
constexpr std::string_view kVictims[] = {"仇语", "澜霞", "枯荣大师", "段公子", "江湖中人"};

const Source& SourceOf(const Session& session, std::string_view item) {
  const auto has = [&](const Source& source) {
    // Whole words are compared, so an item is not found by a part of another's name.
    return std::ranges::count(Words(source.items), item) > 0;
  };
  // Below level 6 当归 is gathered; from level 6 on the search goes to the second table, where 回春堂老板
  // sells it.
  if (const Source* near = std::ranges::find_if(kVillageSources, has);
      near != std::end(kVillageSources) && session.hero().Level < kLeavesVillageAt) {
    return *near;
  }
  const Source* source = std::ranges::find_if(kSources, has);
  if (source == std::end(kSources)) throw PlayError(fmt::format("no source of {} is known", item));
  return *source;
}

int Price(const Session& session, std::string_view item) {
  // The item has to be in the catalogue, as the result of the search is used at once.
  return FindLast(session.core().gameData.Item, item)->Buyprice;
}

void Buy(Session& session, std::string_view merchant, std::string_view item, int count) {
  // The money must cover the whole count, though at most 50 are bought in one go. For 120 the
  // caller's loop buys 50, 50 and 20, and each time asks only for the price of the rest.
  RequireMoney(session, count * Price(session, item));
  Approach(session, merchant, "交易");
  Pick(session, item);
  session.player.Set("quantity", std::min(count, kMostBoughtAtOnce));
  session.Tap("确认购买");
}

void BuyAtStall(Session& session, std::string_view seller, std::string_view book) {
  // One copy is paid for on each visit; the repetition in Obtain makes up the count.
  RequireMoney(session, Price(session, book));
  Say(session, seller, "闲聊", {book, "别的书", "不买了", "就到这儿"});
}

bool Carries(const Session& session, std::string_view person, std::string_view item) {
  return FindLast(FindLast(session.save().Npc, person)->Item, item);
}

void Steal(Session& session, std::string_view victim, std::string_view item) {
  Approach(session, victim, "偷窃");
  Pick(session, item);
  session.Tap("close");
}

}  // namespace

void Obtain(Session& session, std::string_view item, int count) {
  const auto enough = [&] { return session.Count(item) >= count; };
  if (enough()) return;
  const Source& source = SourceOf(session, item);
  // The condition is checked between passes, and a shop is asked only for what is still lacking.
  session.Repeat(fmt::format("getting {} {}", count, item), enough, [&] {
    switch (source.way) {
      case kShop: return Buy(session, source.person, item, count - session.Count(item));
      case kStall: return BuyAtStall(session, source.person, item);
      case kHunt: return Hunt(session, source.person);
      case kSteal:
        // A victim who carries none is left alone, and the fallthrough gathers once at 普通 in place
        // of the theft.
        if (Carries(session, source.person, item)) return Steal(session, source.person, item);
        [[fallthrough]];
      case kGather: return GatherOnce(session, item == "黄连" ? "简单" : "普通");
      case kFish: return FishOnce(session);
      case kCook: return Cook(session, item);
    }
  });
}

void StockUp(Session& session, std::string_view item, int count) {
  // Spends at most half the money: with 1000 and a price of 30, 1000 / 2 / 30 allows 16 more. If
  // it allows none, the target is what the hero already has and Obtain returns at once.
  const int affordable = session.hero().Money() / 2 / Price(session, item);
  Obtain(session, item, std::min(count, session.Count(item) + affordable));
}

void RequireMoney(const Session& session, int money) {
  if (session.hero().Money() < money) throw Setback{fmt::format("short of {} money", money)};
}

void Give(Session& session, std::string_view person, std::string_view gift) {
  Approach(session, person, "送礼");
  Pick(session, gift);
  session.Tap("close");
}

void Befriend(Session& session, std::string_view person, int favour) {
  const bool likesRoses = person == "李小渔";
  const std::string_view gift = likesRoses ? "玫瑰" : "香囊";
  // This only sets how many gifts to get at a time; the loop ends on the favour in the save.
  const int favourEach = likesRoses ? 10 : 5;
  const auto lacking = [&] { return favour - FindLast(session.save().Npc, person)->Feeling; };
  session.Repeat(
      fmt::format("befriending {}", person), [&] { return lacking() <= 0; },
      [&] {
        // Gifts are fetched only when none is left, and the division rounds up: 23 lacking at 5
        // each makes (23 + 4) / 5 = 5.
        if (session.Count(gift) == 0)
          Obtain(session, gift, (lacking() + favourEach - 1) / favourEach);
        Give(session, person, gift);
      });
}

void Misbehave(Session& session, int good) {
  session.Repeat(
      "picking pockets", [&] { return session.hero().Good <= good; },
      [&] {
        for (const std::string_view victim : kVictims) {
          const std::vector<BattleItem>& pockets = FindLast(session.save().Npc, victim)->Item;
          // One theft ends the pass, so the reputation is checked again before the next. The name
          // is copied because the theft may remove the entry that holds it.
          if (!pockets.empty()) return Steal(session, victim, std::string(pockets.front().Name));
        }
      });
}

void Hunt(Session& session, std::string_view foe) {
  // Recovery comes first, because the approach leads straight into the fight.
  Recover(session, 0.6);
  Approach(session, foe, "战斗");
}

}  // namespace vantrell::playthrough
