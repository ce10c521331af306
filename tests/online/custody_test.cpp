#include "core/envelope.h"
#include "core/slot_files.h"
#include "core/stored_form.h"
#include "inventory/wearing.h"
#include "signed_in_test.h"
#include "support/full_disk.h"

namespace vantrell {
namespace {

using Mishap = SimulatedNetwork::Mishap;
using testing::Contains;
using testing::Each;
using testing::SizeIs;
namespace fs = std::filesystem;

constexpr int kPurse = 10000;
constexpr int kPrice = 120;
constexpr int kFee = 12;

std::vector<Equip>& Pieces(Player& player) { return player.GameCore().saveData.Equip; }

/// `replacing` another hero, the player answers the question that it asks first.
void SaveAs(Player& player, const std::string& slot, bool replacing = false) {
  OpenFromMenu(player, "存档读档");
  player.Type("slotName", slot);
  player.Tap("保存");
  if (replacing) player.Tap("仍要保存");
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

/// Opens the price dialog of a listing of the piece, at the price of the others.
void ChooseListing(Player& seller, const Equip& piece) {
  OpenFromMenu(seller, "拍卖行");
  seller.Tap("出售装备");
  seller.Tap(piece.Name);
  seller.Type("price", std::to_string(kPrice));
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
      : address(server.Address()), seed(seed), name(std::move(name)) {
    Start();
  }

  /// Ends the game without saving: what it has not written is lost.
  void Stop() { game.reset(); }
  Player& operator*() { return *game; }
  Player* operator->() { return game.get(); }
  /// Starts the game again in that slot, or else in a new game, signed in.
  void Restart(const std::string& slot = {}) {
    Stop();
    Start();
    if (slot.empty()) {
      StartNewGame(*game);
    } else {
      game->Tap("读取存档");
      game->Tap("读取", "存档：" + slot);
      game->Wait(4);
    }
    LogInAs(*game, name);
    game->Wait(2);
  }

  /// The hero's pieces as the slot holds them.
  std::vector<Equip> SlotPieces(const std::string& slot) const {
    const Platform& platform = game->platform;
    return FromJson<SaveData>(ReadEnvelope(SlotFile(platform, slot), platform.settings.damn)).Equip;
  }
  bool IsMine(const Path& file) const { return file.string().starts_with(data.path.string()); }

  TempFolder data;
  SimulatedNetwork* network = nullptr;

 private:
  void Start() {
    game = std::make_unique<Player>(LaunchOptions{.dataFolder = data.path, .seed = seed},
                                    Player::Mode::kDirect);
    game->platform.clock.Set(MakeDateTime(2026, 3, 5, 12));
    network = &game->GoOnline(address);
  }

  const std::string address;  // the same each time, as a device's settings are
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
    piece.Level = 1;  // so that the hero can wear it
    piece.Limit.clear();
    Pieces(*ann).push_back(piece);
    SaveAs(*ann, "甲");
    return piece;
  }

  /// ann lists the piece from the market's own dialog, and the network goes as she taps.
  void OfferOffline(const Equip& piece) {
    ChooseListing(*ann, piece);
    ann.network->connected = false;
    TapAndWait(*ann, "上架");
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

  /// The treasure house's offer of that item, and the first of the gear exchange, as ann makes
  /// them.
  struct Exchange {
    const char* name;
    std::function<void()> open;
    std::string ware;
    int price;
    std::function<int()> goods;
    CloudText GameTable::*column;
    std::function<int()> spendable;
  };
  std::vector<Exchange> Exchanges(const std::string& item, int price) {
    const GearOffer gear = GearOffers(ann->GameCore().gameData).at(0);
    const std::string piece = gear.pattern->Name;  // the catalogue goes with the game
    return {{"宝库", [this] { OpenFromMenu(*ann, "宝库"); }, item, price,
             [this, item] { return ann->GameCore().lookups.ItemNum(item); }, &GameTable::wulin,
             [this] { return ann->Game().account.Coins(); }},
            {"兑换装备",
             [this] {
               ann->Game().gearExchange.OpenDuiHuan();  // as 百晓生 does
               ann->Wait(1);                            // for a piece that arrives
             },
             piece, gear.points,
             [this, piece] {
               return static_cast<int>(std::ranges::count(Pieces(*ann), piece, &Equip::Name));
             },
             &GameTable::point, [this] { return ann->Game().account.Points(); }}};
  }

  /// Lets both games go on side by side until nothing is under way: what each sent is under way
  /// at the same moment, and so is all that follows it.
  static void WaitTogether(Device& one, Device& other) {
    for (int frame = 0; frame < 1000 && (one.network->IsBusy() || other.network->IsBusy());
         ++frame) {
      one->Wait(0.01);
      other->Wait(0.01);
    }
    one->WaitForAnswers();
    other->WaitForAnswers();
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

// A change to the record whose answer was lost was carried out: asked again, in the same game or
// after a restart, it counts once.
TEST_F(CustodyTest, ARecordChangeWhoseAnswerWasLostCountsOnceWhenItIsAskedAgain) {
  int sales = 0;
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "after a restart" : "in the same game");
    const auto askAgain = [&](const std::function<void()>& act) {
      if (restart) ann.Restart("甲");
      act();
    };
    const int before = kPurse + sales * (kPrice - kFee);
    ++sales;
    const Equip piece = Find();
    for (Device* device : {&ann, &bob}) {
      RecordOf(**device).trade = "20";
      StoreRecord(**device);
    }
    // The market's rows and the record, and then the listing, which takes its fee.
    ann.network->FailRequest(3, Mishap::kAnswerLost);
    Offer(*ann, piece);
    EXPECT_THAT(ann->Screen(), Shows("不知是否已上架"));
    EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), before - kFee);
    askAgain([&] { OpenFromMenu(*ann, "拍卖行"); });
    Buy(*bob, piece);
    // The inbox and the record, and then the mark, which pays the coins.
    ann.network->FailRequest(3, Mishap::kAnswerLost);
    CollectMail(*ann);
    EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), before - kFee + kPrice);
    askAgain([&] { CollectMail(*ann); });
    ExpectSums(sales);
  }
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// A change asked again counts once on the device too, and a trade whose record cannot be read
// after it is shown as the backend made it.
TEST_F(CustodyTest, AnExchangeAskedAgainCountsOnceAndATradeUnreadAfterItIsShownAsMade) {
  server.Operate({"offers", "寻宝券=3"});
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "after a restart" : "in the same game");
    const int goods = ann->GameCore().lookups.ItemNum("寻宝券");
    OpenFromMenu(*ann, "宝库");
    ann.network->FailRequest(1, Mishap::kAnswerLost);  // the change
    ann->Tap("兑换", "寻宝券");
    ann->WaitForAnswers();
    ann->Wait(1);
    ann->Tap("close");
    if (restart) ann.Restart("甲");
    const int coins = Amount(StoredRecordOf(*ann).wulin);
    OpenFromMenu(*ann, "宝库");
    ann->Wait(1);
    EXPECT_EQ(ann->GameCore().lookups.ItemNum("寻宝券"), goods + 1);
    EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins);
    EXPECT_THAT(ann->Screen(), Shows(fmt::format("武林币：{}", coins)));
    ann->Tap("close");
  }
  const int coins = Amount(StoredRecordOf(*ann).wulin);
  ann.network->FailRequest(4);  // the market's rows and record, the listing, and then the record
  Offer(*ann, Find());
  EXPECT_THAT(ann->Screen(), Shows("上架成功！"));
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins - kFee);
  EXPECT_EQ(ann->Game().account.Coins(), coins - kFee);
}

