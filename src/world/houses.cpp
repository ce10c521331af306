/*
 * Lets the hero buy, sleep in, upgrade and sell houses, and moves people in and out of them. A
 * house is spread over several lists of the save: its name in a region's contents, its own `Map`
 * node, a steward with a record and a node, and a level in `MyHouse`. Only names join these, so
 * changes must keep them in step. Buying runs from `HouseOpen` to `HouseBuy` or `CancelPurchase`;
 * moving in runs from `AskWhichHouse` to `HouseMove`.
 */
#include "world/houses.h"

#include "ui/rich_text.h"
#include "world/end_keys.h"
#include "world/steward.h"

namespace vantrell {
namespace {

constexpr std::size_t kMostHouses = 5;
constexpr int kPrice = 50'000;
constexpr int kFamePrice = 50;
constexpr int kUpgradePrice = 100'000;
constexpr int kResalePrice = 25'000;
constexpr int kTopLevel = 3;
constexpr int kRoomsPerLevel = 5;  // the steward takes one
constexpr int kHoursOfSleep = 12;

bool Lists(const Map& place, const std::string& name) {
  return std::ranges::count(place.Content, name) > 0;
}

/// A place, and a position among its contents.
struct Spot {
  std::string_view place;
  std::ptrdiff_t position;
};

/// Where a person stood before moving in. The thief is put into his cave by the story.
std::vector<Spot> OldHomes(const GameData& catalogue, const std::string& person) {
  std::vector<Spot> homes;
  for (const Map& place : catalogue.Map) {
    // For a person who is not listed this is the size of the contents, so the thief goes behind
    // the last entry of his cave.
    const auto position = std::ranges::find(place.Content, person) - place.Content.begin();
    if (Lists(place, person) || (person == kHiddenThief && place.Name == kThiefsCave))
      homes.push_back({place.Name, position});
  }
  return homes;
}

}  // namespace

Houses::Houses(Core& core, Travel& travel, Interaction& interaction)
    : core(core),
      travel(travel),
      interaction(interaction),
      PanelHouse(core.screen, "world/HousePurchase"),
      PanelMove(core.screen, "world/MoveIn") {
  PanelHouse.confirm.OnTap([this] { HouseBuy(); });
  PanelHouse.close.OnTap([this] { CancelPurchase(); });
  PanelMove.confirm.OnTap([this] { HouseMove(); });
  core.story.vocabulary.commands.insert({
      {"HouseOpen", [this] { HouseOpen(); }},
      {"HouseSleep", [this] { HouseSleep(); }},
      {"HouseRemove", [this] { HouseRemove(); }},
      {"HouseUpgrade", [this] { HouseUpgrade(); }},
  });
}

void Houses::ListNeeds(Needs& needs) {
  needs.Add(Needs::kPlace, kWorld);
  ListStewardNeeds(needs);
}

void Houses::HouseOpen() {
  if (core.saveData.MyHouse.size() >= kMostHouses)
    return core.feedback.InfoShow("你的房子已经够多啦。");
  if (core.hero.Money() < kPrice) return core.feedback.InfoShow("带够钱了吗？");
  if (core.hero.Fame < kFamePrice) return core.feedback.InfoShow("声望够了吗？");

  // Paid when the panel opens. `HouseBuy` charges nothing more and `CancelPurchase` gives both
  // back, so the amounts there must match these.
  core.grants.AddMoney(-kPrice);
  core.grants.AddFame(-kFamePrice);
  if (const Map* world = FindLast(core.gameData.Map, kWorld))
    PanelHouse.HousePlace.SetOptions(world->Content);
  PanelHouse.HouseName.SetText({});
  PanelHouse.Show();
}

void Houses::CancelPurchase() {
  PanelHouse.Hide();
  core.grants.AddMoney(kPrice);
  core.grants.AddFame(kFamePrice);
}

void Houses::HouseBuy() {
  const std::string name = PanelHouse.HouseName.Text();
  // This refusal and the next leave the panel open and the payment held, so the player can enter
  // another name or cancel.
  if (name.empty()) return core.feedback.InfoShow("你的房子还没命名！");
  if (IsNameTaken(name)) return core.feedback.InfoShow("已存在相同名字的地点，请重新命名！");

  SaveData& save = core.saveData;
  // A choice that `WhatMap` does not find falls back to the first map. `region` refers into
  // `save.Map`, so it is used before the `push_back` calls below, which can move the elements.
  Map& region = save.Map.at(std::max(travel.WhatMap(PanelHouse.HousePlace.Chosen()), 0));
  region.Content.insert(region.Content.begin(), name);
  const std::string steward = StewardOf(name);
  save.Npc.push_back(GenerateSteward(steward, core.draws));
  save.Map.push_back({steward, std::string(Map::kPerson), {}});
  save.Map.push_back({name, std::string(Map::kPlace), {steward}});
  save.MyHouse.push_back({name, 1});

  PanelHouse.Hide();
  Announce("购房成功！", "获得房产：" + name);
  travel.MapConfim(travel.SceneName());
}

// The steward of a sold house keeps a node, but stands nowhere; that name may be used again.
bool Houses::IsNameTaken(const std::string& house) const {
  const std::string steward = StewardOf(house);
  return travel.WhatMap(house) >= 0 || FindLast(core.gameData.Npc, steward) ||
         std::ranges::any_of(core.saveData.Map,
                             [&](const Map& place) { return Lists(place, steward); });
}

void Houses::HouseSleep() {
  Character& hero = core.hero;
  core.feedback.MessageShow("你在" + ui::Literal(travel.SceneName()) + "睡了一觉");
  // Adds half the limit to what is left: 30 of 100 becomes 80.
  hero.SetHp(hero.Hp() + 0.5 * hero.Hplimit);
  hero.SetMp(hero.Mp() + 0.5 * hero.Mplimit);
  travel.AddTime(kHoursOfSleep);
  core.feedback.InfoShow("你休息好了");
}

void Houses::AskWhichHouse() {
  std::string owned = "你的房产：";
  // `MyHouse` holds `BattleSkill` records, with the house's name in `Name` and its level in
  // `Level`.
  for (const BattleSkill& house : core.saveData.MyHouse) owned += ui::Literal(house.Name) + " ";
  PanelMove.owned.SetText(std::move(owned));
  PanelMove.Show();
}

void Houses::HouseMove() {
  const std::string name = PanelMove.MoveName.Text();
  if (name.empty()) return core.feedback.InfoShow("请输入名字！");
  const BattleSkill* house = FindLast(core.saveData.MyHouse, name);
  Map* place = FindLast(core.saveData.Map, name);
  // A place that exists but is not in `MyHouse` is refused as well.
  if (!house || !place) return core.feedback.InfoShow("你没有这套房子!");
  // The contents include the steward, so level 1 gives 5 rooms with four for guests, and level 3
  // gives 15 with fourteen.
  const int rooms = house->Level * kRoomsPerLevel;
  if (std::ssize(place->Content) >= rooms) {
    return core.feedback.InfoShow(fmt::format("这套房子最多住{}人！", rooms));
  }

  const std::string& person = interaction.CurrentNpc().Name;
  // Removed everywhere first, so that the person stands in one place. Only contents change, so
  // `place` stays valid.
  Unlist(person);
  place->Content.push_back(person);
  Announce("入住成功!", person + "入住" + name);
  travel.MapConfim(travel.SceneName());
  PanelMove.Hide();
  interaction.CloseInterect();
}

void Houses::HouseCancel() {
  const std::string person = interaction.CurrentNpc().Name;
  const std::vector<Spot> homes = OldHomes(core.gameData, person);
  // Without an old home the person stays; unlisting them first would leave them nowhere.
  if (homes.empty()) return;

  Unlist(person);
  for (const auto& [home, position] : homes) {
    Map* place = FindLast(core.saveData.Map, home);
    if (!place) continue;
    // The list may be shorter than in the catalogue: position 3 in a place that now holds two
    // becomes 2, the end.
    place->Content.insert(place->Content.begin() + std::min(position, std::ssize(place->Content)),
                          person);
  }
  Announce("遣返成功！", person + "已搬出" + travel.SceneName());
  travel.MapConfim(travel.SceneName());
  interaction.CloseInterect();
}

void Houses::HouseRemove() {
  // Held by value, because `isSold` still compares with it after `MapConfim` has left for
  // `kWorld`.
  const std::string name = travel.SceneName();
  const Map* place = FindLast(core.saveData.Map, name);
  if (!place || !IsAtHome()) return;
  // One entry may remain, which is the steward's.
  if (place->Content.size() > 1) return core.feedback.InfoShow("你的房产里还有其他npc，请先遣返！");

  const auto isSold = [&](const auto& record) { return record.Name == name; };
  Unlist(name);
  std::erase_if(core.saveData.Map, isSold);
  // The same sum at each level, so upgrades are not paid back.
  core.grants.AddMoney(kResalePrice);
  Announce("房产出售成功！", name + "已出售。");
  travel.MapConfim(std::string(kWorld));
  std::erase_if(core.saveData.MyHouse, isSold);
  interaction.CloseInterect();
}

void Houses::HouseUpgrade() {
  if (core.hero.Money() < kUpgradePrice) return core.feedback.InfoShow("金钱不足，无法升级房产！");
  BattleSkill* house = FindLast(core.saveData.MyHouse, travel.SceneName());
  // Money is taken only after this and the level check, so a refusal costs nothing.
  if (!house) return;
  if (house->Level >= kTopLevel) return core.feedback.InfoShow("房产已达到最大等级！");

  core.grants.AddMoney(-kUpgradePrice);
  house->Level += 1;
  Announce("房产升级成功！", fmt::format("{}升到了{}级", house->Name, house->Level));
}

void Houses::Unlist(const std::string& name) {
  // Clears the name from the contents of every place, however often it occurs; a node of that name
  // stays.
  for (Map& place : core.saveData.Map) std::erase(place.Content, name);
}

// Callers pass fixed texts as the toast and put names that the player typed into the log line,
// which goes through `ui::Literal`.
void Houses::Announce(std::string toast, const std::string& logLine) {
  core.feedback.InfoShow(std::move(toast));
  core.feedback.MessageShow(ui::Literal(logLine));
}

}  // namespace vantrell
