/*
 * Takes slots and catalogues through the loader and judges them by what the player reads on the
 * screen and what the game then holds. A test prepares a slot file, by saving or by wrapping
 * edited JSON, goes back to the title and loads it from the list there. The steps must come in
 * that order, since the game starts out already running and its state is the raw material for the
 * slots. The last two tests call the loader directly on a folder with a catalogue.
 */
#include <cstdlib>

#include "core/envelope.h"
#include "core/stored_form.h"
#include "game/game_manager.h"
#include "platform/text.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class LoaderTest : public GameTest {
 protected:
  Path Slot() const { return data.path / "MySave试.json"; }
  const std::string& Key() const { return player.platform.settings.damn; }

  void BackToTitle() {
    player.Tap("更多");
    player.Tap("返回标题");
  }

  void LoadSlot() {
    player.Tap("读取存档");
    player.Tap("读取", "存档：试");
  }

  // Runs the openssl program on two files and returns the shell's status, 0 for success. -K takes
  // the key itself in hex, two digits a byte, so an 'A' becomes 41; the characters are turned into
  // ints first so that fmt prints numbers. -a -A means Base64 on a single line.
  int OpenSsl(std::string_view flag, const Path& in, const Path& out) const {
    return std::system(fmt::format("openssl enc {} -aes-256-ecb -a -A -K {:02x} -in {} -out {}",
                                   flag,
                                   fmt::join(std::vector<int>(Key().begin(), Key().end()), ""),
                                   in.string(), out.string())
                           .c_str());
  }
};

TEST_F(LoaderTest, ASlotOpensWithOpenSslAndOneWrittenThatWayLoads) {
  hero().SetMoney(4321);
  player.Game().saves.SaveGame("试");
  const Path plain = data.path / "plain";
  ASSERT_EQ(OpenSsl("-d", Slot(), plain), 0);
  ASSERT_EQ(ReadFile(plain), ToJson(core().saveData));

  // The search text relies on ToJson writing no space after the colon. The replacement adds spaces
  // on purpose, so the slot also shows that JSON laid out by another hand is read.
  WriteFile(plain, ReplaceAll(ReadFile(plain), R"("Money":4321)", R"("Money" : 77)"));
  ASSERT_EQ(OpenSsl("-e", plain, Slot()), 0);
  BackToTitle();
  LoadSlot();
  EXPECT_THAT(player.Screen(), ShowsAll("已读取存档！", "金钱：77", "你来到了木屋"));
  EXPECT_EQ(player.platform.preferences.GetInt("isload"), 0);
}

TEST_F(LoaderTest, AnOldSlotTakesTheNewCatalogueAndKeepsItsProgress) {
  const GameData catalogue = core().gameData;
  SaveData old = core().saveData;
  // The old slot knows one person of the catalogue and one it lacks. Loading must add the missing
  // people and keep the unknown one, hence the catalogue's size plus 1.
  old.Npc.resize(1);
  old.Npc[0].Level = -1;
  old.Npc[0].Feeling = 33;
  old.Npc[0].Item = {{"赃物", 2}};
  old.Npc.push_back({.Name = "某宅总管"});
  old.Mission = {{.Name = catalogue.Mission.at(0).Name, .State = "进行中", .Step = 1}};
  old.Skill = {{.Name = catalogue.Skill.at(0).Name, .Use = 12, .Level = 999}};
  old.Item.clear();
  old.SaveNum = {5, 6};
  old.Saveday = 0;
  WriteEnvelope(Slot(), ToJson(old), Key());
  BackToTitle();
  LoadSlot();

  const SaveData& game = core().saveData;
  EXPECT_EQ(game.Npc.size(), catalogue.Npc.size() + 1);
  // Level comes from the catalogue, replacing the slot's -1, while Feeling and Item are the
  // player's progress and stay.
  EXPECT_EQ(std::tuple(game.Npc[0].Level, +game.Npc[0].Feeling, game.Npc[0].Item.at(0).Name),
            std::tuple(catalogue.Npc[0].Level, 33, "赃物"));
  EXPECT_TRUE(
      std::ranges::equal(game.Mission, catalogue.Mission, {}, &Mission::Name, &Mission::Name));
  EXPECT_TRUE(core().lookups.IsMissStepOnly(game.Mission[0].Name, 1));
  EXPECT_EQ(game.Mission[0].Target, catalogue.Mission[0].Target);
  // Use is kept, but a level of 999 is cut to the last one the skill's tables cover.
  EXPECT_EQ(std::pair(+game.Skill[0].Use, game.Skill[0].Level),
            std::pair(12, catalogue.Skill[0].TopLevel()));
  // The two stored numbers stay in front and the missing four are filled with defaults.
  EXPECT_THAT(game.SaveNum, ElementsAre(5, 6, 0, 200, 0, 100));
  EXPECT_TRUE(core().lookups.ItemCheck("任务攻略", 1));
  EXPECT_EQ(game.Saveday, 0) << "reading a slot must not start a day";
}

