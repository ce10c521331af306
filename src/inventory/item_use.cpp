/*
 * Carries out the use of an item from the hero's bag. ItemUse first sorts out letters, which are
 * opened and kept, and kinds that cannot be used here, which get a toast. For the rest,
 * ApplyEffect picks the effect by name, one unit is taken and changed is emitted. Purses, parcels
 * and letters continue in coroutines, so their results arrive after ItemUse has returned, and the
 * first two emit changed again once they have paid out.
 */
#include "inventory/item_use.h"

#include <algorithm>

#include "inventory/consumables.h"
#include "platform/log.h"
#include "platform/text.h"

namespace vantrell {
namespace {

constexpr float kPayoutSeconds = 1;
constexpr int kMostEnergy = 200;
constexpr int kDearestInParcel = 3000;
constexpr std::string_view kRenameCard = "改名卡";

constexpr Band<int> kLottery[] = {{0.00005f, 5'000'000}, {0.0005f, 500'000}, {0.001f, 50'000},
                                  {0.05f, 5'000},        {0.35f, 100},       {1, 0}};
constexpr Band<int> kScratchCard[] = {
    {0.001f, 50'000}, {0.01f, 10'000}, {0.05f, 5'000}, {0.1f, 1'000},
    {0.2f, 500},      {0.6f, 100},     {1, 0}};

/// Something that takes a moment to open, and then yields a drawn amount.
struct Payout {
  std::string_view Name;
  std::string_view caption;
  int (*amount)(Draws&);
};

// Each nested draw lowers the highest possible result by one and favours small sums. The first
// purse gives 20 to 750, the second 100 to 2500.
constexpr Payout kPurses[] = {
    {"瘪瘪的钱包", "翻钱中，勿扰",
     [](Draws& d) { return d.Range(20, d.Range(250, d.Range(500, 753))); }},
    {"鼓鼓的钱包", "翻钱中，勿扰",
     [](Draws& d) { return d.Range(100, d.Range(500, d.Range(1000, 2503))); }},
    {"彩票", "开奖中，勿扰", [](Draws& d) { return BandOf(kLottery, d.Fraction()); }},
    {"刮刮乐", "刮奖中，勿扰", [](Draws& d) { return BandOf(kScratchCard, d.Fraction()); }},
};

// The first parcel yields 0 to 2 items, the second 1 to 3.
constexpr Payout kParcels[] = {
    {"瘪瘪的包裹", "翻东西中", [](Draws& d) { return d.Range(0, 3); }},
    {"鼓鼓的包裹", "翻东西中", [](Draws& d) { return d.Range(1, 4); }},
};

struct Drink {
  std::string_view Name;
  int energy;
};

constexpr Drink kDrinks[] = {{"咖啡", 50}, {"运动饮料", 100}};

/// The first row that fits an item says why it cannot be used here.
struct Refusal {
  std::string_view kind;
  std::string_view inEffect;
  std::string_view toast;
};

// Order matters: the 材料 rows that look for a word in the effect stand before the general one,
// which would otherwise hide their messages.
constexpr Refusal kRefusals[] = {
    {"丹药", "", "只能在战斗中使用！"},
    {"礼物", "", "只能在送礼中使用！"},
    {"材料", "打造", "打造材料，不可使用！"},
    {"材料", "炼药", "炼药材料，不可使用！"},
    {"材料", "烹饪", "烹饪材料，不可使用！"},
    {"材料", "", "不可使用！"},
    {"事件", "", "不可使用！"},
};

std::string ReadLetter(const Path& folder, const std::string& name) {
  try {
    // The name is tested before it is joined to the folder. The throw lands in the handler below,
    // so a bad name and a failed read both end in a log entry and the substitute text.
    if (!IsPlainFileName(name)) throw FileError("that is no file name");
    return ReadFile(folder / (name + ".txt"));
  } catch (const FileError& error) {
    LogError("Cannot read the letter {}: {}", name, error.what());
    return "找不到这封信的内容。";
  }
}

}  // namespace

// The pointers refer to the catalogue's own records, so they hold as long as its item list is
// unchanged. A price of exactly 3000 still qualifies.
std::vector<const Item*> ParcelCandidates(const GameData& catalogue) {
  std::vector<const Item*> candidates;
  for (const Item& item : catalogue.Item) {
    if (item.Kind != "事件" && item.Kind != "书信" && item.Buyprice <= kDearestInParcel) {
      candidates.push_back(&item);
    }
  }
  return candidates;
}

ItemUser::ItemUser(Core& core)
    : core(core),
      PanelLetter(core.screen, "inventory/Letter"),
      PanelGaiMing(core.screen, "inventory/Rename") {
  PanelGaiMing.confirm.OnTap([this] { GaiMingConfim(); });
}

void ItemUser::ListNeeds(Needs& needs) {
  ListConsumables(needs);
  for (const Payout& purse : kPurses) needs.Add(Needs::kItem, purse.Name);
  for (const Payout& parcel : kParcels) needs.Add(Needs::kItem, parcel.Name);
  for (const Drink& drink : kDrinks) needs.Add(Needs::kItem, drink.Name);
  needs.Add(Needs::kItem, kRenameCard);
}

void ItemUser::ItemUse(const std::string& name) {
  const Item* item = FindLast(core.saveData.Item, name);
  if (!item) return;
  if (item->Kind == "书信") return routines.Start(WatchBook(name));
  for (const Refusal& refusal : kRefusals) {
    if (item->Kind == refusal.kind && Contains(item->Effect, refusal.inEffect)) {
      return core.feedback.InfoShow(std::string(refusal.toast));
    }
  }

  ApplyEffect(name);
  int& energy = core.saveData.SaveNum[kEnergy];
  // Drinks add without a cap, so the cap is applied here: 150 + 100 becomes 200.
  energy = std::min(energy, kMostEnergy);
  core.grants.AddItem(name, -1);
  changed.Emit();
}

void ItemUser::ApplyEffect(std::string_view name) {
  if (const int purse = LastIndex(kPurses, name); purse >= 0) {
    // The routine gets a row index, not the name: it runs on after this call, when the string
    // behind the view may be gone, while the tables are constant.
    routines.Start(RandomMoney(purse));
  } else if (const int parcel = LastIndex(kParcels, name); parcel >= 0) {
    routines.Start(RandomItem(parcel));
  } else if (const Drink* drink = FindLast(kDrinks, name)) {
    core.saveData.SaveNum[kEnergy] = Sum(core.saveData.SaveNum[kEnergy], drink->energy);
    core.feedback.InfoShow("请在宝库中回复精力！");
  } else if (name == kRenameCard) {
    GaiMingShow();
  } else {
    Consume(name, core.hero, core.draws);
  }
}

Routine ItemUser::WatchBook(std::string name) {
  PanelLetter.title.SetText(core.lookups.ciname(name));
  PanelLetter.letter.SetText("<size=70>Loading……\n加载中……</size>");
  PanelLetter.Show();
  // Lets the loading text appear for a frame before the file is read, which holds up the thread.
  co_await EndOfFrame();
  PanelLetter.letter.SetText(ReadLetter(core.platform.assetsFolder / "letters", name));
}

Routine ItemUser::RandomMoney(int kind) {
  core.feedback.OnProcess(std::string(kPurses[kind].caption), kPayoutSeconds);
  co_await Seconds(kPayoutSeconds);
  core.grants.AddMoney(kPurses[kind].amount(core.draws));
  changed.Emit();
}

Routine ItemUser::RandomItem(int kind) {
  core.feedback.OnProcess(std::string(kParcels[kind].caption), kPayoutSeconds);
  co_await Seconds(kPayoutSeconds);
  // Gathered after the wait, so no pointers into the catalogue are held while the routine is
  // suspended.
  const std::vector<const Item*> candidates = ParcelCandidates(core.gameData);
  // With no candidates the count is 0, which keeps Pick from being called on an empty list and
  // leads to the same message as an empty parcel.
  const int count = candidates.empty() ? 0 : kParcels[kind].amount(core.draws);
  if (count == 0) core.feedback.InfoShow("包裹里空空如也……");
  for (int i = 0; i < count; ++i) core.grants.AddItem(core.draws.Pick(candidates)->Name, 1);
  changed.Emit();
}

// Toggles the panel and clears the input, whether it opens or closes.
void ItemUser::GaiMingShow() {
  PanelGaiMing.SetShown(!PanelGaiMing.IsShown());
  PanelGaiMing.GaiMingText.SetText({});
}

void ItemUser::GaiMingConfim() {
  if (PanelGaiMing.GaiMingText.Text().empty()) return core.feedback.InfoShow("请输入名字！");
  // The text must be read before GaiMingShow, which clears it. An empty name has already returned
  // above, leaving the panel open for another try.
  core.hero.SetName(PanelGaiMing.GaiMingText.Text());
  GaiMingShow();
}

}  // namespace vantrell
