// vantrell-cloud on SQLite, or PostgreSQL as the tests choose, under load from this process over
// loopback.

#include <fmt/format.h>
#include <sqlite3.h>

#include <deque>
#include <thread>

#include "budget.h"
#include "server/database.h"
#include "server/names.h"
#include "support/flood.h"
#include "support/http_line.h"
#include "support/test_server.h"

namespace vantrell {
namespace {

constexpr int kConnections = 500;
constexpr int kRuns = 5;

const std::string kPoll =
    wire::Write(wire::Request{.table = "MyGameTable", .descending = "num", .limit = 30});
constexpr const char* kName = "江湖中人42";

/// A chat line with a key of its own, as the game sends it.
std::string Post() {
  static int count = 0;
  return wire::Write(wire::Request{
      .table = "MyGameTable",
      .key = fmt::format("line {}", ++count),
      .row = {{"Account", kName}, {"Password", "有没有人出一把趁手的好剑？价钱好商量。"}}});
}

void Expect(const HttpReply& reply) {
  if (!reply.IsGood()) throw FileError("the server refused: " + reply.body);
}

/// A server with a full page of chat, and a line to it that is signed in.
struct Loaded {
  Loaded() {
    const std::string id = line.Join("ann").Text("objectId");
    line.Call("update", {.table = "_User", .id = id, .row = {{"name", kName}}});
    for (int i = 0; i < 30; ++i) Expect(line.Ask("/api/create", Post()));
  }

  /// From as many addresses of one network as the server lets each have 250 of them.
  std::deque<HttpLine> Connect(int count) {
    std::deque<HttpLine> lines;
    for (int i = 0; i < count; ++i) {
      const std::string from = fmt::format("127.0.0.{}", 1 + i / 250);
      lines.emplace_back(server.Address(), from.c_str()).token = line.token;
    }
    return lines;
  }

  /// The median time of one query.
  double Latency(const std::string& query, int runs = 301) {
    return Median(runs,
                  [&] { return Milliseconds([&] { Expect(line.Ask("/api/query", query)); }); });
  }

