/*
 * Tests that the pool check reports draws left with no candidates. Each case removes records from
 * a copy of the real catalogue and inspects the faults, so changes to the game's data can alter
 * what is expected here.
 */
#include "tools/pool_check.h"

#include "support/game_test.h"

namespace vantrell {
namespace {

using testing::IsSupersetOf;
using testing::StartsWith;

class PoolCheckTest : public GameTest {
 protected:
  PoolCheckTest() : GameTest(Player::Mode::kDirect) {}

  /// The faults of the real catalogue, once the unwanted records are taken from one of its lists.
  std::vector<std::string> FaultsWithout(auto list, auto unwanted) const {
    // A copy, so that the next removal starts again from the full catalogue.
    GameData catalogue = core().gameData;
    std::erase_if(catalogue.*list, unwanted);
    Report report;
    CheckPools(catalogue, report);
    return report.Lines();
  }
};

TEST_F(PoolCheckTest, AGapInTheEquipmentNamesEachWindowThatItEmpties) {
  // Pieces from level 61 up are gone, yet the line starts at 71: a hunt at 70 must still find
  // something at 60 or below.
  EXPECT_THAT(
      FaultsWithout(&GameData::Equip, [](const Equip& e) { return e.Level > 60; }),
      testing::Contains("treasure hunts: nothing to draw at level 71 72 73 74 75 76 77 78 79 80"));
  EXPECT_THAT(FaultsWithout(&GameData::Equip, [](const Equip& e) { return e.Level >= 50; }),
              IsSupersetOf({StartsWith("dungeon tier 4"), StartsWith("gear exchange")}));
  // Removing weapons alone is enough, though other kinds of the same levels remain.
  EXPECT_THAT(FaultsWithout(&GameData::Equip,
                            [](const Equip& e) {
                              return e.Kind == "武器" && e.Level >= 50 && e.Level <= 60;
                            }),
              IsSupersetOf({StartsWith("card pack 3"), StartsWith("weapon forging, band 10")}));
}

TEST_F(PoolCheckTest, BountiesRumoursAndParcelsNeedTheirRecords) {
  // ElementsAre also shows that the removal empties nothing else, while Contains leaves room for
  // further faults.
  EXPECT_THAT(FaultsWithout(&GameData::Npc, [](const Npc& n) { return n.Level <= 11; }),
              ElementsAre(StartsWith("bounties: nothing to draw at level 1")));
  EXPECT_THAT(FaultsWithout(&GameData::Item, [](const Item& i) { return i.Rarity == "red"; }),
              ElementsAre(StartsWith("red rumours")));
  EXPECT_THAT(FaultsWithout(&GameData::Item, [](const Item& i) { return i.Buyprice <= 3000; }),
              testing::Contains(StartsWith("parcels")));
}

}  // namespace
}  // namespace vantrell
