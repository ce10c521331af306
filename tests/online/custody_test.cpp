#include "core/envelope.h"
#include "core/slot_files.h"
#include "core/stored_form.h"
#include "inventory/wearing.h"
#include "signed_in_test.h"

namespace vantrell {
namespace {

using testing::SizeIs;

constexpr int kPurse = 10000;
constexpr int kPrice = 120;
constexpr int kFee = 12;

std::vector<Equip>& Pieces(Player& player) { return player.GameCore().saveData.Equip; }

void SaveAs(Player& player, const std::string& slot) {
  OpenFromMenu(player, "存档读档");
  player.Type("slotName", slot);
  player.Tap("保存");
  player.Tap("close");
}

void Offer(Player& seller, const Equip& piece) {
  OpenFromMenu(seller, "拍卖行");
  if (!seller.CanTap("出售装备")) return;
  seller.Tap("出售装备");
  if (!seller.CanTap(piece.Name)) return;  // held aside, or listed already
  seller.Tap(piece.Name);
  seller.Type("price", std::to_string(kPrice));
  TapAndWait(seller, "上架");
}

void Buy(Player& buyer, const Equip& piece) {
  OpenFromMenu(buyer, "拍卖行");
  if (!buyer.CanTap("buy", piece.Name)) return;
  buyer.Tap("buy", piece.Name);
  TapAndWait(buyer, "确认购买");
}

void CollectMail(Player& player) {
  OpenFromMenu(player, "邮件");
  if (player.CanTap("未读")) TapAndWait(player, "未读");
}

bool Holds(const std::vector<Equip>& pieces, const Equip& piece) {
  return std::ranges::count(pieces, piece.Score, &Equip::Score) > 0;
}

/// A game on a data folder that outlives it, so that it can stop at any moment and start again.
class Device {
 public:
  Device(TestServer& server, int seed, std::string name)
      : server(server), seed(seed), name(std::move(name)) {
    Start();
  }

  /// Ends the game without saving: what it has not written is lost.
  void Stop() { game.reset(); }
  /// Starts the game again in the slot that it played in, signed in.
  void Restart(const std::string& slot) {
    Stop();
    Start();
    game->Tap("读取存档");
    game->Tap("读取", "存档：" + slot);
    game->Wait(4);
    LogInAs(*game, name);
    game->Wait(2);
  }
  /// A new hero, signed in.
  void StartAfresh() {
    StartNewGame(*game);
    LogInAs(*game, name);
    game->Wait(2);
  }

  /// The hero's pieces as the slot holds them.
  std::vector<Equip> SlotPieces(const std::string& slot) const {
    const Platform& platform = game->platform;
    return FromJson<SaveData>(ReadEnvelope(SlotFile(platform, slot), platform.settings.damn)).Equip;
  }
  bool IsMine(const Path& file) const { return file.string().starts_with(data.path.string()); }

  Player& operator*() { return *game; }
  Player* operator->() { return game.get(); }

  TempFolder data;
  SimulatedNetwork* network = nullptr;

 private:
  void Start() {
    game = std::make_unique<Player>(LaunchOptions{.dataFolder = data.path, .seed = seed},
                                    Player::Mode::kDirect);
    game->platform.clock.Set(MakeDateTime(2026, 3, 5, 12));
    network = &game->GoOnline(server.Address());
  }

