#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bounded.h"
#include "platform/clock.h"

// The records that the catalogue and a save are made of. Member names are the stored keys;
// docs/glossary.md explains the pinyin ones. Everything is keyed by its display name.
namespace vantrell {

/// The rarity words, lowest first. Each is also the colour that a name is shown in.
inline constexpr std::array<std::string_view, 6> Rarity = {"white",  "lime", "cyan",
                                                           "purple", "red",  "orange"};

/// The fourteen battle states, in the order in which a fighter holds them.
inline constexpr std::array<std::string_view, 7> goodbuff = {
    "cure", "work", "store", "hard", "accurate", "invisible", "speedy"};
inline constexpr std::array<std::string_view, 7> badbuff = {"bleed",   "poison",  "dizzy", "weak",
                                                            "fragile", "confuse", "slow"};

inline constexpr IntLimits kLayers{0, 40};
inline constexpr IntLimits kStackSize{.least = 0};

/// A name with a level: a manual, a skill, a lasting condition or a house.
struct BattleSkill {
  std::string Name;
  Bounded<kLayers> Level;
};

struct BattleItem {
  std::string Name;
  Tally Num;
};

/// A trade good with its price, or a requirement with its value.
struct LimitNum {
  std::string Name;
  int Num = 0;
};

/// A good in the depot, or a reward entry, whose `Price` is then a `RewardCode`.
struct DepotGoods {
  std::string Name;
  int Price = 0;
  Tally Num;
};

enum RewardCode {
  kRewardItem,
  kRewardEquip,  // `Num` is the index of the rarity
  kRewardBook,
  kRewardMoney,
  kRewardFame,
  kRewardGood,
  kRewardFeeling,
  kRewardExp,
};

/// A node of the world tree.
struct Map {
  static constexpr std::string_view kPlace = "地点";
  static constexpr std::string_view kPerson = "人物";

  std::string Name;
  std::string Kind;
  std::vector<std::string> Content;  // the names of the nodes inside
};

/// A mission, or a bounty: that is named after its target, and its kind is the kills needed.
struct Mission {
  static constexpr std::string_view kNotAccepted = "未接受";
  static constexpr std::string_view kInProgress = "进行中";
  static constexpr std::string_view kCompleted = "已完成";

  std::string Name;
  std::string Kind;
  std::string State;
  int Step = 0;
  std::vector<std::string> Target;  // one text for each step
  std::vector<DepotGoods> Reward;
};

struct Npc {
  std::string Name;
  std::string Kind;
  std::string Rarity;
  int Level = 0;
  double Hp = 0;
  double Mp = 0;
  double Attack = 0;
  double Defend = 0;
  double Speed = 0;
  double Crit = 0;
  double Critdemage = 0;
  double Dodge = 0;
  int Yi = 0;
  int Du = 0;
  int Quan = 0;
  int Dao = 0;
  int Gun = 0;
  int An = 0;
  int Nei = 0;
  int Good = 0;
  int Fame = 0;
  Tally Feeling;  // favour toward the hero
  std::vector<std::string> Equip;
  std::vector<BattleSkill> Book;
  std::vector<BattleSkill> Skill;
  std::vector<BattleItem> Item;  // what can be stolen
};

/// A kind of item in the catalogue; a stack of it in a save.
struct Item {
  std::string Name;
  std::string Kind;
  std::string Rarity;
  std::string Effect;
  int Buyprice = 0;
  int Sellprice = 0;
  Bounded<kStackSize> Num;
};

/// What a piece of equipment can raise.
enum AttributeId { kHpLimit, kMpLimit, kAttack, kDefend, kSpeed };

/// A template in the catalogue; a generated piece in a save.
struct Equip {
  std::string Name;
  std::string Kind;  // its slot
  std::string Rarity;
  std::string Effect;
  int Level = 0;
  int Sellprice = 0;
  double Score = 0;
  std::vector<int> Inherent;  // attribute ids, with their values in `Innum`
  std::vector<double> Innum;
  std::vector<int> Addition;  // attribute ids, with their values in `Addnum`
  std::vector<double> Addnum;
  std::vector<LimitNum> Limit;
  /// Tells the piece from an equal one while the game runs, for a dialog left open on it. Not
  /// stored; 0 until `TagOf` gives it one.
  std::uint64_t tag = 0;
};

/// One hero value that a manual raises, by how much at each level.
struct BookAdd {
  std::string Name;
  std::vector<double> Num;
};

/// A martial-arts manual.
struct Book {
  std::string Name;
  std::string Rarity;
  std::string Effect;
  int Level = 0;
  std::string Learn;     // what the top level brings
  std::vector<int> Use;  // the skill points that each level costs
  std::vector<BookAdd> Add;
  std::vector<LimitNum> Limit;

  int TopLevel() const { return static_cast<int>(Use.size()); }
};

/// A battle state that a skill may inflict.
struct AddState {
  std::string Name;
  double Possibility = 0;
  std::string Target;
  int Layer = 0;
};

/// A martial art. `Mp`, `Multi`, `Target` and `Times` hold a value for every level up to the top.
struct Skill {
  std::string Name;
  std::string Kind;
  std::string Rarity;
  std::string Effect;
  std::string Skillobject;
  std::vector<int> Mp;
  std::vector<double> Multi;
  std::vector<std::string> Special;
  std::vector<int> Target;
  std::vector<int> Times;
  Tally Use;                 // uses toward the next level
  std::vector<int> Needuse;  // the uses that pass each level
  int Level = 0;
  std::vector<AddState> State;

  int TopLevel() const { return static_cast<int>(Needuse.size()); }
};

/// An idle-training card at work.
struct GuajiSlot {
  std::string Name;
  int Exp = 0;
  DateTime Starttime = kNever;
  DateTime Endtime = kNever;
};

/// The index of the last record of that name, or -1.
template <class Records>
int LastIndex(const Records& records, std::string_view name) {
  int index = static_cast<int>(std::size(records)) - 1;
  while (index >= 0 && records[index].Name != name) --index;
  return index;
}

/// The last record of that name, or null. Good until the list next grows or shrinks.
template <class Records>
auto* FindLast(Records& records, std::string_view name) {
  const int index = LastIndex(records, name);
  return index < 0 ? nullptr : &records[index];
}

}  // namespace vantrell
