/*
 * Looks a medicine up by name and applies it to one fighter: HP and MP first, then the layers of
 * the bad states that it eases. ListMedicines reads the same table, so a new row is listed as
 * needed too.
 */
#include "battle/medicines.h"

namespace vantrell {
namespace {

constexpr std::string_view kAllBadStates = "all";

// Fixed amounts and shares of the maximum add up, and a field left out has no effect.
struct Medicine {
  std::string_view Name;
  double hp = 0;
  double mp = 0;
  double hpShare = 0;  // of the maximum
  double mpShare = 0;
  std::string_view eases = {};  // a state, and by how many layers
  int layers = 0;
};

constexpr Medicine kMedicines[] = {
    {.Name = "小还丹", .hp = 200},
    {.Name = "承气饮", .mp = 200},
    {.Name = "黄连解毒丸", .eases = "poison", .layers = 5},
    {.Name = "金疮药", .hp = 750, .eases = "bleed", .layers = 5},
    {.Name = "玉真散", .mp = 750},
    {.Name = "三黄宝蜡丸", .hp = 2'000},
    {.Name = "金牛运功散", .mp = 2'000},
    {.Name = "牛黄解毒丸", .eases = "poison", .layers = 10},
    {.Name = "天香断续胶", .hp = 5'000, .eases = "bleed", .layers = 10},
    {.Name = "白云熊胆丸", .mp = 5'000},
    {.Name = "九转彤云丹", .hp = 10'000},
    {.Name = "六阳正气丹", .mp = 10'000},
    {.Name = "六味帝皇丸", .hp = 8'000, .mp = 8'000},
    {.Name = "九花玉露丸", .hp = 16'000, .eases = "bleed", .layers = 40},
    {.Name = "镇心理气丸", .mp = 16'000},
    {.Name = "十全大补丸", .hp = 12'500, .mp = 12'500, .eases = kAllBadStates, .layers = 5},
    {.Name = "通犀地龙丸", .eases = "poison", .layers = 40},
    {.Name = "黑玉断续膏", .hpShare = 0.75},
    {.Name = "冰心玉魄散", .mpShare = 0.75},
    {.Name = "生生造化丹", .hpShare = 0.8f, .mpShare = 0.8f, .eases = kAllBadStates, .layers = 10},
    {.Name = "天王保命丹", .hpShare = 1, .mpShare = 1, .eases = kAllBadStates, .layers = 40},
};

}  // namespace

void TakeMedicine(Fight& fight, Draws& draws, int who, std::string_view name) {
  const Medicine* medicine = FindLast(kMedicines, name);
  if (!medicine) return;
  BattleUnit& unit = fight.m_units[who];
  // At 100 HP of 900, a share of 0.75 gives 100 + 675 = 775. The sum is not held to the maximum
  // here: 200 more at 800 of 900 hands 1000 to SetHp.
  unit.SetHp(unit.Hp() + medicine->hp + medicine->hpShare * unit.m_hp);
  unit.SetMp(unit.Mp() + medicine->mp + medicine->mpShare * unit.m_mp);

  if (medicine->eases == kAllBadStates) {
    // Layers come off directly, without AddState and its roll. The unit needs an entry for each
    // name in badbuff, since the lookup is used unchecked.
    for (const std::string_view state : badbuff)
      FindLast(unit.m_buff, state)->Layer -= medicine->layers;
  } else if (!medicine->eases.empty()) {
    // Rate 1 with a negative count makes this a removal: 5 off 12 layers leaves 7.
    fight.AddState(draws, who, medicine->eases, 1, -medicine->layers);
  }
}

void ListMedicines(Needs& needs) {
  for (const Medicine& medicine : kMedicines) needs.Add(Needs::kItem, medicine.Name);
}

}  // namespace vantrell
