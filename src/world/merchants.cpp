/*
 * Sells goods to the hero when the current person is a merchant. The trade signal leads to
 * InterectAction, which lists the stock; a chosen row leads to TradeAction, which stores the item
 * in goods and opens the buy box. The slider then redraws the total and the confirm button makes
 * the purchase. Both of these read goods, so TradeAction has to come first.
 */
#include "world/merchants.h"

#include "inventory/item_picture.h"

namespace vantrell {
namespace {

struct Stock {
  std::string_view Name;  // the merchant's
  std::vector<std::string_view> trades;
};
const Stock kStocks[] = {
    {"迎福客栈掌柜", {"咸鱼干", "臭豆腐", "锅巴", "点心", "火腿", "米粥", "米酒"}},
    {"韦郎君", {"木头人挂机卡", "李小渔挂机卡", "茯苓", "虎鞭", "彩票", "刮刮乐"}},
    {"同福客栈掌柜",
     {"火腿", "米粥", "酱肉包子", "蛋炒饭", "炒面", "珍珠翡翠白玉汤", "狗不理包子", "地三鲜",
      "红烧肉", "叫花鸡", "麻婆豆腐", "米酒", "汾酒", "杜康酒", "老白干"}},
    {"百晓生", {"西游记", "水浒传", "三国演义", "红楼梦", "网游天启纵横"}},
    {"药铺老板",
     {"小还丹", "承气饮", "黄连解毒丸", "金疮药", "玉真散", "三黄宝蜡丸", "金牛运功散",
      "牛黄解毒丸", "三七", "山药", "当归", "枸杞"}},
    {"赤脚医生", {"小还丹", "承气饮", "黄连解毒丸", "三七", "山药"}},
    {"铁匠铺老板", {"劣质的生铁", "普通的生铁", "较好的生铁"}},
    {"老管家", {"杜康酒", "老白干", "桃花酿", "竹叶青"}},
    {"回春堂老板",
     {"小还丹", "承气饮", "黄连解毒丸", "金疮药", "玉真散", "三黄宝蜡丸", "金牛运功散",
      "牛黄解毒丸", "天香断续胶", "白云熊胆丸", "九转彤云丹", "六阳正气丹", "三七", "山药", "当归",
      "枸杞", "牛黄", "丹参"}},
    {"赌场老板", {"筹码", "六味帝皇丸", "大麦茶", "花茶", "铁观音"}},
    {"杂货铺老板",
     {"菊花", "玫瑰", "香囊", "木头", "劣质的布料", "普通的布料", "较好的布料", "鲅鱼", "扇贝",
      "海胆"}},
};

constexpr int kLeastFavour = -40;
constexpr int kMostAtOnce = 50;
constexpr std::string_view kDiscountToken = "五岳令";
constexpr float kDiscount = 0.8f;

}  // namespace

// The factor applies to the whole sum and the fraction is dropped once, at the end: three items at
// 33 with the token come to 79.2, so 79.
int TradeCost(const Item& item, int quantity, bool withToken) {
  const float factor = withToken ? kDiscount : 1;
  return Truncate(factor * (static_cast<float>(quantity) * static_cast<float>(item.Buyprice)));
}

Merchants::Merchants(Core& core, Interaction& interaction, ItemOffers& offers)
    : core(core), interaction(interaction), offers(offers), box(core.screen, "world/BuyBox") {
  interaction.tradeWanted.Connect([this] { InterectAction(); });
  // The range is set before OnChange is connected, because TradeChange dereferences goods, which
  // is null until an item has been chosen.
  box.tradeslider.SetRange(0, kMostAtOnce);
  box.tradeslider.OnChange([this] { TradeChange(); });
  box.confirm.OnTap([this] { TradeConfim(); });
}

void Merchants::ListNeeds(Needs& needs) {
  for (const Stock& stock : kStocks) {
    needs.Add(Needs::kPerson, stock.Name);
    needs.AddAll(Needs::kItem, stock.trades);
  }
  needs.Add(Needs::kItem, kDiscountToken);
}

void Merchants::InterectAction() {
  const Npc& npc = interaction.CurrentNpc();
  // Favour is tested before the kind, so a disliked person who is no merchant gets the notice
  // about favour. Exactly -40 still trades.
  if (npc.Feeling < kLeastFavour) return core.feedback.InfoShow("好感度过低，不能交易！");
  if (npc.Kind != "商人") return core.feedback.InfoShow("不是商人，无法交易！");

  offers.Open("交易栏", "商品", "购买");
  const Stock* stock = FindLast(kStocks, npc.Name);
  // A merchant without an entry in kStocks leaves the list open with no rows.
  if (!stock) return;
  for (const std::string_view name : stock->trades) {
    offers.AddItem(name, std::nullopt, [this](const Item& item) { TradeAction(item); });
  }
}

void Merchants::TradeAction(const Item& item) {
  goods = &item;
  PresentItem(box.icon, core.gameData, item.Name);
  box.title.SetText(core.lookups.ciname(item.Name));
  box.tradeslider.SetValue(1);
  // Called directly so that the total is redrawn for the new item even if the slider already stood
  // at 1.
  TradeChange();
  box.Show();
}

void Merchants::TradeChange() {
  const int quantity = box.tradeslider.Value();
  box.tradenum.SetText(fmt::format("数量：{}", quantity));
  box.tradeprice.SetText(fmt::format("总价：{}", Product(quantity, goods->Buyprice)));
}

void Merchants::TradeConfim() {
  const int quantity = box.tradeslider.Value();
  // The slider's range starts at 0, so an empty purchase can reach this point.
  if (quantity == 0) return core.feedback.InfoShow("请选择数量！");
  // The token only has to be held; nothing here uses it up. Ten items at 100 cost 800 with it and
  // 1000 without.
  const int cost = TradeCost(*goods, quantity, core.lookups.ItemCheck(kDiscountToken, 1));
  if (core.hero.Money() < cost) return core.feedback.InfoShow("少侠，你的金钱不足哦");

  core.grants.AddMoney(-cost);
  core.grants.AddItem(goods->Name, quantity);
  core.feedback.MessageShow(
      fmt::format("你购买了{}*{}", core.lookups.ciname(goods->Name), quantity));
}

}  // namespace vantrell
