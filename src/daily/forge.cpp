/*
 * Turns materials into random pieces of equipment, with one page for weapons and one for the rest.
 * Opening a page fills its list of level bands, MakeChange works out the material and amount for
 * the chosen band and quality, and MakeConfim spends them and starts the generator. Both pages
 * share makekind and makelevel, so MakeOpen has to recompute them for the page it shows.
 */
#include "daily/forge.h"

#include "inventory/item_picture.h"

namespace vantrell {
namespace {

struct Trade {
  std::string_view stuff;
  int usePerBand;
  std::string_view caption;
};

// By `Ware`.
constexpr Trade kTrades[] = {{"生铁", 3, "打造武器中"}, {"布料", 2, "打造装备中"}};
constexpr std::string_view kQualities[] = {"劣质", "普通", "较好", "高级", "优质", "完美"};
constexpr std::string_view kWood = "木头";  // serves for the poorest weapons
constexpr int kLastWoodenBand = 1;
constexpr std::string_view kNeverForged = "龙啸枪";
constexpr int kLevelsPerBand = 5;
constexpr float kForgingSeconds = 2;

std::string Material(Ware ware, int band, int quality) {
  // Weapons of bands 0 and 1, up to level 10, take wood at the lowest quality.
  if (ware == kWeapons && band <= kLastWoodenBand && quality == 0) return std::string(kWood);
  return fmt::format("{}的{}", kQualities[quality], kTrades[ware].stuff);
}

}  // namespace

std::vector<const Equip*> ForgingPool(const GameData& gameData, Ware ware, int band) {
  std::vector<const Equip*> pool;
  for (const Equip& piece : gameData.Equip) {
    const bool weapon = piece.Kind == "武器";
    const bool eligible = ware == kWeapons ? weapon && piece.Name != kNeverForged : !weapon;
    // Both ends count, so a piece of level 10 belongs to band 1 (5 to 10) and to band 2 (10 to
    // 15).
    if (eligible && piece.Level >= kLevelsPerBand * band &&
        piece.Level <= kLevelsPerBand * (band + 1)) {
      pool.push_back(&piece);
    }
  }
  return pool;
}

Forge::Forge(Core& core, EquipmentGenerator& generator)
    : core(core), generator(generator), PanelMake(core.screen, "daily/Forge") {
  PanelMake.ware.OnChange([this] { MakeOpen(static_cast<Ware>(PanelMake.ware.Value())); });
  Connect(
      kWeapons, [this] { MakeWeaponChange(); }, [this] { MakeWeaponConfim(); });
  Connect(
      kClothing, [this] { MakeEquipChange(); }, [this] { MakeEquipConfim(); });
}

void Forge::Connect(Ware ware, const std::function<void()>& change, std::function<void()> confirm) {
  ForgePage& page = PanelMake.pages[ware];
  // The options keep the order of kQualities, because MakeChange uses the chosen position as the
  // index of the quality.
  page.MakeKind.SetOptions({std::begin(kQualities), std::end(kQualities)});
  page.MakeLevel.OnChange(change);
  page.MakeKind.OnChange(change);
  page.make.OnTap(std::move(confirm));
}

void Forge::ListNeeds(Needs& needs) {
  needs.Add(Needs::kItem, kWood);
  for (const Ware ware : {kWeapons, kClothing}) {
    for (int quality = 0; quality < std::ssize(kQualities); ++quality) {
      // The band matters to Material only where wood is used, so one band stands for the rest, and
      // wood is added apart.
      needs.Add(Needs::kItem, Material(ware, kForgingBands - 1, quality));
    }
  }
}

void Forge::MakeOpen(Ware ware) {
  PanelMake.Show();
  PanelMake.ware.SetValue(ware);
  for (const Ware each : {kWeapons, kClothing}) PanelMake.pages[each].SetShown(each == ware);

  ForgePage& page = PanelMake.pages[ware];
  page.bands.clear();
  std::vector<std::string> options;
  for (int band = 0; band < kForgingBands; ++band) {
    if (ForgingPool(core.gameData, ware, band).empty()) continue;
    // Grows in step with the options, as empty bands are left out: with nothing in band 1, option
    // 1 stands for band 2.
    page.bands.push_back(band);
    options.push_back(fmt::format("{}-{}级", kLevelsPerBand * band, kLevelsPerBand * (band + 1)));
  }
  page.MakeLevel.SetOptions(std::move(options));
  MakeChange(ware);
}

void Forge::MakeChange(Ware ware) {
  ForgePage& page = PanelMake.pages[ware];
  makekind = Material(ware, ChosenBand(ware), page.MakeKind.Value());
  // An amount, despite the name: band 2 takes 3 * 3 = 9 of the material for a weapon and 2 * 3 = 6
  // for clothing.
  makelevel = kTrades[ware].usePerBand * (ChosenBand(ware) + 1);
  PresentItem(page.material, core.gameData, makekind);
  page.MakeUse.SetText(fmt::format("消耗材料：{}*{}", core.lookups.ciname(makekind), makelevel));
  page.held.SetText(fmt::format("持有：{}", core.lookups.ItemNum(makekind)));
}

void Forge::MakeConfim(Ware ware) {
  if (!core.lookups.ItemCheck(makekind, makelevel)) return core.feedback.InfoShow("材料不足！");
  const auto pool = ForgingPool(core.gameData, ware, ChosenBand(ware));
  // Checked before any material is taken, so a refusal costs nothing.
  if (pool.empty()) return core.feedback.InfoShow("没有可以打造的装备！");

  core.grants.AddItem(makekind, -makelevel);
  core.feedback.OnProcess(std::string(kTrades[ware].caption), kForgingSeconds);
  generator.Start(core.draws.Pick(pool)->Name, RarityOf(core.gameData.Item, makekind),
                  kForgingSeconds);
  // Brings the count of material held up to date after the payment.
  MakeChange(ware);
}

int Forge::ChosenBand(Ware ware) const {
  const ForgePage& page = PanelMake.pages[ware];
  // A page without bands has no position to look up, so band 0 stands in.
  return page.bands.empty() ? 0 : page.bands[page.MakeLevel.Value()];
}

}  // namespace vantrell