TEST_F(CustodyTest, AKeptTradeIsFinishedOnlyInTheSlotThatItBeganIn) {
  const Equip listed = Find();
  const Equip bought = Find();
  Offer(*ann, bought);
  // The market is shown, and then the network goes.
  OfferOffline(listed);
  EXPECT_THAT(ann->Screen(), Shows("装备先由拍卖行保管"));
  OpenFromMenu(*bob, "拍卖行");
  bob->Tap("buy", bought.Name);
  bob.network->connected = false;
  TapAndWait(*bob, "确认购买");
  EXPECT_THAT(bob->Screen(), Shows("不知是否已买下"));

  // A new hero, and then another slot of that hero.
  for (const char* slot : {"", "丙"}) {
    SCOPED_TRACE(slot);
    for (Device* device : {&ann, &bob}) {
      device->Restart(slot);
      if (std::string_view(slot).empty()) SaveAs(**device, "丙");
      OpenFromMenu(**device, "拍卖行");
    }
    EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(1)) << "only the one that was answered";
    EXPECT_FALSE(Holds(Pieces(*ann), listed));
    EXPECT_FALSE(Holds(Pieces(*bob), bought));
    EXPECT_EQ(Amount(StoredRecordOf(*bob).wulin), kPurse);
    EXPECT_EQ(bob->Game().account.Coins(), kPurse - kPrice) << "its price is still held";
  }

  ann.Restart("甲");
  bob.Restart("乙");
  OpenFromMenu(*ann, "拍卖行");
  OpenFromMenu(*bob, "拍卖行");
  EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(1));
  EXPECT_THAT(bob.SlotPieces("乙"), ElementsAre(testing::Field(&Equip::Score, bought.Score)));
  EXPECT_THAT(ann.SlotPieces("甲"), IsEmpty());
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), kPurse - 2 * kFee);
  EXPECT_EQ(Amount(StoredRecordOf(*bob).wulin), kPurse - kPrice);
}

// A game that stopped before the piece left its slot finds it there, even once the hero wears it.
TEST_F(CustodyTest, AWornPieceIsFoundAsAnUnwornOneIs) {
  const Equip piece = Find();
  // The hero has his mark from his first save. The listing is kept, and then the slot is written
  // without the piece.
  StopAtWrite(ann, 2);
  Offer(*ann, piece);
  isWriteDone = nullptr;
  ann.Restart("甲");
  ASSERT_TRUE(Holds(Pieces(*ann), piece));
  EquipUse(ann->GameCore(), 0);
  ASSERT_THAT(ann->GameCore().hero.Equip, ElementsAre(0));

  OpenFromMenu(*ann, "拍卖行");
  EXPECT_THAT(ann->Screen(), Shows("上架成功！"));
  EXPECT_THAT(Pieces(*ann), IsEmpty());
  EXPECT_THAT(ann->GameCore().hero.Equip, IsEmpty());
  EXPECT_THAT(ann.SlotPieces("甲"), IsEmpty());
  EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(1));
}

// Each device changes the record as the server has it, not its own copy of it.
TEST_F(CustodyTest, TwoDevicesOfOneAccountEachKeepWhatTheOtherDid) {
  Device second{server, 3, "ann"};
  second.Restart();
  server.Operate({"offers", "精力50=4"});
  PlantCoins(server, "ann", "补偿", "7");

  Offer(*ann, Find());
  OpenFromMenu(*second, "宝库");
  TapAndWait(*second, "兑换", "精力50");
  CollectMail(*second);
  Offer(*ann, Find());
  const GameTable stored = StoredRecordOf(*ann);
  EXPECT_EQ(Amount(stored.wulin), kPurse - 2 * kFee - 4 + 7);
  EXPECT_EQ(Amount(stored.trade), 18);
  EXPECT_EQ(Amount(stored.energy), 350);
  EXPECT_THAT(*stored.score, SizeIs(2));
  EXPECT_EQ(ann->Game().account.Coins(), kPurse - 2 * kFee - 4 + 7);
  EXPECT_EQ(second->Game().account.Coins(), kPurse - kFee - 4 + 7);
}

