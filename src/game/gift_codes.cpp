/*
 * Turns a typed gift code into grants, driven by one table of bundles. The panel's button leads to
 * a check against the codes in the save, then to a search of the table, and a match is paid out
 * and recorded.
 */
#include "game/gift_codes.h"

#include <algorithm>

namespace vantrell {
namespace {

struct Bundle {
  // A pointer to a settings field, so the table stays constant while the code is read from the
  // settings at each attempt.
  std::string GiftSettings::*code;
  std::vector<LimitNum> items;
  std::vector<std::string> pieces;  // come as red reward cards
  int money = 0;
};

const Bundle kBundles[] = {
    {.code = &GiftSettings::luck,
     .items = {{"寻宝券", 2}, {"瘪瘪的包裹", 5}, {"鼓鼓的包裹", 3}, {"刮刮乐", 5}, {"彩票", 10}}},
    {.code = &GiftSettings::outfit,
     .pieces = {"麻布头巾", "麻布衣", "麻布手套", "麻布裤子", "麻布鞋"}},
    {.code = &GiftSettings::money, .money = 3000},
    {.code = &GiftSettings::training,
     .items = {{"寻宝券", 3}, {"挂机完成卡", 1}, {"挂机加速卡", 4}}},
};

// Items and money are granted at once, while pieces go to `rewards` as cards in a single call,
// which is skipped for a bundle without pieces.
void Give(const Bundle& bundle, Grants& grants, Rewards& rewards) {
  for (const LimitNum& item : bundle.items) grants.AddItem(item.Name, item.Num);
  if (bundle.money > 0) grants.AddMoney(bundle.money);

  std::vector<Reward> cards;
  for (const std::string& piece : bundle.pieces) cards.push_back({kRewardEquip, piece, "red"});
  if (!cards.empty()) rewards.Show(cards);
}

}  // namespace

GiftCodes::GiftCodes(Core& core, Rewards& rewards)
    : core(core), rewards(rewards), PanelLiBao(core.screen, "game/GiftCode") {
  PanelLiBao.confirm.OnTap([this] { LiBaoConfim(); });
}

// Walks the same table that pays out, so a new bundle's names are covered without a change here.
void GiftCodes::ListNeeds(Needs& needs) {
  for (const Bundle& bundle : kBundles) {
    for (const LimitNum& item : bundle.items) needs.Add(Needs::kItem, item.Name);
    needs.AddAll(Needs::kEquip, bundle.pieces);
  }
}

void GiftCodes::LiBaoOpen() {
  PanelLiBao.Libaoinput.SetText({});
  PanelLiBao.Raise();
}

void GiftCodes::LiBaoConfim() {
  const std::string code = PanelLiBao.Libaoinput.Text();
  const GiftSettings& codes = core.platform.settings.gifts;
  // A reference, so the `push_back` below writes into the running save.
  std::vector<std::string>& redeemed = core.saveData.Libaos;
  if (code.empty()) return core.feedback.InfoShow("请输入礼包码！");
  if (std::ranges::count(redeemed, code) > 0) return core.feedback.InfoShow("礼包码已使用！");

  for (const Bundle& bundle : kBundles) {
    if (codes.*bundle.code != code) continue;
    Give(bundle, core.grants, rewards);
    // Only a matched code is recorded, and the search ends here, so one entry pays at most one
    // bundle.
    return redeemed.push_back(code);
  }
  if (code == codes.testPanel) testPanelWanted.Emit();
  core.feedback.InfoShow("无效的礼包码！");
}

}  // namespace vantrell
