#pragma once

#include <deque>
#include <functional>
#include <map>

#include "server/database.h"
#include "server/secrets.h"
#include "support/game_test.h"
#include "support/http_line.h"
#include "support/test_server.h"

namespace vantrell {

using ::testing::SizeIs;
using wire::Request;
using wire::Row;
using wire::Texts;

/// The refusal's code, or 0 for a request that was carried out.
inline int Try(HttpLine& line, const std::string& operation, const Request& request) {
  try {
    line.Call(operation, request);
    return 0;
  } catch (const wire::Refusal& refusal) {
    return static_cast<int>(refusal.code);
  }
}

inline Request Credentials(const std::string& name, const std::string& password) {
  return {.row = {{"username", name}, {"password", password}}};
}

/// `row` with one column set.
inline Row With(Row row, std::string_view key, wire::Value value) {
  row.Put(key, std::move(value));
  return row;
}

/// Two accounts, each signed in on a line of its own; with PostgreSQL, to different instances.
class ServerTest : public ::testing::Test {
 protected:
  ServerTest() = default;
  /// `options` are added to the server's "serve".
  explicit ServerTest(std::vector<std::string> options) : server(std::move(options)) {}
  ~ServerTest() override {
    server.Stop();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
  }

  static std::string Create(HttpLine& line, const std::string& table, const Row& row) {
    return line.Call("create", {.table = table, .row = row}).at(0).Text("objectId");
  }

  /// `seller` lists `kListing`, and `buyer` buys it. Gives the listing's id.
  static std::string Sell(HttpLine& seller, HttpLine& buyer, const Row& listing) {
    const std::string id = Create(seller, "TradeTable", listing);
    buyer.Call("delete", {.table = "TradeTable", .id = id});
    return id;
  }
  std::string Sell(HttpLine& seller, HttpLine& buyer) { return Sell(seller, buyer, kListing); }

  /// Makes one request on each of `count` lines at once, as bob, and counts the statuses.
  std::map<int, int> Race(int count, const std::string& operation, const Request& request) {
    std::deque<HttpLine> lines;
    for (int i = 0; i < count; ++i) lines.emplace_back(server.Address()).token = bob.token;
    for (HttpLine& line : lines) line.Send("/api/" + operation, wire::Write(request));
    std::map<int, int> statuses;
    for (HttpLine& line : lines) ++statuses[line.Receive().status];
    return statuses;
  }

  /// Accounts named PREFIX0, PREFIX1, …, stored as a few addresses might sign them up over hours,
  /// each with a line that is signed in and speaks from the address that `from` gives it: on
  /// loopback, or `forwarded` from `kProxy`, as a proxy in front names its clients.
  std::deque<HttpLine> Crowd(const std::string& prefix, int count,
                             const std::function<std::string(int)>& from, bool forwarded = false) {
    std::deque<HttpLine> lines;
    server::Database database(server.database);
    database.Transaction([&] {
      for (int i = 0; i < count; ++i) {
        const std::string name = prefix + std::to_string(i);
        const server::Cell id = database.Find(
            "INSERT INTO accounts (\"createdAt\", \"updatedAt\", username, email, password_hash) "
            "VALUES ('', '', ?, ?, '') RETURNING id",
            {name, name + "@example.org"});
        HttpLine& line = lines.emplace_back(server.Address(), forwarded ? kProxy : from(i).c_str());
        if (forwarded) line.forwardedFor = {from(i)};
        line.token = "a session of " + name;
        database.Run("INSERT INTO tokens VALUES (?, 'session', ?, 4000000000)",
                     {server::Fingerprint(line.token), id});
      }
    });
    return lines;
  }

  /// Straight to the database, for what no request shows or does.
  server::Cell Sql(const std::string& sql) {
    server::Database database(server.database);
    return database.Find(sql);
  }

  static constexpr const char* kProxy = "127.0.0.2";
  const Row kListing = {{"num", "30"},
                        {"content", Texts{"木剑", "武器", "white", "", "1", "5", "2.5"}}};
  /// The pay of `kListing`, if it was ann's.
  const Row kMailToAnn = {
      {"isnew", "1"}, {"account", "ann"}, {"itemname", Texts{"武林币"}}, {"itemnum", Texts{"30"}}};
  const Row kChatLine = {{"Password", "你好"}};

  LogCapture log;
  TestServer server;
  HttpLine ann{server.Address()};
  HttpLine bob{server.Address()};
  const std::string annId = ann.Join("ann").Text("objectId");
  const std::string bobId = bob.Join("bob").Text("objectId");
};

}  // namespace vantrell