// Two devices of one account that trade at the same moment both count: each request carries
// its change, and the server adds it to what it holds.
TEST_F(CustodyTest, TwoDevicesOfOneAccountTradingAtTheSameMomentBothCount) {
  Device second{server, 3, "ann"};
  second.Restart();
  SaveAs(*second, "丁");
  server.Operate({"offers", "精力50=4"});
  Device* const devices[] = {&ann, &second};
  std::vector<Equip> pieces;  // of ann's listings, and then of bob's
  const auto sell = [&](Device& device, const Equip& piece, int price) {
    Pieces(*device).push_back(piece);
    SaveAs(*device, &device == &bob ? "乙" : &device == &ann ? "甲" : "丁");
    OpenFromMenu(*device, "拍卖行");
    device->Tap("出售装备");
    device->Tap(piece.Name);
    device->Type("price", std::to_string(price));
  };

  struct Trade {
    const char* name;
    std::function<void()> before;
    std::function<void(Device&, int)> prepare;  // each device, by its index
    std::function<void(Device&, int)> tap;      // the tap that sends the request
    int coins;
    int trades;
    int energy;
  };
  const Trade kTrades[] = {
      {"listings at 100 and 37",
       [&] {
         pieces = {Find(), Find()};
       },
       [&](Device& device, int i) { sell(device, pieces[i], i == 0 ? 100 : 37); },
       [](Device& device, int) { device->Tap("上架"); }, -20, -2, 0},
      {"purchases at 50 and 60",
       [&] {
         pieces = {Find(), Find()};
         Pieces(*ann).clear();
         SaveAs(*ann, "甲");
         for (int i : {0, 1}) {
           sell(bob, pieces[i], i == 0 ? 50 : 60);
           TapAndWait(*bob, "上架");
         }
       },
       [&](Device& device, int i) {
         OpenFromMenu(*device, "拍卖行");
         device->Tap("buy", pieces[i].Name);
       },
       [](Device& device, int) { device->Tap("确认购买"); }, -110, -2, 0},
      {"mails of 100 and 37",
       [&] {
         PlantCoins(server, "ann", "第一封", "100");
         PlantCoins(server, "ann", "第二封", "37");
       },
       [](Device& device, int) { OpenFromMenu(*device, "邮件"); },
       [](Device& device, int i) { device->Tap("未读", i == 0 ? "第一封" : "第二封"); }, 137, 0, 0},
      {"exchanges of 4 coins", [] {}, [](Device& device, int) { OpenFromMenu(*device, "宝库"); },
       [](Device& device, int) { device->Tap("兑换", "精力50"); }, -8, 0, 100},
  };
  for (const Trade& trade : kTrades) {
    SCOPED_TRACE(trade.name);
    trade.before();
    const GameTable before = StoredRecordOf(*ann);
    for (int i : {0, 1}) trade.prepare(*devices[i], i);
    for (int i : {0, 1}) trade.tap(*devices[i], i);
    WaitTogether(ann, second);
    const GameTable after = StoredRecordOf(*ann);
    EXPECT_EQ(Amount(after.wulin), Amount(before.wulin) + trade.coins);
    EXPECT_EQ(Amount(after.trade), Amount(before.trade) + trade.trades);
    EXPECT_EQ(Amount(after.energy), Amount(before.energy) + trade.energy);
    for (Device* device : devices) (*device)->Tap("close");
  }
  EXPECT_THAT(Pieces(*ann), SizeIs(1));
  EXPECT_THAT(Pieces(*second), SizeIs(1));
  EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(2)) << "the listings, and none of bob's";
  EXPECT_EQ(Amount(StoredRecordOf(*bob).wulin), kPurse - 2 * 10) << "two fees, and his pay unread";
  const auto paid = StoredRows<EmailTable>(*bob, "EmailTable");
  EXPECT_THAT(paid, SizeIs(2)) << "bob's pay for both pieces";
}

TEST_F(CustodyTest, ADamagedEntryIsToldOnceAndItsPieceGoesBackToTheHero) {
  const Equip piece = Find();
  Pieces(*ann).clear();
  Platform& platform = ann->platform;
  const auto keep = [&](const char* kind, const std::string& text) {
    platform.preferences.SetString(fmt::format("{} {} ann", kind, platform.settings.cloudServer),
                                   text);
  };
  keep("collect", wire::Write({{{"key", "k1"}, {"isnew", "0"}}}));  // without its row
  keep("listing", wire::Write({{{"key", "k2"}, {"price", "很贵"}, {"piece", ToJson(piece)}}}));
  keep("purchase", "{[");
  platform.settings.cloudServer += "/";  // the same server

  OpenFromMenu(*ann, "邮件");
  OpenFromMenu(*ann, "拍卖行");
  EXPECT_TRUE(Holds(Pieces(*ann), piece));
  EXPECT_TRUE(Holds(ann.SlotPieces("甲"), piece));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("collect kept on this device is damaged"),
                                            Shows("listing kept on this device is damaged"),
                                            Shows("purchase entries kept on this device cannot")));
  OpenFromMenu(*ann, "邮件");
  OpenFromMenu(*ann, "拍卖行");
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

// A game before this one filed its entries under the address as the settings wrote it.
TEST_F(CustodyTest, WhatAnEarlierGameKeptUnderTheAddressAsWrittenIsFoundAgain) {
  const Equip piece = Find();
  Pieces(*ann).clear();
  Platform& platform = ann->platform;
  platform.settings.cloudServer += "/";
  platform.preferences.SetString(
      fmt::format("listing {} ann", platform.settings.cloudServer),
      wire::Write({{{"key", "k2"}, {"price", "很贵"}, {"piece", ToJson(piece)}}}));

  OpenFromMenu(*ann, "拍卖行");
  EXPECT_TRUE(Holds(Pieces(*ann), piece));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("listing kept on this device is damaged")));
}

TEST_F(CustodyTest, WhatTheTreasureHouseOrTheGearExchangeGaveOutlivesAGameClosedWithoutSaving) {
  server.Operate({"offers", "寻宝券=3"});
  const int tickets = ann->GameCore().lookups.ItemNum("寻宝券");
  OpenFromMenu(*ann, "宝库");
  TapAndWait(*ann, "兑换", "寻宝券");
  ann.Restart("甲");
  EXPECT_EQ(ann->GameCore().lookups.ItemNum("寻宝券"), tickets + 1);
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), kPurse - 3);

  const GearOffer offer = GearOffers(ann->GameCore().gameData).at(0);
  const std::string name = offer.pattern->Name;  // the catalogue goes with the game
  RecordOf(*ann).point = std::to_string(offer.points);
  StoreRecord(*ann);
  ann->Game().gearExchange.OpenDuiHuan();  // as 百晓生 does
  ann->Wait(0);
  ann->Tap("兑换", name);
  ann->WaitForAnswers();
  ann->Wait(1);
  ann.Restart("甲");
  EXPECT_THAT(Pieces(*ann), ElementsAre(testing::Field(&Equip::Name, name)));
  EXPECT_EQ(StoredRecordOf(*ann).point, "0");
}

