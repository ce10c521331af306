/*
 * Plays through the save panel and checks the slot files behind it: saving, overwriting, loading,
 * deleting, refused names, failed writes and the slot that the game itself writes to. The fixture
 * opens the panel, SaveAs types a name and saves, and the tests compare the screen with the files
 * in the data directory. A slot lies in a file named MySave, then the slot name, then .json.
 * Loading leaves the panel, so tests that go on saving by hand open it again.
 */
#include "core/envelope.h"
#include "core/slot_files.h"
#include "core/stored_form.h"
#include "game/game_manager.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

class SaveSlotsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.Tap("更多");
    player.Tap("存档读档");
  }

  void SaveAs(const std::string& slot) {
    // Gives the messages of an earlier save time to go, so that a later check does not find an old
    // one.
    player.Wait(1);
    player.Type("slotName", slot);
    player.Tap("保存");
  }
};

TEST_F(SaveSlotsTest, SavesOverwritesAndDeletes) {
  SaveAs("");
  EXPECT_THAT(player.Screen(), Shows("请输入存档名！"));
  SaveAs("甲");
  EXPECT_THAT(player.Screen(), ShowsAll("已存档！", "存档：甲"));
  SaveAs("甲");
  EXPECT_THAT(player.Screen(), Shows("已覆盖存档！"));
  Shot("save");

  player.Tap("选择", "存档：甲");
  player.Tap("删除");
  EXPECT_THAT(player.Screen(), Not(Shows("存档：甲")));
  EXPECT_FALSE(exists(data.path / "MySave甲.json"));
}

TEST_F(SaveSlotsTest, EveryCardLeadsToItsOwnFile) {
  hero().SetMoney(111);
  SaveAs("旧");
  // The extension in capitals stays part of the card's name, and the card must still lead to this
  // file. The next slot has a markup tag and the file name's own parts inside its name, which must
  // be neither stripped nor taken for markup.
  std::filesystem::rename(data.path / "MySave旧.json", data.path / "MySave旧.JSON");
  hero().SetMoney(222);
  SaveAs("<size=9>MySave.json甲");

  for (const auto& [slot, money] : {std::pair{"旧.JSON", 111}, {"<size=9>MySave.json甲", 222}}) {
    player.Tap("选择", std::string("存档：") + slot);
    // The two slots hold different sums, so the money after loading tells which file was read.
    player.Tap("读取");
    EXPECT_EQ(hero().Money(), money);
    player.Tap("更多");
    player.Tap("存档读档");
  }
}

TEST_F(SaveSlotsTest, RefusesNamesThatAreNotJustAFile) {
  const auto before = GetFileName(data.path, ".json");
  // One name climbs out of the directory, one holds a backslash and one is too long for a file
  // name once the prefix and extension are added.
  for (const std::string& slot :
       {std::string("/../../逃"), std::string("a\\b"), std::string(250, 'x')}) {
    SaveAs(slot);
    EXPECT_THAT(player.Screen(), Shows("存档名过长或含有不能使用的字符！")) << slot;
  }
  EXPECT_EQ(GetFileName(data.path, ".json"), before);
  // Asked of the function directly: a control character such as a tab is refused as well.
  EXPECT_FALSE(IsSlotName("a\tb"));
}

// A slot of another hero is replaced only once the player has read whom it holds, by a typed name
// or the quick slot; the same hero overwrites at once.
TEST_F(SaveSlotsTest, SavingOverAnotherHeroAsksFirstNamingHim) {
  hero().SetName("李逍遥");
  SaveAs("逍遥甲");
  player.Tap("quick");
  // Read before the new game starts, because the question must name the day stored in the slot and
  // not that of the new hero.
  const int day = core().saveData.Day();
  player.Tap("close");
  player.Tap("返回标题");
  player.Tap("新的江湖");
  player.Type("heroName", "王二");
  player.Tap("跳过剧情");
  player.Tap("仍要开始");
  player.Wait(4);
  player.Tap("更多");
  player.Tap("存档读档");

  const std::pair<const char*, std::function<void()>> kWays[] = {
      {"逍遥甲", [&] { SaveAs("逍遥甲"); }}, {"快速存档", [&] { player.Tap("quick"); }}};
  for (const auto& [slot, save] : kWays) {
    const Path file = data.path / fmt::format("MySave{}.json", slot);
    // Taken anew for both ways, so that cancelling can be shown to leave the file unchanged byte
    // for byte.
    const std::string kept = ReadFile(file);
    save();
    EXPECT_THAT(player.Screen(),
                Shows(fmt::format("存档“{}”里是李逍遥，第{}天。\n保存会替换掉他。", slot, day)));
    if (std::string_view(slot) == "逍遥甲") Shot("replace_slot");
    player.Tap("取消");
    EXPECT_EQ(ReadFile(file), kept);
    save();
    player.Tap("仍要保存");
    EXPECT_THAT(player.Screen(), Shows("已覆盖存档！"));
    player.Wait(1);
    // The confirmed save has made the slot 王二's own, so the third save must go through with no
    // question left on top.
    save();
    EXPECT_EQ(player.TopPanel(), "core/Save") << "王二 overwrites his own";
  }

  // With no readable hero inside, the question can name neither him nor a day, but the player is
  // still asked.
  WriteFile(data.path / "MySave丙.json", "不是存档");
  SaveAs("丙");
  EXPECT_THAT(player.Screen(), Shows("存档“丙”读不出来。\n保存会替换掉它。"));
}

