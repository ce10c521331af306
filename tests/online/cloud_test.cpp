/*
 * Calls the game's cloud client against a test server and checks the rows and errors that come
 * back. Await starts an operation with an Outcome's callback, runs the player until answers arrive
 * and returns what was kept; the helpers after it put sign-up, login, query and create in that
 * form. Signing up does not sign a player in, so Join logs in as well. CloudTest cases start with
 * a server, while ConnectionTest cases pick their backend with GoOnline first.
 */
#include <span>

#include "game/game_manager.h"
#include "platform/text.h"
#include "support/http_line.h"
#include "support/online_test.h"

namespace vantrell {
namespace {

using ::testing::MatchesRegex;
using ::testing::SizeIs;

/// Keeps what a callback is given.
template <class Result = int>
struct Outcome {
  // The callback points at this Outcome, which must therefore stay in place until the answer has
  // come. Two arguments are a result and an error; a single one is the error, and result keeps its
  // default.
  auto Keep() {
    return [this](const auto&... given) {
      ++calls;
      if constexpr (sizeof...(given) == 2) {
        std::tie(result, error) = std::tie(given...);
      } else {
        std::tie(error) = std::tie(given...);
      }
    };
  }
  std::string Message() const { return error ? error->message : ""; }

  Result result{};
  CloudError error;
  int calls = 0;
};

/// Starts an operation with a callback, and lets its answer come.
template <class Result = int>
Outcome<Result> Await(Player& player, auto start) {
  Outcome<Result> outcome;
  start(player.Game().cloud, outcome.Keep());
  // Catches a callback that runs inside start: the answer has to come during the wait, and exactly
  // once.
  EXPECT_EQ(outcome.calls, 0);
  player.WaitForAnswers();
  EXPECT_EQ(outcome.calls, 1);
  return outcome;
}

Outcome<GameUser> SignUp(Player& player, const std::string& name, const std::string& email) {
  GameUser user;
  user.username = name;
  user.password = "芝麻开门";
  user.email = email;
  user.money = 7;
  return Await<GameUser>(player, [&](Cloud& cloud, auto keep) { cloud.SignUp(user, keep); });
}

Outcome<GameUser> Login(Player& player, const std::string& name,
                        const char* password = "芝麻开门") {
  return Await<GameUser>(player,
                         [&](Cloud& cloud, auto keep) { cloud.Login(name, password, keep); });
}

GameUser Join(Player& player, const std::string& name) {
  EXPECT_EQ(SignUp(player, name, name + "@example.org").Message(), "");
  return Login(player, name).result;
}

template <class Row>
Outcome<std::vector<Row>> Query(Player& player, const std::string& table, CloudQuery query = {}) {
  return Await<std::vector<Row>>(
      player, [&](Cloud& cloud, auto keep) { cloud.Query<Row>(table, query, keep); });
}

std::string Create(Player& player, const std::string& table, const CloudTable& row,
                   const char* key = "") {
  return Await<std::string>(player,
                            [&](Cloud& cloud, auto keep) { cloud.Create(table, row, keep, key); })
      .Message();
}

std::string AskForControls(Player& player) {
  return Query<ControllerTable>(player, "ControllerTable").Message();
}

// Passing false leaves objectId out, so a row read back can be compared with the one sent, which
// has no id yet.
wire::Row Written(const CloudTable& row) {
  wire::Row written;
  row.write(written, false);
  return written;
}

class CloudTest : public OnlineTest {};

TEST(CloudRowTest, AColumnWithoutAValueIsNeitherReadNorWritten) {
  GameTable record;
  EXPECT_EQ(Written(record), (wire::Row{{"score", wire::Texts()}}));
  // Reading also clears: score, by default an empty list, is missing from these fields and ends up
  // unset.
  record.readFields({{"energy", "3"}, {"objectId", "9"}, {"wulin", 10}, {"username", "ann"}});
  EXPECT_FALSE(record.score);
  wire::Row all;
  record.write(all, true);
  EXPECT_EQ(all, (wire::Row{{"objectId", "9"}, {"username", "ann"}, {"energy", "3"}}));
}

TEST_F(CloudTest, AnErrorHoldsItsCodeAndNoOtherDigit) {
  EXPECT_EQ(SignUp(player, "u203", "a301@example.org").result.money, 7);
  EXPECT_FALSE(player.Game().cloud.CurrentUser());
  // The names and addresses carry digits of other codes, so a message that quoted its input would
  // fail the pattern.
  const auto only = [](const std::string& code) {
    return MatchesRegex("[^0-9]*" + code + "[^0-9]*");
  };
  // Both name and address are taken, and the name is reported. The next call has a free name, and
  // its address clashes despite the capital A.
  EXPECT_THAT(SignUp(player, "u203", "a301@example.org").Message(), only("202"));
  EXPECT_THAT(SignUp(player, "u202", "A301@example.org").Message(), only("203"));
  EXPECT_THAT(SignUp(player, "u202", "202@nowhere").Message(), only("301"));
  // A wrong password and an unknown name give the same code, so the answer does not tell which
  // names exist.
  EXPECT_THAT(Login(player, "u203", "202").Message(), only("101"));
  EXPECT_THAT(Login(player, "u202").Message(), only("101"));
  server.Kill();
  EXPECT_THAT(Login(player, "u203").Message(), only("503"));
}

TEST_F(CloudTest, TheUserRowTakesAnUploadAndKeepsWhatWasNotSent) {
  GameUser user = Join(player, "ann");
  EXPECT_EQ(player.Game().cloud.CurrentUser()->sessionToken, user.sessionToken);
  const auto upload = [&] {
    return Await<CloudFile>(
        player, [&](Cloud& cloud, auto keep) { cloud.Upload(data.path / "slot", keep); });
  };
  EXPECT_TRUE(upload().error);
  WriteFile(data.path / "slot", std::string(2 * wire::kLargestUpload, '\0'));
  EXPECT_THAT(upload().Message(), Shows("too large"));
  WriteFile(data.path / "slot", std::string(900'000, '\0'));
  user.File = upload().result;
  user.name = "阿青";
  // An unset column is left out of the update, so the server keeps the 7 from sign-up. Setting 7
  // again below lets the fresh login prove it.
  user.money.reset();
  user.isblock = "0";
  EXPECT_FALSE(Await(player, [&](Cloud& cloud, auto keep) {
                 cloud.UpdateUser(*user.objectId, user, *user.sessionToken, keep);
               }).error);
  user.money = 7;
  EXPECT_EQ(Written(Login(player, "ann").result), Written(user));

  player.Game().cloud.ClearCurrentUser();
  EXPECT_THAT(Query<GameUser>(player, "_User").Message(), Shows("not signed in"));
}

TEST_F(CloudTest, AListingAndItsMailPassBetweenTwoGames) {
  OtherPlayer other(server);
  Player& buyer = other.player;
  Join(player, "ann");
  Join(buyer, "bob");
  TradeTable listing;
  listing.account = "ann";
  listing.num = "30";
  listing.kind = "wulin";
  listing.content = {"木剑", "武器", "white", "", "1", "5", "1.5E-05"};
  listing.inherentname = {"0", "3"};
  listing.inherentnum = {"2.5", "-1"};
  EXPECT_EQ(Create(player, "TradeTable", listing), "");

  const TradeTable seen = Query<TradeTable>(buyer, "TradeTable").result.at(0);
  EXPECT_EQ(Written(seen), Written(listing));
  // Buying deletes the listing. Both games try the same id and the second fails, so one listing
  // cannot be sold twice.
  const auto buy = [&](Cloud& cloud, auto keep) {
    cloud.Delete("TradeTable", *seen.objectId, keep);
  };
  EXPECT_FALSE(Await(buyer, buy).error);
  EXPECT_TRUE(Await(player, buy).error);

  EmailTable mail;
  mail.isnew = "1";
  mail.account = "ann";
  mail.itemname = {"武林币"};
  mail.itemnum = {"30"};
  // The server handles the request but its answer is dropped, so the first create reports an
  // error. The retry under the same key succeeds, and the inbox must still hold one mail.
  other.network.FailRequest(1, SimulatedNetwork::Mishap::kAnswerLost);
  EXPECT_NE(Create(buyer, "EmailTable", mail, "sale"), "");
  EXPECT_EQ(Create(buyer, "EmailTable", mail, "sale"), "");
  auto inbox = Query<EmailTable>(player, "EmailTable", {.where = {{"account", "ann"}}}).result;
  ASSERT_THAT(inbox, SizeIs(1));
  // The purchase stored the seller's pay, and the buyer's mail was answered with it.
  EXPECT_EQ(inbox[0].account, mail.account);
  EXPECT_EQ(inbox[0].itemname, mail.itemname);
  EXPECT_EQ(inbox[0].itemnum, mail.itemnum);
  // The buyer left content unset. The name and the 30 in this text come from the sale, 30 being
  // the listing's num.
  EXPECT_EQ(inbox[0].content, "尊敬的玩家，您的装备被玩家bob购买，您获得30武林币");
  inbox[0].isnew = "0";
  EXPECT_FALSE(Await(player, [&](Cloud& cloud, auto keep) {
                 cloud.Update("EmailTable", *inbox[0].objectId, inbox[0], keep);
               }).error);
}

TEST_F(CloudTest, NoAnswerComesIntoASceneThatHasEnded) {
  Outcome<std::vector<ControllerTable>> late;
  // Started without Await, which would demand an answer. The scene ends while the query is open,
  // and the wait gives a stray callback its chance to run.
  player.Game().cloud.Query<ControllerTable>("ControllerTable", {}, late.Keep());
  SaveAndLoad();
  player.WaitForAnswers();
  EXPECT_EQ(late.calls, 0);
}

TEST_F(CloudTest, EveryFirstOfferGivesSomething) {
  const auto rows = Query<ControllerTable>(player, "ControllerTable").result;
  // With just two rows the loop below would check nothing.
  ASSERT_GT(rows.size(), 2u);
  EXPECT_THAT(*rows[0].notice, Shows("欢迎"));
  EXPECT_EQ(rows[1].notice, "101");
  for (const ControllerTable& row : std::span(rows).subspan(2)) {
    // An offer is an item the lookups know, or one of two words with a number: 精力5 passes, 精力
    // alone does not.
    if (core().lookups.WhatItem(*row.baoku) >= 0) continue;
    EXPECT_THAT(*row.baoku, MatchesRegex("(装备点数|精力)[0-9]+"));
  }
}

class ConnectionTest : public GameTest {};

TEST_F(ConnectionTest, TheGameStartsABackendOfItsOwnWhenItFirstNeedsOne) {
  player.GoOnline();
  const Path folder = data.path / "cloud";
  EXPECT_FALSE(exists(folder));

  // A plain file in the folder's place makes the start fail. Once it is gone the next request
  // works, so a failed start must not be final.
  WriteFile(folder, "a file, where its folder belongs");
  EXPECT_NE(AskForControls(player), "");
  remove(folder);
  Join(player, "ann");

  Routines routines(core().frames);
  routines.Start(player.Game().networkTime.GetTime());
  player.WaitForAnswers();
  EXPECT_LT(abs(player.Game().networkTime.datetime - Clock().Now()), std::chrono::hours(25));

  player.GoOnline();  // ends that backend, and starts another
  // The first backend stored this account, so it has to outlive that process.
  EXPECT_EQ(Login(player, "ann").Message(), "");
}

TEST_F(ConnectionTest, ASilentServerIsGivenUp) {
  const ListeningSocket silent;
  SimulatedNetwork& network = player.GoOnline("http://" + silent.Address());
  // Shortens the wait for an answer; giving up reports the same 503 as a killed server.
  network.real.patience = std::chrono::milliseconds(200);
  EXPECT_THAT(AskForControls(player), Shows("503"));
}

TEST_F(ConnectionTest, NoPasswordLeavesTheMachineInTheClear) {
  // Names under .invalid do not resolve, and the count of 0 shows that the refusal comes before
  // any request is sent.
  const SimulatedNetwork& network = player.GoOnline("http://cloud.invalid");
  EXPECT_THAT(Login(player, "ann").Message(), Shows("plain HTTP"));
  EXPECT_THAT(SignUp(player, "ann", "ann@example.org").Message(), Shows("plain HTTP"));
  EXPECT_EQ(network.Sent(), 0);
}

TEST_F(ConnectionTest, OnlyATrustedCertificateForThatHostIsAccepted) {
  const std::string certificate = data.path / "certificate.pem";
  const std::string key = data.path / "key.pem";
  ASSERT_TRUE(ChildProcess({"openssl", "genpkey", "-algorithm", "EC", "-pkeyopt",
                            "ec_paramgen_curve:P-256", "-out", key})
                  .Finish());
  ASSERT_TRUE(ChildProcess({"openssl", "req", "-x509", "-key", key, "-subj", "/CN=test", "-addext",
                            "subjectAltName=IP:127.0.0.1", "-out", certificate})
                  .Finish());
  TestServer server({"--certificate", certificate, "--key", key});

  player.GoOnline(server.Address());
  EXPECT_NE(AskForControls(player), "");
  player.platform.settings.cloudCertificate = certificate;
  player.GoOnline(ReplaceAll(server.Address(), "127.0.0.1", "localhost"));
  EXPECT_NE(AskForControls(player), "");
  player.GoOnline(server.Address());
  EXPECT_EQ(Join(player, "ann").username, "ann");
}

}  // namespace
}  // namespace vantrell