// The change to the record comes first, and what it buys once that change is known to stand.
TEST_F(CustodyTest, AnExchangeGivesOnceWhateverAnswerIsLostAndNothingWhenItIsRefused) {
  server.Operate({"offers", "寻宝券=3"});
  const std::vector<Exchange> kExchanges = Exchanges("寻宝券", 3);
  RecordOf(*ann).point = std::to_string(3 * kExchanges[1].price);
  StoreRecord(*ann);
  enum Way { kAskedAgain, kRestarted, kRefused };
  for (const Exchange& exchange : kExchanges) {
    for (const Way way : {kAskedAgain, kRestarted, kRefused}) {
      SCOPED_TRACE(testing::Message() << exchange.name << ", way " << way);
      const int goods = exchange.goods();
      const int spendable = exchange.spendable();
      const int spent = way == kRefused ? 0 : exchange.price;
      exchange.open();
      if (way == kRefused) {
        server.Operate({"ban", "ann"});
      } else {
        ann.network->FailRequest(1, Mishap::kAnswerLost);  // the change
      }
      ann->Tap("兑换", exchange.ware);
      ann->WaitForAnswers();
      EXPECT_THAT(ann->Screen(), Shows(way == kRefused ? "数据上传失败！" : "不知是否已兑换"));
      ann->Wait(1);
      EXPECT_EQ(exchange.goods(), goods);
      EXPECT_EQ(exchange.spendable(), spendable - spent) << "what it may cost is held";
      server.Operate({"pardon", "ann"});
      if (way == kRestarted) ann.Restart("甲");
      exchange.open();
      ann.Restart("甲");  // closed without saving
      exchange.open();
      EXPECT_EQ(exchange.goods(), goods + (way == kRefused ? 0 : 1));
      EXPECT_EQ(exchange.spendable(), spendable - spent);
      EXPECT_EQ(Amount(StoredRecordOf(*ann).*exchange.column), spendable - spent);
    }
  }
}

// A game that stops at any write of an exchange gives once or nothing, and takes the price as
// often.
TEST_F(CustodyTest, AnExchangeStoppedAtAnyOfItsWritesGivesOnceForOnePrice) {
  server.Operate({"offers", "金疮药=5"});
  const std::vector<Exchange> kExchanges = Exchanges("金疮药", 5);
  for (const Exchange& exchange : kExchanges) {
    for (int nth = 1, reached = 1; nth <= reached; ++nth) {
      SCOPED_TRACE(testing::Message() << exchange.name << ", write " << nth);
      RecordOf(*ann).point = std::to_string(kExchanges[1].price);
      StoreRecord(*ann);
      const int goods = exchange.goods();
      const int paid = Amount(StoredRecordOf(*ann).*exchange.column);
      exchange.open();
      StopAtWrite(ann, nth);
      ann->Tap("兑换", exchange.ware);
      ann->WaitForAnswers();
      ann->Wait(1);
      if (writes >= nth) reached = nth + 1;
      isWriteDone = nullptr;
      ann.Restart("甲");
      exchange.open();
      const int spent = paid - Amount(StoredRecordOf(*ann).*exchange.column);
      EXPECT_THAT(spent, testing::AnyOf(0, exchange.price));
      EXPECT_EQ(exchange.goods() - goods, spent / exchange.price);
      ann.Restart("甲");  // and what it gave is in the slot
      EXPECT_EQ(exchange.goods() - goods, spent / exchange.price);
      if (HasFailure()) return;
    }
  }
}

// Whether a bought piece reached the slot is noted there with it: a piece sold since is not
// given again, and one like a piece that the hero holds already is given all the same.
TEST_F(CustodyTest, ABoughtPieceReachesTheSlotOnceWhateverTheBagHolds) {
  for (int nth = 1, reached = 1; nth <= reached; ++nth) {
    SCOPED_TRACE(testing::Message() << "write " << nth);
    const Equip piece = Find();
    for (Device* device : {&ann, &bob}) {
      RecordOf(**device).trade = "20";  // a new day for each sale
      StoreRecord(**device);
    }
    Offer(*ann, piece);
    const int coins = Amount(StoredRecordOf(*bob).wulin);
    StopAtWrite(bob, nth);
    Buy(*bob, piece);
    if (writes >= nth) reached = nth + 1;
    isWriteDone = nullptr;
    bob.Restart("乙");
    // Sold at a shop, if it is there.
    const auto held = std::ranges::find(Pieces(*bob), piece.Score, &Equip::Score);
    const bool sold = held != Pieces(*bob).end();
    if (sold) RemovePiece(bob->GameCore().saveData, static_cast<int>(held - Pieces(*bob).begin()));
    SaveAs(*bob, "乙");
    OpenFromMenu(*bob, "拍卖行");
    OpenFromMenu(*bob, "拍卖行");
    // Bought once, or not at all where the game stopped before the purchase went out.
    const int paid = coins - Amount(StoredRecordOf(*bob).wulin);
    EXPECT_THAT(paid, testing::AnyOf(0, kPrice));
    EXPECT_EQ(std::ranges::count(bob.SlotPieces("乙"), piece.Score, &Equip::Score),
              paid > 0 && !sold ? 1 : 0);
    while (!Pieces(*bob).empty()) RemovePiece(bob->GameCore().saveData, 0);
    SaveAs(*bob, "乙");
    if (HasFailure()) return;
  }

  // A second piece just like one that the hero holds.
  const Equip piece = Find();
  Pieces(*bob).push_back(piece);
  SaveAs(*bob, "乙");
  Offer(*ann, piece);
  RecordOf(*bob).trade = "20";
  StoreRecord(*bob);
  Buy(*bob, piece);
  EXPECT_EQ(std::ranges::count(bob.SlotPieces("乙"), piece.Score, &Equip::Score), 2);
}

