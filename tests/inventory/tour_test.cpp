#include "inventory/card_generator.h"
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
  save.Equip.clear();
  for (int i = 0; i < 12; ++i) CreateEquipment(core(), 4, card);
  hero().Equip = {1};

  for (const std::string list : {"物品", "装备", "秘籍", "武功"}) {
    player.Tap(list);
    Shot("list-" + list);
    player.Tap("icon");
    EXPECT_THAT(player.Screen(), Shows("效果："));
    Shot("description-" + list);
    player.Tap("关闭");
    player.Tap("关闭");
  }
  player.Tap("任务");
  EXPECT_THAT(player.Screen(), Shows(save.Mission[3].Target.at(0)));
  Shot("list-任务");
}

}  // namespace
}  // namespace vantrell
