/*
 * Goes through the catalogue's lists and reports records that are malformed or that refer to names
 * which do not exist. `CheckRecords` makes a `RecordChecker` for a single `Run`, which passes the
 * lists to `CheckAll`; that puts the current record in `subject` and calls the `Check` overload
 * for its type. The overloads lean on the `Expect` helpers, which report under whatever `subject`
 * holds at that moment, so it must be set before they are called. A fault does not stop the run,
 * so one bad record can give several lines.
 */
#include "tools/record_check.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "inventory/equipment_rules.h"
#include "inventory/study.h"
#include "world/merchants.h"
#include "world/travel.h"

namespace vantrell {
namespace {

// The exact length that `Goods` must have: a ninth entry is as much a fault as a missing one.
constexpr std::size_t kTradeGoods = 8;
// `Book::Learn` is a skill, `kSelfMutilation`, or the description of what these manuals do in
// battle.
constexpr std::string_view kBattleManuals[] = {"双手互搏", "先天功"};

constexpr std::string_view kNodeKinds[] = {Map::kPlace, Map::kPerson};
constexpr std::string_view kMissionKinds[] = {"主线任务", "支线任务", "日常任务"};
constexpr std::string_view kMissionStates[] = {Mission::kNotAccepted, Mission::kInProgress,
                                               Mission::kCompleted};
constexpr std::string_view kItemKinds[] = {"食物", "丹药", "特殊", "书信", "事件", "材料", "礼物"};
constexpr std::string_view kSkillKinds[] = {"拳掌", "刀剑", "棍棒", "暗器", "内功"};
// The five skill kinds and two more words. A word added to `kSkillKinds` is not accepted here
// until it is added here too.
constexpr std::string_view kPieceLimits[] = {"拳掌", "刀剑", "棍棒", "暗器",
                                             "内功", "医术", "毒术"};
constexpr std::string_view kManualLimits[] = {"善恶", "医术", "毒术"};
constexpr std::string_view kManualGains[] = {"生命", "内力", "攻击", "防御", "速度", "拳掌",
                                             "刀剑", "棍棒", "暗器", "内功", "医术", "毒术",
                                             "善恶", "暴击", "暴伤", "闪避"};
// Items raise these by name and battle reads them by position, so the order is a rule.
constexpr std::string_view kConditions[Character::kStateCount] = {"饱腹", "暖胃", "足劲", "焕发",
                                                                  "醒神", "伤食", "醉酒", "异味"};

// Takes arrays as well as containers, and compares whole words exactly.
bool IsAmong(const auto& words, std::string_view word) {
  return std::ranges::find(words, word) != std::end(words);
}

/// Goes through the catalogue, and reports each fault under the record that it is looking at.
class RecordChecker {
 public:
  RecordChecker(const GameData& catalogue, Report& report) : catalogue(catalogue), report(report) {}

  // The order here is the order of the lines in the report. `CheckTree` comes after the places
  // have been checked one by one, because it passes over names that lead nowhere and relies on
  // that earlier pass to have reported them.
  void Run() {
    CheckAll("place", catalogue.Map);
    CheckTree();
    CheckAll("person", catalogue.Npc);
    CheckAll("mission", catalogue.Mission);
    CheckAll("trade good", catalogue.Goods);
    CheckAll("manual", catalogue.Book);
    CheckAll("skill", catalogue.Skill);
    CheckAll("piece", catalogue.Equip);
    CheckAll("item", catalogue.Item);

    subject = "catalogue";
    ExpectLength("Goods", catalogue.Goods, kTradeGoods);
    subject = "hero template";
    // Compares names only, but also length and order: a missing, extra or swapped condition each
    // fails, and the whole expected list is printed.
    if (!std::ranges::equal(catalogue.Character.State, kConditions, {}, &BattleSkill::Name)) {
      report.Add(subject, "State must be {}, in that order", fmt::join(kConditions, " "));
    }
  }

 private:
  void CheckAll(std::string_view noun, const auto& records) {
    // Holds views into the records' own names, which works because the catalogue is not changed
    // while it is checked.
    std::set<std::string_view> seen;
    for (const auto& record : records) {
      subject = Subject(noun, record.Name);
      if (record.Name.empty()) report.Add(subject, "has no name");
      // Names need to be unique only within one list, as each call starts with an empty set. A
      // third record of the same name is reported again.
      if (!seen.insert(record.Name).second) report.Add(subject, "is defined twice");
      Check(record);
    }
  }

  void Check(const Map& node) {
    ExpectWord("Kind", node.Kind, kNodeKinds);
    std::set<std::string_view> seen;
    for (const std::string& name : node.Content) {
      ExpectRecord("place or person", name, catalogue.Map);
      if (!seen.insert(name).second) report.Add(subject, "lists {} twice", name);
    }
    // Everything below is for person nodes. Such a node is a leaf: it needs an `Npc` of the same
    // name, and its Content must be empty.
    if (node.Kind != Map::kPerson) return;
    ExpectRecord("person", node.Name, catalogue.Npc);
    ExpectLength("Content", node.Content, 0);
  }