// A trade whose entry cannot be kept is never sent, and the player reads why.
TEST_F(CustodyTest, NothingIsSentThatCannotBeKept) {
  const Equip piece = Find();
  server.Operate({"offers", "金疮药=5"});
  OpenFromMenu(*ann, "拍卖行");
  ann->Tap("出售装备");
  ann->Tap(piece.Name);
  ann->Type("price", std::to_string(kPrice));
  const int sent = ann.network->Sent();
  WithFullDisk([&] { ann->Tap("上架"); });
  ann->WaitForAnswers();
  EXPECT_THAT(ann->Screen(), Shows("交易未能记下，请检查存储空间！"));
  ann->Tap("close");
  OpenFromMenu(*ann, "宝库");
  WithFullDisk([&] { ann->Tap("兑换", "金疮药"); });
  ann->WaitForAnswers();
  ann->Tap("close");
  OpenFromMenu(*ann, "副本");
  WithFullDisk([&] { ann->Tap("挑战", "一层"); });
  ann->WaitForAnswers();
  EXPECT_EQ(ann->Game().battle.State(), BattleState::kNull) << "no battle for nothing";
  EXPECT_EQ(ann.network->Sent(), sent + 2) << "only the treasure house's offers and record";
  EXPECT_THAT(log.TakeErrors(),
              Each(testing::AnyOf(Shows("cannot be written"), Shows("Saving failed"))));

  ann.Restart("甲");
  OpenFromMenu(*ann, "拍卖行");
  EXPECT_TRUE(Holds(Pieces(*ann), piece));
  EXPECT_THAT(StoredRows<TradeTable>(*ann), IsEmpty());
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), kPurse);
  EXPECT_EQ(ann->Game().account.Coins(), kPurse);
}

// An exchange takes its own piece, whatever other piece arrives while it waits for it.
TEST_F(CustodyTest, AnExchangeTakesItsOwnPieceWhateverArrivesMeanwhile) {
  const GearOffer gear = GearOffers(ann->GameCore().gameData).at(0);
  const std::string name = gear.pattern->Name;  // the catalogue goes with the game
  const std::string reward = GearOffers(ann->GameCore().gameData).at(1).pattern->Name;
  RecordOf(*ann).point = std::to_string(gear.points);
  StoreRecord(*ann);
  ann->Game().gearExchange.OpenDuiHuan();  // as 百晓生 does
  ann->Wait(0);
  ann->Tap("兑换", name);
  ann->GameCore().grants.AddEquip(reward, "white");  // a reward card's, which arrives first
  ann->WaitForAnswers();
  ann->Wait(1);
  ann.Restart("甲");  // closed without saving
  EXPECT_THAT(Pieces(*ann), Contains(testing::Field(&Equip::Name, name)));
  EXPECT_EQ(StoredRecordOf(*ann).point, "0");
}

// A trade whose slot is deleted, or holds another hero, finishes with the hero who plays: the
// piece is that hero's, and no price stays held.
TEST_F(CustodyTest, ATradeWhoseHeroIsGoneFinishesWithTheHeroWhoPlays) {
  for (const bool deleted : {true, false}) {
    SCOPED_TRACE(deleted ? "deleted" : "overwritten");
    const Equip piece = Find();
    Offer(*ann, piece);
    RecordOf(*bob).trade = "20";
    StoreRecord(*bob);
    const int coins = Amount(StoredRecordOf(*bob).wulin);
    OpenFromMenu(*bob, "拍卖行");
    bob->Tap("buy", piece.Name);
    bob.network->connected = false;
    TapAndWait(*bob, "确认购买");
    ASSERT_THAT(bob->Screen(), Shows("不知是否已买下"));

    if (deleted) fs::remove(SlotFile(bob->platform, "乙"));
    bob.Restart();  // a new hero
    SaveAs(*bob, deleted ? "丙" : "乙", !deleted);
    OpenFromMenu(*bob, "拍卖行");
    EXPECT_TRUE(Holds(Pieces(*bob), piece));
    EXPECT_TRUE(Holds(bob.SlotPieces(deleted ? "丙" : "乙"), piece));
    EXPECT_EQ(Amount(StoredRecordOf(*bob).wulin), coins - kPrice);
    EXPECT_EQ(bob->Game().account.Coins(), coins - kPrice) << "nothing is held any more";
    SaveAs(*bob, "乙");
  }
}

// A listing that the server refuses once its hero is gone gives the piece that it held aside to
// the hero who plays, as a purchase gives its piece.
TEST_F(CustodyTest, ARefusedListingWhoseHeroIsGoneGivesItsPieceToTheHeroWhoPlays) {
  for (const bool deleted : {true, false}) {
    SCOPED_TRACE(deleted ? "deleted" : "overwritten");
    const Equip piece = Find();
    OfferOffline(piece);
    ASSERT_THAT(ann->Screen(), Shows("不知是否已上架"));
    ASSERT_FALSE(Holds(ann.SlotPieces("甲"), piece));
    RecordOf(*ann).trade = "0";  // so that the listing is refused when it is asked again
    ann.network->connected = true;
    StoreRecord(*ann);

    if (deleted) fs::remove(SlotFile(ann->platform, "甲"));
    ann.Restart();  // a new hero
    SaveAs(*ann, deleted ? "丙" : "甲", !deleted);
    OpenFromMenu(*ann, "拍卖行");
    EXPECT_THAT(ann->Screen(), Shows("已达到今日的交易上限！"));
    EXPECT_THAT(StoredRows<TradeTable>(*ann), IsEmpty());
    EXPECT_TRUE(Holds(Pieces(*ann), piece));
    EXPECT_TRUE(Holds(ann.SlotPieces(deleted ? "丙" : "甲"), piece));
    EXPECT_EQ(ann->Game().account.Coins(), kPurse) << "nothing is held any more";
    ann->Tap("close");
    SaveAs(*ann, "甲");
    RecordOf(*ann).trade = "20";
    StoreRecord(*ann);
  }
}

