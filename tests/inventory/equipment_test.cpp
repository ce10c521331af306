/*
 * Covers what a hero wears, compares, sells and draws from cards. The hero's Equip list holds
 * indices into the saved pieces, and his Skill list indices into the saved skills, so removing a
 * piece must shift the indices behind it. Tests therefore set pieces first and Equip second, act
 * through the panel, and compare the names behind the indices. Card tests skip the panel and call
 * CreateEquipment directly.
 */
#include <algorithm>
#include <set>

#include "inventory/card_generator.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class EquipmentTest : public GameTest {
 protected:
  using GameTest::GameTest;
  std::vector<Equip>& pieces() const { return core().saveData.Equip; }

  std::vector<std::string> Worn() const {
    std::vector<std::string> names;
    for (const int index : hero().Equip) names.push_back(pieces().at(index).Name);
    return names;
  }
};

TEST_F(EquipmentTest, WearingAddsAttributesAndTakingOffGivesThemBack) {
  hero().Level = 10;
  hero().Quan = 30;
  hero().Attack = 20;
  hero().Hplimit = 100;
  // 甲剑 sits right on the bounds, level 10 and 拳掌 30, and can be worn; its 善恶 entry does not hold
  // it back. 乙剑 fails on level and on 拳掌, but only the level is reported, so that check comes
  // first.
  pieces() = {{.Name = "甲剑",
               .Kind = "武器",
               .Level = 10,
               .Inherent = {kAttack},
               .Innum = {8},
               .Addition = {kHpLimit, kAttack, 9},
               .Addnum = {50, 0.5, 1000},
               .Limit = {{"拳掌", 30}, {"善恶", 999}}},
              {.Name = "乙剑", .Kind = "武器", .Level = 11, .Limit = {{"拳掌", 31}}},
              {.Name = "丙剑", .Kind = "武器", .Limit = {{"拳掌", 31}}}};
  hero().Equip = {};
  player.Tap("装备");
  player.Tap("装备", "乙剑");
  EXPECT_THAT(player.Screen(), AllOf(Shows("等级不足，无法装备！"), Not(Shows("不满足"))));
  player.Tap("装备", "丙剑");
  EXPECT_THAT(player.Screen(), Shows("不满足装备要求！"));

  player.Tap("装备", "甲剑");
  // 乙剑 is still above the hero's level, yet now the taken slot is what he is told about.
  player.Tap("装备", "乙剑");
  EXPECT_THAT(player.Screen(), Shows("该栏位已有装备！"));
  EXPECT_THAT(Worn(), ElementsAre("甲剑"));
  // 20 plus the inherent 8 plus the added 0.5.
  EXPECT_EQ(hero().Attack, 28.5);
  EXPECT_EQ(hero().Hplimit, 150);
  EXPECT_FALSE(player.CanTap("出售", "甲剑"));

  hero().SetHp(150);
  player.Tap("卸下");
  EXPECT_EQ(hero().Attack, 20);
  EXPECT_EQ(hero().Hplimit, 100);
  // Taking the piece off lowers the limit to 100 but does not cut the current life down to it.
  EXPECT_EQ(hero().Hp(), 150);
  EXPECT_TRUE(player.CanTap("出售", "甲剑"));
}

TEST_F(EquipmentTest, APieceIsComparedWithTheWornOneOfItsKind) {
  pieces() = {{"甲剑", "武器", "lime", "锋利", 3, 40, 12.345},
              {.Name = "乙剑", .Kind = "武器", .Score = 7, .Limit = {{"刀剑", 5}}},
              {.Name = "帽", .Kind = "头"}};
  // Index 1 is 乙剑, so 甲剑 is shown beside it as a fellow weapon, while 帽 finds no worn piece of its
  // kind and gets 无.
  hero().Equip = {1};
  player.Tap("装备");
  player.Tap("icon", "甲剑");
  EXPECT_EQ(
      player.Text("viewed"),
      "甲剑\n\n种类：武器\n\n效果：锋利\n\n等级：3\n\n售卖价格：40\n\n限制：无\n\n评分：12.35\n");
  EXPECT_THAT(player.Text("worn"), ShowsAll("乙剑", "限制：\n\n评分：7.00"));

  player.Tap("关闭");
  player.Tap("头");
  player.Tap("icon", "帽");
  EXPECT_EQ(player.Text("worn"), " 无\n");
  Shot("compare-bare");
}