TEST_F(LoaderTest, ASlotThatCannotBePlayedSaysSoAndIsLeftAlone) {
  // Copies the running game, spoils one thing in the copy and wraps it with the right key. The
  // cases are therefore built before BackToTitle.
  const auto spoiled = [this](void (*spoil)(SaveData&)) {
    SaveData game = core().saveData;
    spoil(game);
    return ConductEncryption(ToJson(game), Key());
  };
  constexpr std::string_view kDamaged = "已经损坏";
  constexpr std::string_view kMismatched = "对不上";
  // An envelope that does not open, through bad Base64 or another key, counts as damaged. One that
  // opens counts as mismatched if its content fails: a null list, an index with nothing behind it,
  // a State entry too few, an unknown place, an impossible level or a skill without tables.
  const std::pair<std::string, std::string_view> cases[] = {
      {"not Base64!", kDamaged},
      {ConductEncryption("{}", "another key, 32 bytes long......"), kDamaged},
      {ConductEncryption(R"({"Item":null})", Key()), kMismatched},
      {spoiled([](SaveData& game) { game.Character.Equip = {0}; }), kMismatched},
      {spoiled([](SaveData& game) { game.Character.Skill = {-1}; }), kMismatched},
      {spoiled([](SaveData& game) { game.Character.State.pop_back(); }), kMismatched},
      {spoiled([](SaveData& game) { game.Mapname = "乌有乡"; }), kMismatched},
      {spoiled([](SaveData& game) { game.Character.Level = std::numeric_limits<int>::min(); }),
       kMismatched},
      {spoiled([](SaveData& game) { game.Skill = {{.Name = "无表之功"}}; }), kMismatched},
  };
  BackToTitle();
  for (const auto& [content, reason] : cases) {
    WriteFile(Slot(), content);
    LoadSlot();
    // The player reads why in Chinese; the English of the error goes only to the log.
    EXPECT_THAT(player.Screen(), ShowsAll("无法读取存档：试", std::string(reason)));
    EXPECT_THAT(player.Screen(), testing::Not(Shows("line ")));
    EXPECT_THAT(player.Screen(), testing::Not(Shows("the file")));
    EXPECT_EQ(player.platform.preferences.GetInt("isload"), 0);
    EXPECT_EQ(ReadFile(Slot()), content);
    // Taking the errors also empties the log, so each round counts its own single report.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    Shot("failure");
    player.Tap("返回标题");
  }
}

TEST_F(LoaderTest, ThePlainCatalogueLoadsWhereTheWrappedOneIsMissing) {
  WriteFile(data.path / kPlainCatalogueFile, R"({"Goods":[{"Name":"米"}]})");
  WriteFile(data.path / "story/one.story", "flowchart NextFlowChart\n== 无人问津");
  player.Game().loader.InitializeTest(data.path);
  EXPECT_EQ(player.TopPanel(), "game/Loading");  // for the one frame that loading takes
  player.Wait(0);
  EXPECT_EQ(core().gameData.Goods.at(0).Name, "米");

  // The folder holds only the plain catalogue, so asking for the wrapped one fails and names the
  // file it wanted.
  player.Game().loader.InitializeData(data.path);
  player.Wait(0);
  EXPECT_THAT(player.Screen(), ShowsAll("无法读取游戏数据", "GameData1.json"));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  player.Tap("返回标题");
  EXPECT_TRUE(player.CanTap("新的江湖"));
}

TEST_F(LoaderTest, AMissingStorySaysSoSinceNoGameCouldBegin) {
  // An empty object is enough of a catalogue, which leaves the absent story folder as the one
  // cause of failure.
  WriteFile(data.path / kPlainCatalogueFile, "{}");
  player.Game().loader.InitializeTest(data.path);
  player.Wait(0);
  EXPECT_THAT(player.Screen(), ShowsAll("无法读取游戏数据", "story"));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace vantrell