// A listing that an earlier game kept, before requests carried their change and before the slot
// noted what a trade took, is finished as a new one is: its piece is listed or comes back once,
// whether the slot still held it or not.
TEST_F(CustodyTest, AListingKeptByAnEarlierGameIsFinishedOnceWhereverItsPieceWas) {
  Platform& platform = ann->platform;
  for (const bool isInSlot : {true, false}) {
    for (const bool isRefused : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", isInSlot ? "in the slot" : "taken aside",
                               isRefused ? "refused" : "listed"));
      Equip piece = Find();
      Pieces(*ann).pop_back();
      if (isRefused) piece.Effect = std::string(600, '!');  // which the server turns away
      if (isInSlot) Pieces(*ann).push_back(piece);
      SaveAs(*ann, "甲");
      const int listings = std::ssize(StoredRows<TradeTable>(*ann));
      const int coins = Amount(StoredRecordOf(*ann).wulin);
      platform.preferences.SetString(fmt::format("listing {} ann", platform.settings.cloudServer),
                                     wire::Write({{{"key", NewRequestKey()},
                                                   {"price", std::to_string(kPrice)},
                                                   {"fee", std::to_string(kFee)},
                                                   {"piece", ToJson(piece)},
                                                   {"score", General(piece.Score)}}}));
      OpenFromMenu(*ann, "拍卖行");
      ann->WaitForAnswers();
      const int kept = isRefused ? 1 : 0;
      EXPECT_EQ(std::ranges::count(Pieces(*ann), piece.Score, &Equip::Score), kept);
      EXPECT_EQ(std::ranges::count(ann.SlotPieces("甲"), piece.Score, &Equip::Score), kept);
      EXPECT_EQ(std::ssize(StoredRows<TradeTable>(*ann)), listings + 1 - kept);
      EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins - (isRefused ? 0 : kFee));
      EXPECT_EQ(ann->Game().account.Coins(), coins - (isRefused ? 0 : kFee));
      ann->Tap("close");
      Pieces(*ann).clear();
      SaveAs(*ann, "甲");
    }
  }
}

// Such a listing is brought to today's form with two writes, the slot's note and then the kept
// entry: a game that stops at either, and is started again, lists its piece once, for one fee.
TEST_F(CustodyTest, AListingKeptByAnEarlierGameIsListedOnceWhereverTheGameStopped) {
  for (int nth = 1, reached = 1; nth <= reached; ++nth) {
    SCOPED_TRACE(testing::Message() << "write " << nth);
    Equip piece = Find();
    Pieces(*ann).pop_back();
    Pieces(*ann).push_back(piece);
    SaveAs(*ann, "甲");
    const int listings = std::ssize(StoredRows<TradeTable>(*ann));
    const int coins = Amount(StoredRecordOf(*ann).wulin);
    Platform& platform = ann->platform;
    platform.preferences.SetString(fmt::format("listing {} ann", platform.settings.cloudServer),
                                   wire::Write({{{"key", NewRequestKey()},
                                                 {"price", std::to_string(kPrice)},
                                                 {"fee", std::to_string(kFee)},
                                                 {"piece", ToJson(piece)},
                                                 {"score", General(piece.Score)}}}));
    StopAtWrite(ann, nth);
    OpenFromMenu(*ann, "拍卖行");
    ann->WaitForAnswers();
    if (writes >= nth) reached = nth + 1;
    isWriteDone = nullptr;
    ann.Restart("甲");
    OpenFromMenu(*ann, "拍卖行");
    ann->WaitForAnswers();
    EXPECT_EQ(std::ranges::count(Pieces(*ann), piece.Score, &Equip::Score), 0);
    EXPECT_EQ(std::ranges::count(ann.SlotPieces("甲"), piece.Score, &Equip::Score), 0);
    EXPECT_EQ(std::ssize(StoredRows<TradeTable>(*ann)), listings + 1);
    EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins - kFee);
    ann->Tap("close");
    Pieces(*ann).clear();
    SaveAs(*ann, "甲");
  }
}

// The same server, however the settings write its address, finds its trades; no other does.
TEST_F(CustodyTest, TheSameServerWrittenAnotherWayFindsItsTradesAndNoOtherDoes) {
  Platform& platform = ann->platform;
  const std::string address = platform.settings.cloudServer;  // http://127.0.0.1:PORT
  const std::string port = address.substr(address.rfind(':') + 1);
  const auto keep = [&](const std::string& server, const Equip& piece) {
    platform.preferences.SetString(fmt::format("listing {} ann", server),
                                   wire::Write({{{"key", NewRequestKey()},
                                                 {"price", std::to_string(kPrice)},
                                                 {"fee", std::to_string(kFee)},
                                                 {"piece", ToJson(piece)},
                                                 {"score", General(piece.Score)},
                                                 {"moves", "1"}}}));
  };
  const Equip same = Find();
  const Equip other = Find();
  Pieces(*ann).clear();
  SaveAs(*ann, "甲");
  keep("HTTP://localhost:" + port + "/", same);
  keep("http://127.0.0.1:1", other);
  platform.settings.cloudServer = "http://localhost:" + port;
  OpenFromMenu(*ann, "拍卖行");
  EXPECT_THAT(ann->Screen(), Shows("上架成功！"));
  const auto listed = StoredRows<TradeTable>(*ann);
  ASSERT_THAT(listed, SizeIs(1));
  EXPECT_EQ(listed[0].content->at(0), same.Name);
  EXPECT_FALSE(platform.preferences.GetString("listing http://127.0.0.1:1 ann").empty());
}

// Preferences cut short are kept aside as they are, and every whole line of them is read: a
// trade kept before the cut is finished.
TEST_F(CustodyTest, PreferencesCutShortAreKeptAsideAndWhatCanBeReadIsFinished) {
  const Equip piece = Find();
  OfferOffline(piece);
  ASSERT_THAT(ann->Screen(), Shows("装备先由拍卖行保管"));
  ann->platform.preferences.SetString("zz later", std::string(200, 'x'));  // the last line
  ann.Stop();
  const Path file = ann.data.path / "preferences.toml";
  const std::string text = ReadFile(file);
  const std::string cut = text.substr(0, text.size() - 100);
  WriteFile(file, cut);

  ann.Restart("甲");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Shows("cannot be read whole")));
  EXPECT_EQ(ReadFile(ann.data.path / "preferences.toml.damaged"), cut);
  OpenFromMenu(*ann, "拍卖行");
  EXPECT_THAT(ann->Screen(), Shows("上架成功！"));
  EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(1));
  EXPECT_THAT(ann.SlotPieces("甲"), IsEmpty());
}