TEST_F(EquipmentTest, SellingTakesOnlyWhatWasChosenAndKeepsTheWornPieces) {
  // The prices are powers of two, so the money alone tells which pieces were sold. Worn are 庚 and
  // 戊, at 6 and 4; selling 丙 at 2 must move them to 5 and 3.
  pieces() = {{"甲", "武器", "purple", "", 10, 1}, {"乙", "头", "purple", "", 10, 2},
              {"丙", "武器", "red", "", 1, 4},     {"丁", "身", "purple", "", 11, 8},
              {"戊", "武器", "purple", "", 1, 16}, {"己", "脚", "purple", "", 1, 32},
              {"庚", "手", "lime", "", 1, 64}};
  hero().Equip = {6, 4};
  hero().SetMoney(0);
  player.Tap("装备");
  player.Tap("出售", "丙");
  EXPECT_THAT(player.Screen(), Shows("价格：4"));
  player.Tap("确认出售");
  EXPECT_EQ(hero().Money(), 4);

  player.Tap("批量出售");
  player.Tap("稀有");
  player.Tap("10级");
  Shot("sell-all");
  player.Tap("全部出售");
  // 甲, 乙 and 己 go for 1, 2 and 32. 丁 is one level too high, and 戊 fits the choice but is worn.
  EXPECT_EQ(hero().Money(), 4 + 1 + 2 + 32);
  player.Tap("不限");
  player.Tap("全部出售");
  EXPECT_EQ(hero().Money(), 4 + 1 + 2 + 32 + 8);
  EXPECT_THAT(Worn(), ElementsAre("庚", "戊"));
  player.Tap("关闭");
  EXPECT_THAT(player.Text("rows"), AllOf(Shows("戊"), Not(Shows("甲"))));
}

class LongEquipmentTest : public EquipmentTest {
 protected:
  LongEquipmentTest() : EquipmentTest(Player::Mode::kDirect) {}

  // Draws one card and returns the piece it added at the end of the list. The reference holds only
  // until the next piece is added.
  const Equip& Draw(int cardkind) {
    PieceCard card(nullptr, "card");
    EXPECT_TRUE(CreateEquipment(core(), cardkind, card));
    return pieces().back();
  }
};

TEST_F(LongEquipmentTest, WornPiecesAndBattleSkillsSurviveAnyMixOfSellingAndGaining) {
  // The fixed seed makes the run the same each time, so a failing round can be repeated.
  Draws chance(7);
  auto gainPiece = [&, serial = 0]() mutable {
    // The serial number makes every name unique, which lets the test find and compare pieces by
    // name.
    pieces().push_back({.Name = fmt::format("器{}号", serial++),
                        .Kind = chance.Chance(0.6f) ? "武器" : "头",
                        .Rarity = std::string(chance.Pick(Rarity))});
  };
  pieces().clear();
  hero().Equip = {};
  for (int i = 0; i < 30; ++i) gainPiece();
  // Puts one weapon and one head piece at known places. Equip lists the higher index first, so the
  // shifting cannot rely on ascending order.
  pieces()[12].Kind = "武器";
  pieces()[25].Kind = "头";
  hero().Equip = {25, 12};
  const std::vector<std::string> worn = Worn();
  core().saveData.Skill = {{.Name = "甲"}, {.Name = "乙"}};
  hero().Skill = {1};

  for (int round = 0; round < 30; ++round) {
    gainPiece();
    core().grants.AddSkill(chance.Pick(core().gameData.Skill).Name);
    player.Tap("装备");
    // A copy, because selling removes the piece from the list while its name is still needed. The
    // list is never empty here, since the two worn pieces stay.
    const Equip piece = chance.Pick(pieces());
    // The panel lists one kind at a time, so the piece's row must be brought up before it can be
    // sold.
    player.Tap(piece.Kind);
    if (chance.Chance(0.2f)) {
      player.Tap("批量出售");
      player.Set("rarities", chance.Range(0, 6));
      player.Tap("全部出售");
      player.Tap("关闭");
    } else if (std::ranges::count(worn, piece.Name) == 0) {
      player.Tap("出售", piece.Name);
      player.Tap("确认出售");
      ASSERT_EQ(LastIndex(pieces(), piece.Name), -1);
    }
    player.Tap("关闭");
    // Indices may have moved in this round, but they must still lead to the same names in the same
    // order.
    ASSERT_EQ(Worn(), worn);
    ASSERT_EQ(core().saveData.Skill.at(hero().Skill.at(0)).Name, "乙");
  }
}

