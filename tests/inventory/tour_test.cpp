/*
 * Opens the panels on filled saves, at a moderate size and then at an extreme one, with a Shot of
 * each beside checks of key texts. The save is filled first, from the catalogue and with generated
 * equipment. The hero refers to skills and pieces by index, so those lists are completed before
 * anything is worn.
 */
#include "core/level_up.h"
#include "inventory/card_generator.h"
#include "inventory/equipment_rules.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

using InventoryTourTest = GameTest;

TEST_F(InventoryTourTest, EveryListShowsAndDescribesTheCataloguesRecords) {
  const GameData& catalogue = core().gameData;
  SaveData& save = core().saveData;
  hero().Level = 25;
  save.Item = catalogue.Item;
  for (Item& stack : save.Item) stack.Num = draws.Range(1, 30);
  save.Book = catalogue.Book;
  save.Skill = catalogue.Skill;
  hero().Skill = {0, 2};
  for (int i = 0; i < 4; ++i) save.Mission.at(i).State = Mission::kInProgress;
  PieceCard card(nullptr, "card");
  // Cleared first, so that index 1 below means the second generated piece.
  save.Equip.clear();
  for (int i = 0; i < 12; ++i) CreateEquipment(core(), 4, card);
  hero().Equip = {1};

  for (const std::string list : {"物品", "装备", "秘籍", "武功"}) {
    player.Tap(list);
    Shot("list-" + list);
    player.Tap("icon");
    EXPECT_THAT(player.Screen(), Shows("效果："));
    Shot("description-" + list);
    // One tap for the description and one for the list beneath it.
    player.Tap("关闭");
    player.Tap("关闭");
  }
  player.Tap("任务");
  EXPECT_THAT(player.Screen(), Shows(save.Mission[3].Target.at(0)));
  Shot("list-任务");
}

TEST_F(InventoryTourTest, ALateGameReadsAtItsLargest) {
  const GameData& catalogue = core().gameData;
  SaveData& save = core().saveData;
  hero().SetName("慕容长风破晓千山万水独行客");
  hero().Level = 80;
  hero().Exp = ExpNeed(80) - 1;
  // The inner assignment raises the limit before SetHp runs, so the value is not measured against
  // the old limit.
  hero().SetHp(hero().Hplimit = 99'999);
  hero().SetMp(hero().Mplimit = 99'999);
  hero().Attack = hero().Defend = hero().Speed = 99'999.99;
  hero().Quan = hero().Dao = hero().Gun = hero().Anqi = hero().Nei = hero().Yi = hero().Du = 255;
  hero().Crit = hero().Dodge = 0.99;
  hero().Critdemage = 3;
  hero().Smart = 99;
  hero().Point = hero().Fame = 9'999'999;
  hero().Good = -9'999'999;
  hero().SetMoney(2'000'000'000);
  for (BattleSkill& state : hero().State) state.Level = 40;
  save.Item = catalogue.Item;
  for (Item& stack : save.Item) stack.Num = 99'999;
  save.Book = catalogue.Book;
  save.Skill = catalogue.Skill;
  PieceCard card(nullptr, "card");
  save.Equip.clear();
  for (int i = 0; i < 600; ++i) CreateEquipment(core(), i % kCardKinds, card);
  hero().Equip.clear();
  for (const EquipSlot& slot : EquipSlots()) {
    // The first piece of each kind is worn. For weapons that is weapons.front() later on, which is
    // why renaming it renames the worn piece.
    const auto piece = std::ranges::find(save.Equip, slot.Name, &Equip::Kind);
    ASSERT_NE(piece, save.Equip.end()) << slot.Name;
    hero().Equip.push_back(static_cast<int>(piece - save.Equip.begin()));
  }
  for (int i = 0; i < std::ssize(save.Mission); ++i) {
    Mission& mission = save.Mission[i];
    // Missions 0, 3, 6 and so on are done and the others under way, so mission 0 is looked for
    // under 已完成 and mission 1 on the first tab.
    mission.State = i % 3 == 0 ? Mission::kCompleted : Mission::kInProgress;
    // Keeps Step a valid index; the 1 stands in for a mission without targets, as a remainder by 0
    // is undefined.
    mission.Step = i % std::max<int>(1, std::ssize(mission.Target));
  }

  player.Tap("人物");
  EXPECT_THAT(player.Screen(), ShowsAll("等级：80", "生命：99999.00/99999.00", "金钱：2000000000",
                                        "技能点：9999999", "善恶：-9999999"));
  Shot("largest-hero");
  player.Tap("状态");
  EXPECT_THAT(player.Screen(), ShowsAll(fmt::format("{}:40层", hero().State.back().Name)));
  Shot("largest-states");
  player.Tap("关闭");

  player.Tap("物品");
  EXPECT_THAT(player.Screen(), ShowsAll("\n99999\n", "金钱：2000000000"));
  Shot("largest-items");
  player.Tap("杂项");
  Shot("largest-items-sundries");
  player.Tap("关闭");

  // The last weapon alone bears the longest name, and the worn one the next longest.
  std::vector<Equip*> weapons;
  // Pointers into save.Equip, good only while nothing is added to it or removed from it.
  for (Equip& piece : save.Equip)
    if (piece.Kind == "武器") weapons.push_back(&piece);
  ASSERT_GT(weapons.size(), 80);
  std::vector<std::string> names;
  for (const Equip& pattern : catalogue.Equip)
    if (pattern.Kind == "武器") names.push_back(pattern.Name);
  std::ranges::stable_sort(names, std::greater{}, &std::string::size);
  // Takes names[0] from every weapon that has it, or taps by that name could meet more than one
  // row.
  for (Equip* piece : weapons)
    if (piece->Name == names[0]) piece->Name = names[1];
  weapons.front()->Name = names[1];
  weapons.back()->Name = names[0];

  player.Tap("装备");
  EXPECT_TRUE(player.CanTap("卸下", names[1]));
  Shot("largest-pieces");
  // The slot is emptied at the top of the list and filled from far down it.
  player.Tap("卸下", names[1]);
  player.Tap("use", names[0]);
  EXPECT_TRUE(player.CanTap("卸下", names[0]));
  EXPECT_TRUE(player.CanTap("装备", names[1]));
  Shot("largest-pieces-far");
  // names[1] is now off and names[0] on, so the comparison shows them in the reverse of the places
  // they began in.
  player.Tap("icon", names[1]);
  EXPECT_THAT(player.Text("viewed"), Shows(names[1]));
  EXPECT_THAT(player.Text("worn"), Shows(names[0]));
  Shot("largest-compare");
  player.Tap("关闭");
  player.Tap("关闭");

  player.Tap("秘籍");
  // The last record is looked for, so a list cut short would fail.
  EXPECT_THAT(player.Screen(), ShowsAll(save.Book.back().Name, "技能点：9999999"));
  Shot("largest-books");
  player.Tap("关闭");
  player.Tap("武功");
  EXPECT_THAT(player.Screen(), Shows(std::ranges::find(save.Skill, "拳掌", &Skill::Kind)->Name));
  Shot("largest-skills");
  player.Tap("关闭");
  player.Tap("任务");
  EXPECT_THAT(player.Screen(),
              ShowsAll("任务：" + save.Mission[1].Name,
                       "当前目标：" + save.Mission[1].Target.at(save.Mission[1].Step)));
  Shot("largest-missions");
  player.Tap("已完成");
  EXPECT_THAT(player.Screen(), Shows("任务：" + save.Mission[0].Name));
  Shot("largest-missions-done");
}

}  // namespace
}  // namespace vantrell