// A game that stops at any write of a dungeon battle spends its energy once, pays what it won
// once or not at all, and never pays without the energy spent.
TEST_F(CustodyTest, ADungeonBattleStoppedAtAnyOfItsWritesCountsOnce) {
  int pay = 0;  // of a victory, once one is paid
  for (int nth = 1, reached = 1; nth <= reached; ++nth) {
    SCOPED_TRACE(testing::Message() << "write " << nth);
    const GameTable before = StoredRecordOf(*ann);
    const std::size_t pieces = Pieces(*ann).size();
    OpenFromMenu(*ann, "副本");
    StopAtWrite(ann, nth);
    ann->Tap("挑战", "一层");
    WinTheBattle(*ann);
    ann->Tap("确定");
    ann->Tap("装备");
    ann->Wait(1);
    if (writes >= nth) reached = nth + 1;
    isWriteDone = nullptr;
    ann.Restart("甲");
    OpenFromMenu(*ann, "副本");
    const GameTable after = StoredRecordOf(*ann);
    const int spent = Amount(before.energy) - Amount(after.energy);
    const int paid = Amount(after.wulin) - Amount(before.wulin);
    EXPECT_THAT(spent, testing::AnyOf(0, 3));
    EXPECT_TRUE(paid == 0 || spent == 3) << paid;
    if (pay == 0) pay = paid;
    EXPECT_THAT(paid, testing::AnyOf(0, pay));
    EXPECT_LE(Pieces(*ann).size(), pieces + (paid > 0 ? 1 : 0));
    EXPECT_EQ(ann->Text("purse"), fmt::format("当前精力：{}/300", Amount(after.energy)));
    ann->Tap("close");
    if (HasFailure()) return;
  }
}

// Of two devices that spend the last coins at the same moment, the server refuses the second
// whole, and its player reads why.
TEST_F(CustodyTest, OfTwoDevicesSpendingTheLastCoinsAtOnceOneIsRefused) {
  Device second{server, 3, "ann"};
  second.Restart();
  server.Operate({"offers", "金疮药=6000"});
  const auto goods = [](Device& device) { return device->GameCore().lookups.ItemNum("金疮药"); };
  const int before = goods(ann) + goods(second);
  for (Device* device : {&ann, &second}) OpenFromMenu(**device, "宝库");
  for (Device* device : {&ann, &second}) (*device)->Tap("兑换", "金疮药");
  WaitTogether(ann, second);
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), kPurse - 6000);
  EXPECT_EQ(goods(ann) + goods(second), before + 1);
  EXPECT_NE(ann->Sees("武林币不足！"), second->Sees("武林币不足！"));
  for (Device* device : {&ann, &second}) {
    EXPECT_EQ((*device)->Game().account.Coins(), kPurse - 6000);
  }
}

// A daily trade under way is held as its price is: with one left, a listing still unsure leaves
// none for another.
TEST_F(CustodyTest, ATradeUnderWayHoldsItsDailyTrade) {
  const Equip piece = Find();
  const Equip other = Find();
  RecordOf(*ann).trade = "1";
  StoreRecord(*ann);
  OfferOffline(piece);
  ASSERT_THAT(ann->Screen(), Shows("不知是否已上架"));
  ann.network->connected = true;
  ann->Tap(other.Name);
  ann->Type("price", std::to_string(kPrice));
  TapAndWait(*ann, "上架");
  EXPECT_THAT(ann->Screen(), Shows("已达到今日的交易上限！"));
  EXPECT_THAT(StoredRows<TradeTable>(*ann), IsEmpty());
  ann->Tap("取消");
  ann->Tap("close");
  OpenFromMenu(*ann, "拍卖行");
  EXPECT_THAT(ann->Screen(), Shows("上架成功！"));
  EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(1));
  EXPECT_EQ(StoredRecordOf(*ann).trade, "0");
  EXPECT_TRUE(Holds(Pieces(*ann), other));
}

// Whatever each device did, and whichever of them the backend refused, every device shows the
// record as the backend holds it once its trade is answered, and whenever it opens the market.
TEST_F(CustodyTest, EveryDeviceShowsTheRecordAfterARaceAndOnOpening) {
  Device second{server, 3, "ann"};
  Device third{server, 4, "ann"};
  second.Restart();
  third.Restart();
  Device* const devices[] = {&ann, &second, &third};
  const auto expectCoins = [&](int coins, const char* when) {
    for (Device* device : devices) {
      OpenFromMenu(**device, "拍卖行");
      EXPECT_THAT((*device)->Screen(), Shows(fmt::format("武林币：{}", coins))) << when;
      (*device)->Tap("close");
    }
  };

  // The three buy one listing at the same moment: one gets it.
  const Equip piece = Find();
  Pieces(*ann).clear();
  SaveAs(*ann, "甲");
  Pieces(*bob).push_back(piece);
  Offer(*bob, piece);
  for (Device* device : devices) {
    OpenFromMenu(**device, "拍卖行");
    (*device)->Tap("buy", piece.Name);
  }
  for (Device* device : devices) (*device)->Tap("确认购买");
  for (int frame = 0;
       frame < 1000 &&
       std::ranges::any_of(devices, [](Device* device) { return device->network->IsBusy(); });
       ++frame) {
    for (Device* device : devices) (*device)->Wait(0.01);
  }
  for (Device* device : devices) (*device)->WaitForAnswers();
  int coins = kPurse - kPrice;
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins);
  EXPECT_EQ(std::ranges::count_if(devices, [](Device* it) { return (*it)->Sees("购买失败！"); }),
            2);
  for (Device* device : devices) {
    EXPECT_EQ((*device)->Game().account.Coins(), coins);
    (*device)->Tap("close");
  }
  expectCoins(coins, "after the purchase");

  // Two collect one mail at the same moment: it pays once, and both know it.
  PlantCoins(server, "ann", "补偿", "37");
  for (Device* device : {&ann, &second}) OpenFromMenu(**device, "邮件");
  for (Device* device : {&ann, &second}) (*device)->Tap("未读", "补偿");
  WaitTogether(ann, second);
  coins += 37;
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins);
  for (Device* device : {&ann, &second}) {
    (*device)->WaitForAnswers();
    EXPECT_EQ((*device)->Game().account.Coins(), coins) << "once the mail is answered";
  }
  for (Device* device : {&ann, &second}) (*device)->Tap("close");
  expectCoins(coins, "after the mail");

  // One lists a piece; the others see its fee gone when they open the market.
  Offer(*ann, Find());
  coins -= kFee;
  EXPECT_EQ(Amount(StoredRecordOf(*ann).wulin), coins);
  ann->Tap("close");
  expectCoins(coins, "after the listing");
}

