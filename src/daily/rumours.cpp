/*
 * Spreads rumours that come true: NewsNew gives a random item to a random person in the save and
 * has the speaker tell of it. The rarity is drawn first, then the item, its count and the
 * receiver. Each rumour uses up one of Newsnum, and a refusal changes nothing. Receivers leaves
 * out people whom the hero's school keeps the hero from hearing about.
 */
#include "daily/rumours.h"

#include <algorithm>

#include "world/steward.h"
#include "world/story_bridge.h"
#include "world/travel.h"

namespace vantrell {
namespace {

struct School {
  std::string_view Name;
  std::array<std::string_view, 9> members;
};

constexpr School kSchools[] = {
    {"武当", {"张师祖", "宋师叔", "宋师兄", "张无鸡", "俞岱岩"}},
    {"少林", {"玄慈", "玄难", "玄渡", "虚竹", "火工和尚", "小黄狗"}},
    {"华山",
     {"岳掌门", "宁师娘", "令狐师兄", "岳师姐", "陆大有", "劳德诺", "山猫", "小野猫", "风清扬"}},
    {"丐帮", {"郭大侠", "黄女侠", "洪七公", "郭芙"}},
    {"魔教", {"东方教主", "铁手无常", "铁无心", "铁手修罗"}},
};

constexpr std::string_view kNeverGiven[] = {"玉簪",     "与魔教来往的证据", "五岳令",
                                            "作弊神器", "改名卡",           "任务攻略"};

struct Windfall {
  std::string_view rarity;
  int (*count)(Draws&);
};

// The limits are cumulative, so red covers 0.04 to 0.10. Nested draws lower the upper bound step
// by step and make small counts likelier: white can reach 7, then 6, then 5, and so gives at most
// 4. Bounds can meet, as in Range(1, 1), which Range has to accept.
constexpr Band<Windfall> kWindfalls[] = {
    {0.04f, {"orange", [](Draws& d) { return d.Chance(0.02f) ? 2 : 1; }}},
    {0.10f, {"red", [](Draws& d) { return d.Chance(0.05f) ? 2 : 1; }}},
    {0.18f, {"purple", [](Draws& d) { return d.Range(1, d.Range(1, d.Range(1, 5))); }}},
    {0.28f, {"cyan", [](Draws& d) { return d.Range(1, d.Range(1, 4)); }}},
    {0.55f, {"lime", [](Draws& d) { return d.Range(1, d.Range(2, d.Range(2, 6))); }}},
    {1, {"white", [](Draws& d) { return d.Range(1, d.Range(2, d.Range(3, d.Range(4, 8)))); }}},
};

/// Of the schools a hero hears only about their own; one of 魔教 hears only about the others.
bool IsHushed(std::string_view person, std::string_view heroSchool) {
  // For a hero of 武当, a member of 少林 is hushed and one of 武当 is not; for a hero of 魔教, only its
  // own members are. People in none of the lists are never hushed.
  return std::ranges::any_of(kSchools, [&](const School& school) {
    return std::ranges::count(school.members, person) > 0 &&
           (school.Name == heroSchool) == (heroSchool == "魔教");
  });
}

}  // namespace

int HasNpc(const SaveData& saveData, std::string_view name) {
  return LastIndex(saveData.Npc, name);
}

// An unknown name gives 0, the first entry, so callers can't tell it from a real match; HasNpc
// gives a negative index instead.
int GameNpc(const GameData& gameData, std::string_view name) {
  return std::max(LastIndex(gameData.Npc, name), 0);
}

// The pointers lead into gameData and hold only while its item list stays unchanged.
std::vector<const Item*> RumourPool(const GameData& gameData, std::string_view rarity) {
  std::vector<const Item*> pool;
  for (const Item& item : gameData.Item) {
    if (item.Rarity == rarity && std::ranges::count(kNeverGiven, item.Name) == 0)
      pool.push_back(&item);
  }
  return pool;
}

void Rumours::ListNeeds(Needs& needs) {
  for (const School& school : kSchools) needs.AddAll(Needs::kPerson, school.members);
  needs.AddAll(Needs::kItem, kNeverGiven);
}

void Rumours::NewsNew(const std::string& speaker) {
  const std::vector<Npc*> receivers = Receivers();
  const auto hasItems = [this](std::string_view rarity) {
    return !RumourPool(core.gameData, rarity).empty();
  };
  // At least one rarity must have items, or the loop below would never end.
  if (core.saveData.Newsnum <= 0 || receivers.empty() || std::ranges::none_of(Rarity, hasItems)) {
    return core.feedback.InfoShow("现在没有什么传闻……");
  }

  const Windfall* windfall = nullptr;
  // Draws again when a rarity has no items, which shares its chance among the others in
  // proportion.
  do {
    windfall = &BandOf(kWindfalls, core.draws.Fraction());
  } while (!hasItems(windfall->rarity));
  const auto pool = RumourPool(core.gameData, windfall->rarity);
  const Item& item = *core.draws.Pick(pool);
  const int count = windfall->count(core.draws);
  Npc& receiver = *core.draws.Pick(receivers);

  auto carried = std::ranges::find(receiver.Item, item.Name, &BattleItem::Name);
  // Insertion makes the old iterator invalid, so the returned one is kept. The new entry starts at
  // 0, and the count is added in one place for both cases.
  if (carried == receiver.Item.end()) carried = receiver.Item.insert(carried, {item.Name, 0});
  carried->Num += count;

  GongJuDialog(core, speaker,
               fmt::format("听说{}获得了{}个{{color={}}}{} {{/color}}", ShownName(receiver.Name),
                           count, item.Rarity, item.Name));
  core.saveData.Newsnum -= 1;
}

// The pointers lead into the save, so a gift to a receiver lasts. Someone placed on two maps is
// listed twice and is twice as likely to be picked.
std::vector<Npc*> Rumours::Receivers() const {
  std::vector<Npc*> receivers;
  for (const Map& node : core.saveData.Map) {
    for (const std::string& name : node.Content) {
      const int index = HasNpc(core.saveData, name);
      // The index is tested before it is used below, as a map may name someone the save doesn't
      // hold.
      if (index < 0 || IsSteward(name) || IsHushed(name, core.hero.School)) continue;
      if (Npc& npc = core.saveData.Npc[index]; npc.Kind != "物体") receivers.push_back(&npc);
    }
  }
  return receivers;
}

}  // namespace vantrell
