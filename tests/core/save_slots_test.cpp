#include <signal.h>
#include <sys/resource.h>

#include "core/slot_files.h"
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
  std::filesystem::rename(data.path / "MySave旧.json", data.path / "MySave旧.JSON");
  hero().SetMoney(222);
  SaveAs("<size=9>MySave.json甲");

  for (const auto& [slot, money] : {std::pair{"旧.JSON", 111}, {"<size=9>MySave.json甲", 222}}) {
    player.Tap("选择", std::string("存档：") + slot);
    player.Tap("读取");
    EXPECT_EQ(hero().Money(), money);
    player.Tap("更多");
    player.Tap("存档读档");
  }
}

TEST_F(SaveSlotsTest, RefusesNamesThatAreNotJustAFile) {
  const auto before = GetFileName(data.path, ".json");
  for (const std::string& slot :
       {std::string("/../../逃"), std::string("a\\b"), std::string(250, 'x')}) {
    SaveAs(slot);
    EXPECT_THAT(player.Screen(), Shows("存档名过长或含有不能使用的字符！")) << slot;
  }
  EXPECT_EQ(GetFileName(data.path, ".json"), before);
  EXPECT_FALSE(IsSlotName("a\tb"));
}

TEST_F(SaveSlotsTest, AFailedWriteSaysSoAndLeavesTheOldSlotWhole) {
  SaveAs("甲");
  player.Wait(1);
  const std::string old = ReadFile(data.path / "MySave甲.json");
  hero().SetMoney(999);

  // As if the disk filled up after 100 bytes.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  player.Tap("保存");
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(player.Screen(), Shows("存档失败"));
  EXPECT_THAT(player.Screen(), Not(Shows("已覆盖存档！")));
  EXPECT_EQ(ReadFile(data.path / "MySave甲.json"), old);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("Saving failed")));
}

}  // namespace
}  // namespace vantrell