  TestServer& server;
  const int seed;
  const std::string name;
  std::unique_ptr<Player> game;
};

/// ann sells from the slot "甲", and bob buys into the slot "乙", each on a device of their own.
class CustodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [device, slot] : {std::pair{&ann, "甲"}, {&bob, "乙"}}) {
      Player& player = **device;
      StartNewGame(player);
      JoinAs(player, device == &ann ? "ann" : "bob");
      while (!Pieces(player).empty()) RemovePiece(player.GameCore().saveData, 0);
      RecordOf(player).wulin = std::to_string(kPurse);
      StoreRecord(player);
      SaveAs(player, slot);
    }
  }
  void TearDown() override { isWriteDone = nullptr; }

  /// Gives ann a piece unlike any before it, in her slot.
  Equip Find() {
    ++found;
    Equip piece = ann->GameCore().gameData.Equip.at(found);
    piece.Score = found + 0.125;
    Pieces(*ann).push_back(piece);
    SaveAs(*ann, "甲");
    return piece;
  }

  /// From now on, the device's writes stop at the `nth`, and so does its network.
  void StopAtWrite(Device& device, int nth) {
    writes = 0;
    isWriteDone = [this, &device, nth](const Path& file) {
      if (!device.IsMine(file) || ++writes < nth) return true;
      device.network->connected = false;
      return false;
    };
  }

  /// Checks what the server and both slots hold after `sales` sales.
  void ExpectSums(int sales) {
    EXPECT_THAT(ann.SlotPieces("甲"), IsEmpty());
    EXPECT_THAT(bob.SlotPieces("乙"), SizeIs(sales));
    EXPECT_THAT(StoredRows<TradeTable>(*bob), IsEmpty());
    EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), kPurse + sales * (kPrice - kFee));
    EXPECT_EQ(Amount(StoredRecordOf(*bob).wulin), kPurse - sales * kPrice);
    EXPECT_EQ(ann->Game().account.Coins(), kPurse + sales * (kPrice - kFee));
    EXPECT_EQ(bob->Game().account.Coins(), kPurse - sales * kPrice);
    const auto mails = StoredRows<EmailTable>(*ann, "EmailTable");
    EXPECT_THAT(mails, SizeIs(sales));
    EXPECT_TRUE(std::ranges::all_of(mails, [](const EmailTable& it) { return it.isnew == "0"; }));
  }

  LogCapture log;
  TestServer server;
  Device ann{server, 1, "ann"};
  Device bob{server, 2, "bob"};
  int found = 0;
  int writes = 0;
};

TEST_F(CustodyTest, AGameThatStopsAtAnyOfItsWritesOrQuitsWithoutSavingLosesNothing) {
  struct Step {
    const char* name;
    Device& device;
    const char* slot;
    std::function<void(const Equip&)> act;
    std::function<bool(const Equip&)> isDone;
  };
  int sales = 0;
  const Step kSteps[] = {
      {"listing", ann, "甲", [&](const Equip& it) { Offer(*ann, it); },
       [&](const Equip& it) {
         return !Holds(Pieces(*ann), it) && StoredRows<TradeTable>(*ann).size() == 1;
       }},
      {"purchase", bob, "乙", [&](const Equip& it) { Buy(*bob, it); },
       [&](const Equip& it) { return Holds(Pieces(*bob), it); }},
      {"collection", ann, "甲", [&](const Equip&) { CollectMail(*ann); },
       [&](const Equip&) {
         return Amount(StoredRecordOf(*ann).wulin) == kPurse + sales * (kPrice - kFee);
       }}};

  for (std::size_t stopped = 0; stopped < std::size(kSteps); ++stopped) {
    for (int nth = 1, reached = 1; nth <= reached; ++nth) {
      SCOPED_TRACE(testing::Message() << kSteps[stopped].name << ", write " << nth);
      ++sales;
      const Equip piece = Find();
      for (Device* device : {&ann, &bob}) {
        RecordOf(**device).trade = "20";  // a new day for each sale
        StoreRecord(**device);
      }
      for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& step = kSteps[i];
        if (i == stopped) StopAtWrite(step.device, nth);
        step.act(piece);
        if (i == stopped) {
          // Until it stops at none: then it only quits without saving.
          if (writes >= nth) reached = nth + 1;
          isWriteDone = nullptr;
          step.device.Restart(step.slot);
          step.act(piece);
        }
        if (!step.isDone(piece)) step.act(piece);  // as the player is told to
        ASSERT_TRUE(step.isDone(piece)) << step.device->Screen();
        if (i == 1) OpenFromMenu(*bob, "拍卖行");  // which sends again a mail that is left
      }
      ExpectSums(sales);
      if (HasFailure()) return;
    }
  }
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vantrell
