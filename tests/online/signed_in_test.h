#pragma once

#include "game/game_manager.h"
#include "server/tables.h"
#include "support/online_test.h"
#include "support/signing_in.h"

namespace vantrell {

inline GameTable& RecordOf(Player& player) { return player.Game().account.userother; }

/// The rows of a table that the backend shows to that player.
template <class Row>
std::vector<Row> StoredRows(Player& player, const char* table = Row::TABLENAME) {
  std::vector<Row> stored;
  player.Game().cloud.Query<Row>(table, {}, [&](const auto& rows, const auto&) { stored = rows; });
  player.WaitForAnswers();
  return stored;
}

inline GameTable StoredRecordOf(Player& player) { return StoredRows<GameTable>(player).at(0); }

/// Stores the record as the player's device has it, whole, as if the backend had always had it.
inline void StoreRecord(Player& player) {
  player.Game().cloud.Update(GameTable::TABLENAME, StoredRecordOf(player).objectId.value_or(""),
                             RecordOf(player), [](const CloudError&) {});
  player.WaitForAnswers();
}

/// Stores a row that the game itself would not write, and the server would not take: straight
/// into its database.
inline void Plant(TestServer& server, const char* table, const CloudTable& row) {
  wire::Row written;
  row.write(written, false);
  server::Database database(server.database);
  server::Insert(database, server::TableNamed(table), written, server::Timestamp());
}

/// Fights the open battle to a victory, up to its result.
inline void WinTheBattle(Player& player) {
  player.Wait(0);
  for (BattleUnit& enemy : std::span(player.Game().battle.fight.m_units).subspan(1)) {
    enemy.m_book.clear();
    enemy.SetHp(0);
  }
  player.Wait(0);
  player.WaitForAnswers();
}

/// An unread mail to the account, with that title, that carries that many coins.
inline void PlantCoins(TestServer& server, const std::string& account, const std::string& title,
                       const std::string& coins) {
  EmailTable mail;
  mail.isnew = "1";
  mail.account = account;
  mail.title = title;
  mail.itemname = wire::Texts{"武林币"};
  mail.itemnum = wire::Texts{coins};
  Plant(server, "EmailTable", mail);
}

/// The account "ann", just after its first login.
class SignedInTest : public OnlineTest {
 protected:
  using OnlineTest::OnlineTest;

  void SetUp() override {
    OnlineTest::SetUp();
    JoinAs(player, "ann");
  }

  GameTable& record() { return RecordOf(player); }
};

}  // namespace vantrell