  // Only places must be reached. A person may stand nowhere, or in several places.
  void CheckTree() {
    // Replaces the last place's name left behind by `CheckAll`, so that a missing root is reported
    // against the catalogue.
    subject = "catalogue";
    const Map* world = ExpectRecord("place", kWorld, catalogue.Map);
    if (!world) return;

    std::set<std::string_view> reached = {kWorld};
    // A depth-first walk with `open` as its stack. A name is pushed only when it first enters
    // `reached`, so the walk ends even if places contain each other in a ring.
    for (std::vector<const Map*> open = {world}; !open.empty();) {
      const Map* parent = open.back();
      open.pop_back();
      for (const std::string& name : parent->Content) {
        const Map* node = FindLast(catalogue.Map, name);
        if (!node || node->Kind != Map::kPlace) continue;
        if (reached.insert(name).second) {
          open.push_back(node);
          // Both pointers lead into the same vector, so comparing them compares positions: a child
          // at index 2 under a parent at index 5 is reported.
          if (node < parent)
            report.Add(Subject("place", name), "is listed before its parent {}", parent->Name);
        } else {
          // The root is in `reached` from the start, so a place that leads back to it is caught
          // here as well.
          report.Add(Subject("place", name), "has a second way in, from {}", parent->Name);
        }
      }
    }
    // Places that contain only each other, with no link from the root, are never walked above and
    // show up here.
    for (const Map& node : catalogue.Map) {
      if (node.Kind == Map::kPlace && !reached.contains(node.Name)) {
        report.Add(Subject("place", node.Name), "cannot be reached from {}", kWorld);
      }
    }
  }

  void Check(const Npc& person) {
    ExpectWord("Rarity", person.Rarity, Rarity);
    if (person.Kind.empty()) report.Add(subject, "has no Kind");
    // An empty Equip list passes; a person need not wear anything.
    for (const std::string& name : person.Equip) ExpectRecord("piece", name, catalogue.Equip);
    ExpectKnown("manual", person.Book, catalogue.Book);
    ExpectKnown("skill", person.Skill, catalogue.Skill);
    for (const BattleItem& carried : person.Item) {
      ExpectRecord("item", carried.Name, catalogue.Item);
      ExpectPositive("the count of " + carried.Name, carried.Num);
    }
  }

  void Check(const Mission& mission) {
    ExpectWord("Kind", mission.Kind, kMissionKinds);
    ExpectWord("State", mission.State, kMissionStates);
    // Step is an index into Target, so three targets allow steps 0 to 2. A mission with no targets
    // fails even at step 0.
    if (mission.Step < 0 || mission.Step >= std::ssize(mission.Target)) {
      report.Add(subject, "has no Target for step {}", mission.Step);
    }
    for (const DepotGoods& reward : mission.Reward) CheckReward(reward);
  }

  void CheckReward(const DepotGoods& reward) {
    // Price holds the reward's code here, and that code decides what Name and Num mean: Num is a
    // count for an item, but an index into `Rarity` for a piece.
    switch (reward.Price) {
      case kRewardItem:
        ExpectRecord("item", reward.Name, catalogue.Item);
        ExpectPositive("the count of " + reward.Name, reward.Num);
        break;
      case kRewardEquip:
        ExpectRecord("piece", reward.Name, catalogue.Equip);
        // The highest index is one less than the number of rarities; Num equal to that number
        // would point past the end.
        ExpectUpTo("the rarity of " + reward.Name, reward.Num, Rarity.size() - 1);
        break;
      case kRewardBook: ExpectRecord("manual", reward.Name, catalogue.Book); break;
      case kRewardFeeling: ExpectRecord("person", reward.Name, catalogue.Npc); break;
      case kRewardMoney:
      case kRewardExp: ExpectPositive("a reward of money or experience", reward.Num); break;
      case kRewardFame:
      case kRewardGood: break;  // either may be a loss
      default: report.Add(subject, "{} is no reward code", reward.Price);
    }
  }

  void Check(const LimitNum& good) { ExpectPositive("the base price", good.Num); }

  void Check(const Book& manual) {
    ExpectWord("Rarity", manual.Rarity, Rarity);
    ExpectPositive("the length of Use", manual.TopLevel());
    ExpectUpTo("Level", manual.Level, manual.TopLevel());
    // The skill is looked up only when Learn is neither empty nor one of the exceptions. The
    // battle manuals are recognised by their own name, not by what Learn says.
    if (!manual.Learn.empty() && manual.Learn != kSelfMutilation &&
        !IsAmong(kBattleManuals, manual.Name)) {
      ExpectRecord("skill", manual.Learn, catalogue.Skill);
    }
    for (const BookAdd& gain : manual.Add) {
      ExpectWord("Add", gain.Name, kManualGains);
      // A gain has one number per entry of Use: a manual with 10 entries in Use needs 10 numbers
      // in each of its gains.
      ExpectLength("Add " + gain.Name, gain.Num, manual.Use.size());
    }
    for (const LimitNum& limit : manual.Limit) ExpectWord("Limit", limit.Name, kManualLimits);
  }