// A trade that the backend refuses because another device has spent the coins or the day's
// trades meanwhile is told so in the words that the device itself would have used.
TEST_F(CustodyTest, ARefusalForWhatAnotherDeviceSpentIsToldInTheGamesOwnWords) {
  const Equip listed = Find();
  Pieces(*ann).clear();
  SaveAs(*ann, "甲");
  Pieces(*bob).push_back(listed);
  Offer(*bob, listed);
  const Equip piece = Find();
  const auto spend = [this](const char* column, int left) {
    server::Database(server.database)
        .Run(fmt::format("UPDATE records SET {} = ? WHERE username = 'ann'", column),
             {std::to_string(left)});
  };
  const auto choosePurchase = [&] {
    OpenFromMenu(*ann, "拍卖行");
    ann->Tap("buy", listed.Name);
  };
  const auto chooseListing = [&] { ChooseListing(*ann, piece); };
  struct Refusal {
    const char* name;
    std::function<void()> choose;  // opens the trade's dialog, which reads the record
    const char* column;            // what another device spends meanwhile
    int left;
    const char* confirm;
    const char* told;
    int coins;  // shown
  };
  const Refusal kRefusals[] = {
      {"purchase, coins", choosePurchase, "wulin", kPrice - 1, "确认购买", "货币不足！",
       kPrice - 1},
      {"purchase, trades", choosePurchase, "trade", 0, "确认购买", "已达到今日的交易上限！",
       kPurse},
      {"listing, fee", chooseListing, "wulin", kFee - 1, "上架", "手续费不足，需要12点手续费！",
       kFee - 1},
      {"listing, trades", chooseListing, "trade", 0, "上架", "已达到今日的交易上限！", kPurse},
  };
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.name);
    refusal.choose();
    spend(refusal.column, refusal.left);
    TapAndWait(*ann, refusal.confirm);
    EXPECT_THAT(ann->Screen(),
                AllOf(Shows(refusal.told), Not(ShowsAnyOf("购买失败！", "上架失败！"))));
    EXPECT_EQ(ann->Game().account.Coins(), refusal.coins);
    spend("wulin", kPurse);
    spend("trade", 20);
    for (const char* panel : {"取消", "close", "close"}) {
      if (ann->CanTap(panel)) ann->Tap(panel);
    }
    ann->Wait(3);  // for the toasts to go
  }
  EXPECT_THAT(StoredRows<TradeTable>(*ann), SizeIs(1));
  EXPECT_TRUE(Holds(Pieces(*ann), piece));
}

// The day renews the record once, at the first change of a device on it, whichever device that
// is and whichever sign-in comes after. A device signed in over midnight trades on the new day.
TEST_F(CustodyTest, TheDayRenewsTheRecordOnceAndADeviceSignedInOverMidnightTradesOnIt) {
  Device second{server, 3, "ann"};
  second.Restart();
  server::Database(server.database)
      .Run("UPDATE records SET trade = '0', energy = '0' WHERE username = 'ann'");
  for (Device* device : {&ann, &second}) {
    OpenFromMenu(**device, "拍卖行");
    (*device)->Tap("close");
    ASSERT_EQ((*device)->Game().account.Trades(), 0);
    (*device)->GameCore().saveData.SaveNum.at(kEnergy) = 7;
    (*device)->platform.clock.Set(MakeDateTime(2026, 3, 6, 0, 5));
  }
  ann->Wait(1);
  ASSERT_EQ(ann->GameCore().saveData.SaveNum.at(kEnergy), 200);
  // Nothing of the game lowers it: lowered here, it shows whether the day renews it again.
  ann->GameCore().saveData.SaveNum.at(kEnergy) = 7;
  // The first call of the day is refused, for the fee that another device has spent meanwhile:
  // it renews all the same, and is told as the fee, not as yesterday's trades.
  const Equip piece = Find();
  ChooseListing(*ann, piece);
  server::Database(server.database).Run("UPDATE records SET wulin = '0' WHERE username = 'ann'");
  TapAndWait(*ann, "上架");
  EXPECT_THAT(ann->Screen(), AllOf(Shows(fmt::format("手续费不足，需要{}点手续费！", kFee)),
                                   Not(Shows("已达到今日的交易上限！"))));
  EXPECT_EQ(ann->Game().account.Trades(), 20);
  server::Database(server.database)
      .Run("UPDATE records SET wulin = ? WHERE username = 'ann'", {std::to_string(kPurse)});
  for (const char* panel : {"取消", "close", "close"}) {
    if (ann->CanTap(panel)) ann->Tap(panel);
  }
  ann->Wait(3);  // for the toasts to go
  Offer(*ann, piece);
  EXPECT_THAT(ann->Screen(), Shows("上架成功！"));
  GameTable stored = StoredRecordOf(*ann);
  EXPECT_THAT((std::array{stored.dateTime, stored.trade, stored.sell, stored.energy}),
              ElementsAre("03/06/2026", "19", "20", "300"));
  ann->Tap("close");
  // A dungeon battle on another device, meanwhile.
  server::Database(server.database).Run("UPDATE records SET energy = '297' WHERE username = 'ann'");

  second->Wait(1);
  OpenFromMenu(*second, "拍卖行");
  EXPECT_EQ(second->Game().account.Trades(), 19);
  EXPECT_EQ(second->Game().account.Energy(), 297);
  second->Tap("close");
  EXPECT_EQ(ann->GameCore().saveData.SaveNum.at(kEnergy), 7) << "renewed once on this day";
  EXPECT_EQ(second->GameCore().saveData.SaveNum.at(kEnergy), 200) << "each device's own";

  // A device that signs in on this day renews nothing.
  Device third{server, 4, "ann"};
  third->platform.clock.Set(MakeDateTime(2026, 3, 6, 9));
  StartNewGame(*third);
  LogInAs(*third, "ann");
  third->Wait(2);
  third->WaitForAnswers();
  EXPECT_EQ(third->Game().account.Trades(), 19);
  stored = StoredRecordOf(*ann);
  EXPECT_THAT((std::array{stored.trade, stored.energy}), ElementsAre("19", "297"));
}

}  // namespace
}  // namespace vantrell
