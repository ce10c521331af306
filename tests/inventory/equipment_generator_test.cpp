/*
 * Grants pieces from two templates added to the catalogue and checks their effect, score and price
 * under queued draws. Each test sets the draws first, then grants, then waits for the piece to
 * arrive.
 */
#include "support/game_test.h"

namespace vantrell {
namespace {

class EquipmentGeneratorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    core().gameData.Equip.push_back({.Name = "试剑", .Kind = "武器", .Level = 9, .Innum = {100}});
    core().gameData.Equip.push_back({.Name = "试鞋", .Kind = "脚", .Level = 9, .Innum = {10, 2}});
  }

  // Returns the first piece in the hero's list, which is the new one only while the list starts
  // empty, so a test calls this once. The reference lasts until the list changes.
  const Equip& Generate(std::string_view name, std::string_view rarity) {
    core().grants.AddEquip(name, rarity);
    player.Wait(0.7);
    return core().saveData.Equip.at(0);
  }
};

TEST_F(EquipmentGeneratorTest, APlainWeaponIsShownWithItsScore) {
  draws.Queue({0.5f, 0.5f});
  EXPECT_EQ(Generate("试剑", "white").Sellprice, 112);
  EXPECT_THAT(player.Screen(), Shows("试剑\n\n普通\n\n等级：9级\n\n种类：武器\n\n评分：75.00"));
  Shot("new_piece");
  player.Tap("收下");
}

TEST_F(EquipmentGeneratorTest, TheBestRollOfARarePiece) {
  draws.QueueWhole({3, 2, 0, 1});  // two additions: defence, then speed
  draws.Queue({1, 1, 1, 1, 1, 1, 1, 1, 1});
  const Equip& piece = Generate("试鞋", "purple");
  EXPECT_EQ(piece.Effect, "\n固有：\n防御+27.60\n速度+6.36\n附加：\n防御+230.40\n速度+45.60");
  EXPECT_EQ(piece.Sellprice, 2255);
}

TEST_F(EquipmentGeneratorTest, ATemplateThatCannotBeUsedGivesNothing) {
  // A 脚 template needs two inherent numbers, defence and speed; with one left it is refused. The
  // unknown name fails too, and each failure logs one error.
  core().gameData.Equip.back().Innum.pop_back();
  core().grants.AddEquip("试鞋", "red");
  core().grants.AddEquip("没有的东西", "red");
  player.Wait(0.7);
  EXPECT_THAT(core().saveData.Equip, IsEmpty());
  EXPECT_EQ(log.TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace vantrell