TEST_F(LongEquipmentTest, ACardDrawsFromTheLevelWindowOrElseTheNearestLevel) {
  auto& catalogue = core().gameData.Equip;
  catalogue = {{.Name = "龙啸枪", .Kind = "武器", .Level = 30, .Innum = {9}}};
  for (const int level : {19, 20, 40, 41, 50, 60}) {
    catalogue.push_back({.Name = "剑", .Kind = "武器", .Level = level, .Innum = {9}});
    catalogue.push_back({.Name = "帽", .Kind = "头", .Level = level, .Innum = {9, 9}});
  }
  const auto drawn = [&](int cardkind, int heroLevel) {
    hero().Level = heroLevel;
    std::set<std::string> names;
    // Forty draws are enough for every candidate to turn up, so the set shows the whole choice,
    // sorted by name.
    for (int i = 0; i < 40; ++i) {
      const Equip& piece = Draw(cardkind);
      names.insert(piece.Name + std::to_string(piece.Level));
    }
    return names;
  };
  // For a hero of level 30 the window takes in 20 and 40 but not 19 and 41. 龙啸枪 never appears,
  // though its level is exactly 30.
  EXPECT_THAT(drawn(3, 30), ElementsAre("剑20", "剑40"));
  EXPECT_THAT(drawn(2, 59), ElementsAre("帽50", "帽60"));
  EXPECT_THAT(drawn(2, 60), ElementsAre("帽50"));
  EXPECT_THAT(drawn(5, 65), ElementsAre("剑60"));
  EXPECT_THAT(drawn(0, 1), ElementsAre("帽19"));
  // Nothing lies in the window of a hero of level 1, so the 帽19 above came from the fallback to
  // the nearest level.
  EXPECT_THAT(CardCandidates(core().gameData, 0, 1), IsEmpty());
}

TEST_F(LongEquipmentTest, TheCardKindSetsTheOddsAndADrawnPieceHasItsOwnConstants) {
  const std::tuple<int, float, const char*> kCases[] = {
      {0, 0.29f, "white"},  {3, 0.3f, "lime"},  {0, 1, "cyan"},       {1, 0.09f, "white"},
      {4, 0.24f, "lime"},   {1, 0.44f, "cyan"}, {1, 0.45f, "purple"}, {4, 0.7f, "red"},
      {1, 0.85f, "orange"}, {2, 0, "purple"},   {5, 0.64f, "red"},    {2, 0.65f, "orange"}};
  // The cases probe both sides of some bounds: for card kind 1, 0.44 still gives cyan and 0.45
  // already purple.
  for (const auto& [cardkind, draw, rarity] : kCases) {
    draws.Queue({draw});
    EXPECT_EQ(Draw(cardkind).Rarity, rarity) << cardkind << ' ' << draw;
  }

  core().gameData.Equip = {{.Name = "剑", .Kind = "武器", .Level = 9, .Innum = {100}}};
  draws.QueueWhole({0, 2, 1, kHpLimit});  // the only template, one addition, of HP
  draws.Queue({0, 1, 0.5f, 0, 0, 0.5f});
  const Equip& piece = Draw(5);
  // The expected values are 220 and 129.2, compared with a small tolerance because the factors are
  // not exact in binary.
  EXPECT_NEAR(piece.Innum.at(0), 100 * 2.2, 1e-3);
  EXPECT_NEAR(piece.Addnum.at(0), 6.8 * 10 * 1.9, 1e-3);
  EXPECT_EQ(piece.Sellprice, 629);
}

}  // namespace
}  // namespace vantrell