  void Check(const Skill& skill) {
    ExpectWord("Kind", skill.Kind, kSkillKinds);
    ExpectWord("Rarity", skill.Rarity, Rarity);
    ExpectUpTo("Level", skill.Level, skill.TopLevel());
    // Needuse has one entry fewer than there are levels. With 9 entries there, Mp, Multi, Target
    // and Times must have 10 each.
    const std::size_t levels = skill.Needuse.size() + 1;
    ExpectLength("Mp", skill.Mp, levels);
    ExpectLength("Multi", skill.Multi, levels);
    ExpectLength("Target", skill.Target, levels);
    ExpectLength("Times", skill.Times, levels);
    for (const AddState& state : skill.State) {
      if (!IsAmong(goodbuff, state.Name) && !IsAmong(badbuff, state.Name)) {
        report.Add(subject, "\"{}\" is no battle state", state.Name);
      }
      // The chance is a fraction, so 0.3 passes and 30 is refused.
      ExpectUpTo("the chance of " + state.Name, state.Possibility, 1);
    }
  }

  void Check(const Equip& piece) {
    ExpectUpTo("Level", piece.Level, kHeroLevel.most);
    // A piece is given its rarity when it is made, so a template need not have one.
    if (!piece.Rarity.empty()) ExpectWord("Rarity", piece.Rarity, Rarity);
    for (const LimitNum& limit : piece.Limit) ExpectWord("Limit", limit.Name, kPieceLimits);
    const std::span slots = EquipSlots();
    // The length of Innum depends on the slot, so it can be checked only once Kind has led to one;
    // an unknown Kind gives just the one fault.
    if (const EquipSlot* slot = FindLast(slots, piece.Kind)) {
      ExpectLength("Innum", piece.Innum, slot->_inherent.size());
    } else {
      report.Add(subject, "Kind \"{}\" is no slot", piece.Kind);
    }
  }

  void Check(const Item& item) {
    ExpectWord("Kind", item.Kind, kItemKinds);
    ExpectWord("Rarity", item.Rarity, Rarity);
    // Any more, and buying at the discount to sell again would mint money.
    ExpectUpTo("Sellprice", item.Sellprice, TradeCost(item, 1, true));
  }

  /// The manuals or skills that a person knows exist, and go up to the level known.
  void ExpectKnown(std::string_view noun, const std::vector<BattleSkill>& known,
                   const auto& records) {
    for (const BattleSkill& entry : known) {
      // The level is compared only if the record was found, since its top level is the limit. A
      // missing record has already been reported by then.
      if (const auto* record = ExpectRecord(noun, entry.Name, records)) {
        ExpectUpTo("the level of " + entry.Name, entry.Level, record->TopLevel());
      }
    }
  }

  // Reports a missing name and returns null, so a caller that needs the record must test the
  // result, while one that only wants the name checked may ignore it.
  template <class Record>
  const Record* ExpectRecord(std::string_view noun, std::string_view name,
                             const std::vector<Record>& records) {
    const Record* record = FindLast(records, name);
    if (!record) report.Add(subject, "there is no {} named {}", noun, name);
    return record;
  }

  void ExpectWord(std::string_view key, std::string_view word, const auto& words) {
    if (!IsAmong(words, word)) {
      report.Add(subject, "{} \"{}\" is none of {}", key, word, fmt::join(words, " "));
    }
  }

  void ExpectLength(std::string_view key, const auto& table, std::size_t length) {
    if (table.size() != length) {
      report.Add(subject, "{} has {} entries, not {}", key, table.size(), length);
    }
  }

  // Both ends are allowed. The parameters are doubles so that whole levels and prices and
  // fractional chances can share one helper.
  void ExpectUpTo(std::string_view what, double value, double most) {
    if (value < 0 || value > most)
      report.Add(subject, "{} is {}, outside 0 to {}", what, value, most);
  }

  // Zero is refused too, unlike in `ExpectUpTo`.
  void ExpectPositive(std::string_view what, int value) {
    if (value <= 0) report.Add(subject, "{} must be positive, not {}", what, value);
  }

  const GameData& catalogue;
  Report& report;
  // The record being checked, shared by the helpers in place of a parameter. Code that reports
  // about another record, as `CheckTree` does, passes its own `Subject` instead.
  std::string subject;
};

}  // namespace

void CheckRecords(const GameData& catalogue, Report& report) {
  RecordChecker(catalogue, report).Run();
}

}  // namespace vantrell