  TestServer server;
  HttpLine line{server.Address()};
};

/// Requests a second, with one always under way on every line. `body` gives each its own.
double Rate(std::deque<HttpLine>& lines, const char* path, const std::function<std::string()>& body,
            int rounds) {
  const double milliseconds = Milliseconds([&] {
    for (int round = 0; round <= rounds; ++round) {
      for (HttpLine& line : lines) {
        if (round > 0) Expect(line.Receive());
        if (round < rounds) line.Send(path, body());
      }
    }
  });
  return static_cast<double>(lines.size()) * rounds / milliseconds * 1000;
}

/// One-row transactions a second, straight into SQLite and synced as the server's are.
double BareInsertRate(const Path& file) {
  constexpr int kInserts = 2000;
  sqlite3* database = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS "
               "bare (line TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(database, "INSERT INTO bare VALUES ('a line of chat')", -1, &insert, nullptr);
  const double milliseconds = Milliseconds([&] {
    for (int i = 0; i < kInserts; ++i) {
      if (sqlite3_step(insert) != SQLITE_DONE) throw FileError("cannot insert");
      sqlite3_reset(insert);
    }
  });
  sqlite3_finalize(insert);
  sqlite3_close(database);
  return kInserts / milliseconds * 1000;
}

/// A change of coins with a key of its own, as the game sends a trade's.
std::string Trade() {
  static int count = 0;
  return wire::Write(wire::Request{.table = "GameTable",
                                   .key = fmt::format("trade {}", ++count),
                                   .change = {{"wulin", 1}, {"trade", 1}}});
}

void MeasureThroughput() {
  Loaded loaded;
  auto lines = loaded.Connect(kConnections);
  const auto poll = [] { return kPoll; };
  Report({"chat polls on 500 connections", "/s",
          Median(kRuns, [&] { return Rate(lines, "/api/query", poll, 20); }), 10'000, 1, true});
  Report({"durable creates on 500 connections", "/s",
          Median(kRuns, [&] { return Rate(lines, "/api/create", Post, 6); }),
          Median(kRuns, [&] { return BareInsertRate(loaded.server.folder.path / "bare.db"); }), 2,
          true});
  loaded.line.Call("create", {.table = "GameTable", .row = {{"wulin", "0"}, {"trade", "0"}}});
  // A trade writes its key and the record, and reads the record back, in each request.
  Report({"durable trades on 500 connections", "/s",
          Median(kRuns, [&] { return Rate(lines, "/api/update", Trade, 6); }),
          Median(kRuns, [&] { return BareInsertRate(loaded.server.folder.path / "bare.db"); }), 2,
          true});
}

void AddAccounts(Loaded& loaded, int accounts) {
  server::Database(loaded.server.database)
      .Run(fmt::format(
          R"(WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < {})
         INSERT INTO accounts ("createdAt", "updatedAt", username, email, password_hash, name, money,
                               booknum, skillnum, zhanli, leitai)
         SELECT '', '', 'u' || n, n || '@example.org', '', '江湖中人' || n % 1000, n * 7919 % 1000003,
                n % 40, n % 90, n * 31 % 50021, n % 300 FROM numbers)",
          accounts));
}

/// The median time of a query at a small size against a large one, `fill` making each.
void Compare(const std::string& what, const wire::Request& request, int runs,
             const std::function<void(Loaded&, int)>& fill, int few, int many) {
  const std::string query = wire::Write(request);
  Loaded small;
  Loaded large;
  fill(small, few);
  fill(large, many);
  // In turns, so that both meet the same machine.
  std::vector<double> ofSmall;
  std::vector<double> ofLarge;
  for (int i = 0; i < runs; ++i) {
    ofSmall.push_back(small.Latency(query, 1));
    ofLarge.push_back(large.Latency(query, 1));
  }
  Report({what, "ms", Percentile(ofLarge, 0.5), Percentile(ofSmall, 0.5), 1.5});
}

void MeasureLeaderboard() {
  Compare("leaderboard of 100,000 against 1,000",
          {.table = "_User", .descending = "money", .limit = 150}, 501, AddAccounts, 1000, 100'000);
}

/// A stranger, at an address and of an account of their own, who asks for a market of 500
/// listings on 64 connections, each asking again as soon as it is answered.
class MarketFlood {
 public:
  static constexpr const char* kFrom = "127.0.9.9";  // in a network of its own

  explicit MarketFlood(TestServer& server) {
    HttpLine stranger(server.Address(), kFrom);
    stranger.Join("eve");
    for (int i = 0; i < 500; ++i) {
      stranger.Call(
          "create",
          {.table = "TradeTable",
           .row = {{"num", "30"},
                   {"content", wire::Texts{"木剑", "武器", "white", "", "1", "5", "2.5"}}}});
    }
    for (int i = 0; i < 64; ++i) lines.emplace_back(server.Address(), kFrom).token = stranger.token;
  }

  /// Until `stop`. A refusal is kept for `Check`.
  void Flood(const std::stop_token& stop) {
    try {
      const std::string query = wire::Write(wire::Request{.table = "TradeTable"});
      for (HttpLine& line : lines) line.Send("/api/query", query);
      while (!stop.stop_requested()) {
        for (HttpLine& line : lines) {
          Expect(line.Receive());
          line.Send("/api/query", query);
        }
      }
      for (HttpLine& line : lines) Expect(line.Receive());
    } catch (...) {
      fault = std::current_exception();
    }
  }

  void Check() const {
    if (fault) std::rethrow_exception(fault);
  }

 private:
  std::deque<HttpLine> lines;
  std::exception_ptr fault;
};

void MeasureFairness() {
  Loaded loaded;
  const double alone = loaded.Latency(kPoll);
  auto others = loaded.Connect(200);
  for (std::size_t i = 0; i < others.size(); i += 2)
    others[i].Write("POST /api/query HTTP/1.1\r\nHo");
  Report({"a poll beside 200 idle connections", "ms", loaded.Latency(kPoll), alone, 3});

  MarketFlood stranger(loaded.server);
  double beside = 0;
  {
    const std::jthread flood([&](const std::stop_token& stop) { stranger.Flood(stop); });
    beside = loaded.Latency(kPoll);
  }
  stranger.Check();
  Report(
      {"a poll beside a stranger's 64 connections asking for the market", "ms", beside, alone, 3});

  // Hashing for these takes over a second; the polls are done long before. Each signs up from an
  // address of its own, as one address gets only so many sign-ups.
  std::deque<HttpLine> burst;
  for (int i = 0; i < 100; ++i)
    burst.emplace_back(loaded.server.Address(), fmt::format("127.0.1.{}", i).c_str());
  std::vector<std::string> logins;
  for (HttpLine& line : burst) {
    const std::string name = fmt::format("u{}", logins.size());
    line.Join(name);
    logins.push_back(
        wire::Write(wire::Request{.row = {{"username", name}, {"password", HttpLine::kPassword}}}));
  }
  for (std::size_t i = 0; i < burst.size(); ++i) burst[i].Send("/api/login", logins[i]);
  // Their sum, not their median: a single poll that waited for the burst must show.
  constexpr int kPolls = 101;
  const double during = Milliseconds([&] { loaded.Latency(kPoll, kPolls); }) / kPolls;
  for (HttpLine& line : burst) Expect(line.Receive());
  Report({"a poll during a burst of 100 logins", "ms", during, alone, 3});
}

/// Of loopback, the `n`th address, each in a network (an IPv4 /24) of its own.
std::string OwnNetwork(int first, int n) {
  return fmt::format("127.{}.{}.1", first + n / 250, n % 250);
}

/// The row of a sign-up under `name`, as a game sends it.
wire::Row SignUpOf(const std::string& name) {
  return {{"username", name}, {"password", HttpLine::kPassword}, {"email", name + "@example.org"}};
}

/// A player who comes new: a sign-up, on a new connection from a network of its own.
double SignUpTime(Loaded& loaded) {
  static int count = 0;
  const std::string name = fmt::format("player{}", count);
  HttpLine line(loaded.server.Address(), OwnNetwork(220, count++).c_str());
  return Milliseconds(
      [&] { Expect(line.Ask("/api/signup", wire::Write(wire::Request{.row = SignUpOf(name)}))); });
}

/// A chat poll on a new connection, the game's first request on it.
double FirstRequestTime(Loaded& loaded) {
  static int count = 0;
  return Milliseconds([&] {
    HttpLine line(loaded.server.Address(), OwnNetwork(240, count++).c_str());
    line.token = loaded.line.token;
    Expect(line.Ask("/api/query", kPoll));
  });
}

/// Strangers' requests, each under a name of its own.
Flood::Ask Numbered(std::string path, std::function<wire::Row(int)> row) {
  return [path = std::move(path), row = std::move(row), count = 0]() mutable {
    return std::pair{path, wire::Write(wire::Request{.row = row(++count)})};
  };
}

/// Polls and sign-ups beside floods spread over many networks, each as strangers made it, against
/// the same alone.
void MeasureCrowds() {
  constexpr int kSignUps = 5;
  constexpr double kPatience = 9000;  // ms that the game waits
  Loaded loaded;
  const double poll = loaded.Latency(kPoll);
  const double first = Median(21, [&] { return FirstRequestTime(loaded); });
  const double signUp = Median(kSignUps, [&] { return SignUpTime(loaded); });
  Report({"a sign-up alone", "ms", signUp, kPatience, 1});
  const auto beside = [&](const std::string& flood) {
    Report({"a poll beside " + flood, "ms", loaded.Latency(kPoll), poll, 3});
    Report({"a sign-up beside " + flood, "ms", Median(kSignUps, [&] { return SignUpTime(loaded); }),
            kPatience, 1});
  };
  {
    const Flood flood(
        loaded.server, 250 * 6, [](int i) { return fmt::format("127.0.8.{}", 1 + i / 6); },
        Numbered("/api/signup", [](int n) { return SignUpOf(fmt::format("t{}", n)); }));
    beside("sign-ups from 250 addresses of one network x 6");
  }
  {
    const Flood flood(
        loaded.server, 1400, [](int i) { return OwnNetwork(10, i / 2); },
        Numbered("/api/signup", [](int n) { return SignUpOf(fmt::format("s{}", n)); }));
    beside("sign-ups from 700 networks x 2");
  }
  {
    const Flood flood(
        loaded.server, 24 * 16, [](int i) { return OwnNetwork(20, i / 16); },
        Numbered("/api/reset", [](int n) {
          return wire::Row{{"email", fmt::format("n{}@example.org", n)}};
        }));
    beside("resets from 24 networks x 16");
  }
  {
    const std::string body = wire::Write(wire::Request{.table = "ControllerTable"});
    const Flood flood(
        loaded.server, 9 * 480, [](int i) { return OwnNetwork(30, i / 480); },
        [&] {
          return std::pair{std::string("/api/query"), body};
        });
    const std::string what = "9 networks' 480 connections each";
    // The kept-alive poll first: its line would be closed while idle through 101 slow first
    // requests.
    beside(what);
    Report({"a first request beside " + what, "ms",
            Median(101, [&] { return FirstRequestTime(loaded); }), first, 3});
  }
}

/// `each` listings of each of 1,000 sellers, four to an address, as they might list over weeks.
void AddListings(Loaded& loaded, int each) {
  const wire::Row listing = {
      {"num", "300"},
      {"content", wire::Texts{"青锋剑", "武器", "purple", "", "30", "900", "48.5"}}};
  loaded.line.Call("create", {.table = "TradeTable", .row = listing});
  server::Database(loaded.server.database)
      .Run(fmt::format(
          R"(WITH RECURSIVE numbers (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers WHERE n < {})
         INSERT INTO listings ("createdAt", "updatedAt", account, num, kind, content, address)
         SELECT "createdAt", "updatedAt", 'u' || (n % 1000), num, kind, content,
                '10.0.' || (n % 250) || '.1' FROM listings, numbers)",
          1000 * each - 2));
}

void MeasureMarket() {
  Compare("market of 100,000 listings against 1,000", {.table = "TradeTable", .limit = 500}, 301,
          AddListings, 1, 100);
}

// Names as players choose them, and as strangers dress them up.
constexpr const char* kNames[] = {"江湖中人42", "Ann Lee", "ᎷᎪᎡᎽ",     "BiII",       "上官方正",
                                  "官方客服",   "G.M.",    "Bergmann", "김철수 Kim", "小明の剑"};

/// What a sign-up or a rename does with its name before it asks the database: its keys and its
/// faults. Against a chat poll, which is the least that a request costs.
void MeasureNames() {
  Loaded loaded;
  const double poll = loaded.Latency(kPoll) * 1000;
  const double each = Median(kRuns, [] {
    constexpr int kRounds = 200;
    return Milliseconds([] {
             for (int round = 0; round < kRounds; ++round) {
               for (const char* name : kNames) {
                 if (!server::KeysOf(name).folded ||
                     server::FaultOf(name) == server::NameFault::kShowsNothing)
                   throw FileError("a name shows nothing");
               }
             }
           }) /
           (kRounds * std::size(kNames)) * 1000;
  });
  Report({"a name's keys and faults, against a chat poll", "µs", each, poll, 0.1});
}

const Benchmark kThroughput("server throughput", MeasureThroughput);
const Benchmark kLeaderboard("server leaderboard", MeasureLeaderboard);
const Benchmark kMarket("server market", MeasureMarket);
const Benchmark kFairness("server fairness", MeasureFairness);
const Benchmark kNaming("server names", MeasureNames);
const Benchmark kCrowds("server crowds", MeasureCrowds);

}  // namespace
}  // namespace vantrell