// A slot written before heroes had marks is the hero's who was loaded from it.
TEST_F(SaveSlotsTest, AnOldSlotIsOverwrittenAtOnceByTheHeroLoadedFromIt) {
  const Path file = data.path / "MySave旧.json";
  SaveData old = core().saveData;
  // An empty SaveName is what makes this a slot without a mark.
  old.SaveName.clear();
  WriteEnvelope(file, ToJson(old), player.platform.settings.damn);
  // The panel was opened before the file was written, so it is closed and opened again to list the
  // new card.
  player.Tap("close");
  player.Tap("存档读档");
  player.Tap("选择", "存档：旧");
  player.Tap("读取");
  player.Tap("更多");
  player.Tap("存档读档");
  SaveAs("旧");
  EXPECT_THAT(player.Screen(), Shows("已覆盖存档！"));
  EXPECT_EQ(player.TopPanel(), "core/Save");
}

TEST_F(SaveSlotsTest, AFailedWriteSaysSoAndLeavesTheOldSlotWhole) {
  SaveAs("甲");
  player.Wait(1);
  const std::string old = ReadFile(data.path / "MySave甲.json");
  hero().SetMoney(999);

  // The name 甲 is still typed in, so this tries to overwrite the existing slot.
  WithFullDisk([&] { player.Tap("保存"); });

  EXPECT_THAT(player.Screen(), Shows("存档失败"));
  EXPECT_THAT(player.Screen(), Not(Shows("已覆盖存档！")));
  EXPECT_EQ(ReadFile(data.path / "MySave甲.json"), old);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("Saving failed")));
}

// What the game writes by itself goes to the slot loaded or saved last: never to one that the
// player failed to save in, nor to the day's copy.
TEST_F(SaveSlotsTest, TheGameWritesByItselfTheSlotPlayedIn) {
  // Reads the money out of the file itself, so the checks do not depend on what the running game
  // holds.
  const auto moneyIn = [&](const char* slot) {
    return FromJson<SaveData>(
               ReadEnvelope(SlotFile(player.platform, slot), player.platform.settings.damn))
        .Character.Money();
  };
  // Gives each write a sum of its own; finding that sum in a file shows which write reached it
  // last.
  const auto writeInPlace = [&](int money) {
    hero().SetMoney(money);
    EXPECT_TRUE(player.Game().saves.SaveInPlace());  // the scene is new after a load
  };
  writeInPlace(1);
  EXPECT_EQ(moneyIn("自动存档"), 1) << "a hero never saved";
  SaveAs("甲");
  writeInPlace(2);
  EXPECT_EQ(moneyIn("甲"), 2);

  player.Wait(1);
  player.Type("slotName", "乙");
  // Both saves fail, to a typed name and to the quick slot. Neither may become the slot played in,
  // so the write of 3 below must still land in 甲.
  WithFullDisk([&] {
    player.Tap("保存");
    player.Tap("quick");
  });
  EXPECT_THAT(player.Screen(), Shows("存档失败"));
  // This stores the current 2 in 自动存档 without making it the slot played in: afterwards 甲 gets the
  // 3 and the copy keeps its 2.
  player.Game().saves.SaveGame("自动存档");  // as the day does
  writeInPlace(3);
  EXPECT_EQ(moneyIn("甲"), 3);
  EXPECT_EQ(moneyIn("自动存档"), 2);
  EXPECT_FALSE(exists(data.path / "MySave乙.json"));
  EXPECT_FALSE(exists(data.path / "MySave快速存档.json"));
  log.TakeErrors();

  // The quick save succeeds this time and holds 3. Loading 自动存档 then moves the slot played in
  // there, so the 4 goes to it and the quick slot keeps its 3.
  player.Tap("quick");
  player.Tap("选择", "存档：自动存档");
  player.Tap("读取");
  writeInPlace(4);
  EXPECT_EQ(moneyIn("自动存档"), 4);
  EXPECT_EQ(moneyIn("快速存档"), 3);
}

}  // namespace
}  // namespace vantrell
