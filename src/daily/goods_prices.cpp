/*
 * Prices a day's market and tells the stories that fit those prices. MarketNew draws distinct
 * goods and scales their catalogue prices by a boom, slump or steady factor. It returns names and
 * prices alone, so MarketNews compares them with the catalogue again to learn what moved. The
 * limits used there must therefore stay in step with the factors in the table.
 */
#include "daily/goods_prices.h"

#include <algorithm>

namespace vantrell {
namespace {

struct Factor {
  float low, high;
};

/// How a good's price moves. One that is not listed is always steady.
struct Temper {
  std::string_view Name;
  // Both limits are compared with the same draw, so slumpBelow includes the boom's share: 米, with
  // 0.30 and 0.60, booms on a draw of 0.2, slumps on 0.45 and stays steady on 0.7.
  float boomBelow;
  float slumpBelow;
  Factor boom;
  std::string_view rise;
  std::string_view fall;
};

constexpr Temper kTempers[] = {
    {"米",
     0.30f,
     0.60f,
     {1.5f, 2.0f},
     "\n江南地区水灾严重，粮食严重减产，<color=orange>米</color>价水涨船高。\n",
     "\n新任巡察使上任之初，体恤民情，开闸放粮，<color=red>米</color>价大跌。\n"},
    {"纸张",
     0.15f,
     0.45f,
     {1.8f, 2.4f},
     "\n当朝文学大家的作品甫一问世，豪贵之家竞相传写，一时间<color=orange>纸张</"
     "color>供不应求，洛阳纸贵。\n",
     "\n黄土高原的树林遭到大肆开发，大量<color=red>纸张</color>涌入市场，供大于求，纸价下跌。\n"},
    {"茶叶",
     0.25f,
     0.50f,
     {1.3f, 1.75f},
     "\n阴雨连绵耽误茶农采茶，<color=orange>茶叶</color>产量不足，价格上涨。\n",
     "\n西方洋人在坊市大量收茶，引得世人投资茶市场，但洋人采购有限，造成<color=red>茶叶</"
     "color>大量堆积，价格下跌。\n"},
    {"胭脂",
     0.30f,
     0.45f,
     {1.3f, 1.6f},
     "\n西湖举办洛神大会，吸引无数女子参加，<color=orange>胭脂</color>商人趁机提价。\n",
     "\n东施效颦引得众人反感，<color=red>胭脂</color>等化妆品亦被嫌弃，商人纷纷降价处理。\n"},
    {"丝绸",
     0.15f,
     0.40f,
     {1.45f, 1.9f},
     "\n能人刺绣，技艺精湛，产品出口名扬海外，<color=orange>丝绸</color>产业蓬勃发展。\n",
     "\n朴素之风在豪贵之家兴起，大户多穿粗布短褐，<color=red>丝绸</"
     "color>需求急剧下降，商人无奈降价。\n"},
    {"名酒",
     0.30f,
     0.60f,
     {1.35f, 1.65f},
     "\n借问酒家何处有，牧童遥指杏花村。酒文化深入人心，一壶<color=orange>名酒</"
     "color>就能卖出好价。\n",
     "\n各地名酒商家竞争激烈，不择手段者往酒里大幅掺水，买家品之如同白水，纷纷改从家庭作坊购买米酒"
     "，<color=red>名酒</color>一时无人问津。\n"},
    {"首饰",
     0.15f,
     0.40f,
     {1.3f, 2.0f},
     "\n奢侈之风盛行，女子以披金戴银为美，<color=orange>首饰</color>价格大涨。\n",
     "\n南洋运来大量珍珠宝石，寻常金银<color=red>首饰</"
     "color>与之相比黯然失色，无力与之竞争，只能降价。\n"},
    {"古玩",
     0.03f,
     0.50f,
     {1.5f, 2.6f},
     "\n当今圣上爱好古董，号令天下收集进贡，大量古董被征收入宫，<color=orange>古玩</"
     "color>市价大涨。\n",
     "\n前朝大墓被无意发掘，无数古董流传出来，<color=red>古玩</color>市场受到冲击。\n"},
};

constexpr Factor kSlump{0.4f, 0.8f};
constexpr Factor kSteady{0.95f, 1.05f};
constexpr std::size_t kTradableGoods = 8;
constexpr std::size_t kGoodsPerDay = 5;
constexpr int kEventsPerDay = 4;

}  // namespace

std::vector<LimitNum> MarketNew(const GameData& gameData, Draws& draws) {
  std::vector<LimitNum> pool = gameData.Goods;
  pool.resize(std::min(pool.size(), kTradableGoods));

  std::vector<LimitNum> today;
  int eventsLeft = kEventsPerDay;
  while (today.size() < kGoodsPerDay && !pool.empty()) {
    const auto good = pool.begin() + draws.Range(0, static_cast<int>(pool.size()));
    const float r = draws.Fraction();
    const Temper* temper = FindLast(kTempers, good->Name);
    Factor factor = kSteady;
    // With four events for five goods, at least one good of a full day stays steady, whatever it
    // draws.
    if (temper && eventsLeft >= 1 && r < temper->slumpBelow) {
      factor = r < temper->boomBelow ? temper->boom : kSlump;
      --eventsLeft;
    }
    const float price = draws.Between(factor.low, factor.high) * static_cast<float>(good->Num);
    today.push_back({good->Name, Truncate(price)});
    // A drawn good leaves the pool so that it can't appear twice. This ends the iterator's life,
    // so its name and price are read before.
    pool.erase(good);
  }
  return today;
}

std::string MarketNews(const GameData& gameData, const std::vector<LimitNum>& today) {
  std::string news;
  for (const LimitNum& good : today) {
    const LimitNum* base = FindLast(gameData.Goods, good.Name);
    const Temper* temper = FindLast(kTempers, good.Name);
    if (!base || !temper) continue;
    // The smallest boom factor in the table is 1.3, while a steady price stays within 1.05 times
    // the base. The slump limit below is truncated just as the price was: a base of 99 gives 79,
    // not 79.2.
    if (good.Num >= base->Num * 1.3) {
      news += temper->rise;
    } else if (good.Num <= Truncate(static_cast<float>(base->Num) * kSlump.high)) {
      news += temper->fall;
    }
  }
  return news.empty() ? "\n今天市场平稳。" : news;
}

}  // namespace vantrell
