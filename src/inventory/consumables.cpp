/*
 * Applies the effects of food, drink and herbs to the hero from one constant table, looked up by
 * item name. A row pairs flat or proportional gains with up to five chances of raising a lasting
 * condition, and a function in each used slot supplies the number of layers. Consume settles HP
 * and MP first, then the limits and other values, then the conditions, with randomness from the
 * caller's Draws. ListConsumables reads the same table, so a new row reaches both without further
 * edits.
 */
#include "inventory/consumables.h"

#include <array>

namespace vantrell {
namespace {

// The zero defaults let a row name just the gains it has. The flat amount and the share are added
// together, so a row may use both.
struct Gains {
  double hp = 0, mp = 0;
  float hpShare = 0, mpShare = 0;  // of the limit
  double hplimit = 0, mplimit = 0, attack = 0;
  int du = 0;
};

/// A chance of raising a lasting condition.
struct Buff {
  std::string_view name;
  float rate = 0;
  // Null marks an unused slot of the array in Consumable, and Consume skips it.
  int (*layers)(Draws&) = nullptr;
};

// Ignores its argument, so that a fixed count fits the same function pointer as a drawn one.
template <int kCount>
int Just(Draws&) {
  return kCount;
}

/// From `kLow` up to but not including `kHigh`.
template <int kLow, int kHigh>
int R(Draws& draws) {
  return draws.Range(kLow, kHigh);
}

// The inner draw sets an upper bound of 2 or 3: with 2 the result must be 1, with 3 it is 1 or 2.
int MostlyOne(Draws& draws) { return draws.Range(1, draws.Range(2, 4)); }

struct Consumable {
  std::string_view Name;
  Gains gains;
  std::array<Buff, 5> buffs{};
};

constexpr Consumable kConsumables[] = {
    {"吃剩下的包子", {.hp = 500}, {{{"伤食", 1, Just<5>}}}},
    {"咸鱼干", {.hpShare = 0.05f, .mpShare = 0.05f}, {{{"异味", 1, R<1, 4>}}}},
    {"锅巴", {.hp = 100}, {{{"饱腹", 0.25f, Just<1>}, {"伤食", 0.25f, Just<1>}}}},
    {"点心", {.mp = 100}, {{{"暖胃", 0.25f, Just<1>}, {"伤食", 0.25f, Just<1>}}}},
    {"火腿", {.hp = 500}, {{{"饱腹", 0.5f, R<1, 3>}, {"伤食", 0.5f, R<1, 3>}}}},
    {"米粥", {.mp = 500}, {{{"暖胃", 0.5f, R<1, 3>}, {"伤食", 0.5f, R<1, 3>}}}},
    {"酱肉包子", {.hp = 1500}, {{{"饱腹", 1, MostlyOne}, {"伤食", 1, MostlyOne}}}},
    {"蛋炒饭", {.mp = 1500}, {{{"暖胃", 1, MostlyOne}, {"伤食", 1, MostlyOne}}}},
    {"海鲜大杂烩", {}, {{{"饱腹", 1, R<1, 3>}, {"暖胃", 1, R<1, 3>}, {"焕发", 1, R<1, 3>}}}},
    {"臭豆腐", {.hpShare = 0.1f, .mpShare = 0.1f}, {{{"异味", 1, R<2, 6>}}}},
    {"炒面", {.hp = 5000}, {{{"饱腹", 1, R<2, 4>}}}},
    {"珍珠翡翠白玉汤", {.mp = 5000}, {{{"暖胃", 1, R<2, 4>}}}},
    {"狗不理包子", {.hp = 10000}, {{{"饱腹", 1, R<2, 4>}, {"焕发", 1, R<2, 4>}}}},
    {"地三鲜", {.mp = 10000}, {{{"暖胃", 1, R<2, 4>}, {"焕发", 1, R<2, 4>}}}},
    {"红烧肉", {.hp = 10000, .mp = 10000}},
    {"烤腰子", {}, {{{"足劲", 1, R<3, 6>}}}},
    {"叫花鸡", {}, {{{"饱腹", 1, Just<5>}, {"暖胃", 1, Just<5>}}}},
    {"麻婆豆腐", {}, {{{"焕发", 1, R<3, 6>}}}},
    {"鱼汤", {.hpShare = 0.15f, .mpShare = 0.15f}, {{{"异味", 1, Just<1>}}}},
    {"四喜丸子", {.hp = 20000}, {{{"饱腹", 1, Just<3>}}}},
    {"烤鸭", {.mp = 20000}, {{{"暖胃", 1, Just<3>}}}},
    {"年年有余",
     {.hpShare = 0.25f, .mpShare = 0.25f},
     {{{"饱腹", 1, Just<2>}, {"暖胃", 1, Just<2>}, {"足劲", 1, Just<2>}, {"焕发", 1, Just<2>}}}},
    {"佛跳墙",
     {.hpShare = 0.5f},
     {{{"饱腹", 1, Just<3>}, {"暖胃", 1, Just<3>}, {"足劲", 1, Just<3>}, {"焕发", 1, Just<3>}}}},
    {"玉笛谁家听落梅",
     {.mpShare = 0.5f},
     {{{"饱腹", 1, Just<3>}, {"暖胃", 1, Just<3>}, {"足劲", 1, Just<3>}, {"焕发", 1, Just<3>}}}},
    {"妈妈做的菜",
     {},
     {{{"饱腹", 1, Just<5>},
       {"暖胃", 1, Just<5>},
       {"足劲", 1, Just<5>},
       {"焕发", 1, Just<5>},
       {"醒神", 1, Just<5>}}}},
    {"大麦茶", {.hplimit = 1, .mplimit = 1}, {{{"醒神", 0.1f, Just<1>}}}},
    {"花茶", {.hplimit = 2}, {{{"醒神", 1, Just<1>}}}},
    {"铁观音", {.mplimit = 2}, {{{"醒神", 1, Just<1>}}}},
    {"碧螺春", {.hplimit = 3, .mplimit = 3}, {{{"醒神", 1, Just<2>}}}},
    {"龙井茶", {.hplimit = 4, .mplimit = 4}, {{{"醒神", 1, Just<3>}}}},
    {"毛尖茶", {.hplimit = 5, .mplimit = 5}, {{{"醒神", 1, Just<4>}}}},
    {"大红袍", {.hplimit = 10, .mplimit = 10}, {{{"醒神", 1, Just<5>}}}},
    {"米酒", {}, {{{"醉酒", 1, R<1, 3>}, {"焕发", 0.25f, Just<1>}}}},
    {"汾酒", {}, {{{"醉酒", 1, R<1, 3>}, {"足劲", 0.25f, Just<1>}}}},
    {"杜康酒", {}, {{{"醉酒", 1, R<1, 4>}, {"焕发", 0.75f, Just<1>}}}},
    {"老白干", {}, {{{"醉酒", 1, R<3, 5>}}}},
    {"桃花酿", {}, {{{"醉酒", 1, R<3, 6>}, {"足劲", 1, Just<1>}, {"焕发", 1, Just<1>}}}},
    {"竹叶青", {}, {{{"醉酒", 1, Just<4>}, {"足劲", 1, Just<2>}, {"焕发", 1, Just<2>}}}},
    {"茅台酒", {}, {{{"醉酒", 1, Just<5>}, {"足劲", 1, Just<3>}, {"焕发", 1, Just<3>}}}},
    {"猴儿酒", {.attack = 250}, {{{"醉酒", 1, Just<10>}, {"足劲", 1, Just<10>}}}},
    {"地瓜干", {.hplimit = 25, .mplimit = 25}},
    {"海参", {.hplimit = 25}},
    {"鲍鱼", {.mplimit = 25}},
    {"大蟠桃", {.hplimit = 100}},
    {"千年人参", {.hplimit = 200}},
    {"莽牯朱蛤", {.du = 100}},
    {"千年灵芝", {.hplimit = 500}},
    {"天山雪莲", {.mplimit = 500}},
};

// Raises conditions that hero.State already lists; a name that is not there adds no entry.
void AddBuff(Character& hero, Draws& draws, std::string_view name, float rate, int layer) {
  if (!draws.Chance(rate)) return;
  for (BattleSkill& state : hero.State) {
    if (state.Name == name) state.Level += layer;
  }
}

}  // namespace

void Consume(std::string_view name, Character& hero, Draws& draws) {
  const Consumable* consumable = FindLast(kConsumables, name);
  if (!consumable) return;

  // Setting HP or MP also lowers it to its limit, so each is set only when it gains.
  const Gains& gains = consumable->gains;
  // With a limit of 1000, a row without flat hp and with an hpShare of 0.05 gives about 50 HP.
  if (const double hp = gains.hp + hero.Hplimit * gains.hpShare; hp > 0) hero.SetHp(hero.Hp() + hp);
  if (const double mp = gains.mp + hero.Mplimit * gains.mpShare; mp > 0) hero.SetMp(hero.Mp() + mp);
  // The limits rise after HP and MP are set, so a share is taken from the old limit and the gain
  // is capped by it too.
  hero.Hplimit += gains.hplimit;
  hero.Mplimit += gains.mplimit;
  hero.Attack += gains.attack;
  hero.Du += gains.du;

  for (const Buff& buff : consumable->buffs) {
    // The layers are an argument, so they are drawn before AddBuff tests the chance. A failed
    // chance still uses up that draw, and swapping the two would change the sequence of random
    // results.
    if (buff.layers) AddBuff(hero, draws, buff.name, buff.rate, buff.layers(draws));
  }
}

void ListConsumables(Needs& needs) {
  for (const Consumable& consumable : kConsumables) needs.Add(Needs::kItem, consumable.Name);
}

}  // namespace vantrell
