// The backend's handling of requests, in this process, on a new SQLite database for each input.
//
// An input is a few requests, each a line "METHOD PATH [WHO]" and its body, with a line "~~~"
// between them. WHO is ann, bob, carol (muted) or dan (banned), for their sessions, or a token as
// it stands. "@reset" stands for a live reset token of ann's. A reply must be well formed, and
// no request may get a server fault or store what its column does not allow.

#include <fmt/format.h>

#include <future>

#include "fuzz/fuzz.h"
#include "platform/log.h"
#include "platform/text.h"
#include "server/accounts.h"
#include "server/administration.h"
#include "server/rows.h"
#include "server/schema.h"
#include "server/service.h"
#include "server/tables.h"
#include "support/temp_folder.h"

using namespace vantrell;
using namespace vantrell::server;
using fuzz::Require;

namespace {

constexpr std::size_t kMostCalls = 8;
constexpr std::string_view kTables[] = {"_User",      "GameTable",  "MyGameTable",
                                        "TradeTable", "EmailTable", "ControllerTable",
                                        "LimitTable"};

/// A database with four accounts and a row or two in each table, made once.
struct World {
  World() {
    Database database("sqlite:" + model.string());
    Migrate(database);
    for (const char* name : {"ann", "bob", "carol", "dan"}) {
      const wire::Row user = {{"username", name},
                              {"email", fmt::format("{}@example.org", name)},
                              {"password", "secret"}};
      SignUp(database, user, "127.0.0.1");
      tokens[name] = LogIn(database, user, "127.0.0.1").Text("sessionToken");
    }
    database.Transaction([&] {
      SetStanding(database, "carol", Standing::kMuted);
      SetStanding(database, "dan", Standing::kBanned);
    });
    reset = BeginReset(database, "ann@example.org")->token;

    const auto create = [&](const char* who, const char* table, wire::Row row) {
      Create(database, tokens[who], {.table = table, .row = std::move(row)}, "127.0.0.1");
    };
    create("ann", "GameTable", {{"wulin", "10"}, {"score", wire::Texts{"1.5"}}});
    create("ann", "MyGameTable", {{"Account", "无名氏"}, {"Password", "你好"}});
    const wire::Row listing = {{"num", "3"},
                               {"content", wire::Texts{"木剑", "武器", "white", "", "1", "5", "2"}},
                               {"inherentname", wire::Texts{"2"}},
                               {"inherentnum", wire::Texts{"4.0"}}};
    create("bob", "TradeTable", listing);
    // Bob lists it twice; ann buys the second, and pays him by mail.
    const std::string bought =
        Create(database, tokens["bob"], {.table = "TradeTable", .row = listing}, "127.0.0.1")
            .at(0)
            .Text("objectId");
    Delete(database, tokens["ann"], {.table = "TradeTable", .id = bought});
    create("ann", "EmailTable",
           {{"isnew", "1"},
            {"account", "bob"},
            {"itemname", wire::Texts{"武林币"}},
            {"itemnum", wire::Texts{"3"}}});
  }

  std::string Token(const std::string& who) const {
    const auto found = tokens.find(who);
    return found == tokens.end() ? who : found->second;
  }

  TempFolder folder;
  const Path model = folder.path / "model.db";
  const Path database = folder.path / "work.db";
  std::map<std::string, std::string> tokens;
  std::string reset;
};

/// Query text or a posted form; nothing is decoded.
std::map<std::string, std::string> ReadFields(std::string_view text, const World& world) {
  std::map<std::string, std::string> fields;
  for (const std::string_view pair : Split(text, '&')) {
    const std::size_t equals = std::min(pair.find('='), pair.size());
    std::string value(pair.substr(std::min(equals + 1, pair.size())));
    fields.emplace(pair.substr(0, equals), ReplaceAll(std::move(value), "@reset", world.reset));
  }
  return fields;
}

Call ReadCall(std::string_view text, const World& world) {
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::vector<std::string_view> words = Words(text.substr(0, end));
  Call call;
  call.post = !words.empty() && words[0] == "POST";
  std::string_view path = words.size() > 1 ? words[1] : "/";
  const std::size_t question = std::min(path.find('?'), path.size());
  call.path = path.substr(0, question);
  call.token = words.size() > 2 ? world.Token(std::string(words[2])) : "";
  call.body = text.substr(std::min(end + 1, text.size()));
  if (!call.path.starts_with("/api/")) {
    const std::string_view query = path.substr(std::min(question + 1, path.size()));
    call.fields = ReadFields(call.post ? std::string_view(call.body) : query, world);
  }
  return call;
}

void CheckReply(const Call& call, const Reply& reply) {
  Require(reply.status != 500, "no request finds a fault in the server");
  if (call.path.starts_with("/reset") || call.path.starts_with("/cgi-bin/")) return;
  try {
    wire::ReadAnswer(reply.body);
    Require(reply.status == 200, "only a success has rows");
  } catch (const wire::Refusal& refusal) {
    Require(reply.status == std::max(static_cast<int>(refusal.code), 400),
            "a refusal's status is its code");
  }
}

/// What the tables hold fits their columns, and every row belongs to an account.
void CheckStored(const World& world) {
  Database database("sqlite:" + world.database.string());
  const auto isAccount = [&](const std::string& name) {
    return database.Find("SELECT id FROM accounts WHERE username = ?", {name}).has_value();
  };
  for (const std::string_view name : kTables) {
    const Table& table = TableNamed(name);
    std::vector<std::string> keys;
    for (const Column& column : table.columns) keys.push_back(fmt::format("\"{}\"", column.key));
    const std::string sql = fmt::format("SELECT {} FROM {}", fmt::join(keys, ", "), table.stored);
    for (Cells& cells : database.Select(std::ssize(keys), sql)) {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const Column& column = table.columns[i];
        try {
          Check(column, FromCell(column, *cells[i]));
        } catch (const wire::Refusal&) {
          Require(false, "a stored value fits its column");
        }
        if (column.key == table.owner) Require(isAccount(*cells[i]), "a row has its account");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LogCapture log;
  static const World world;
  std::filesystem::copy_file(world.model, world.database,
                             std::filesystem::copy_options::overwrite_existing);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::remove(world.database.string() + suffix);
  }

  std::vector<Call> calls;
  const std::string_view text = fuzz::Text(data, size);
  std::size_t start = 0;
  while (calls.size() < kMostCalls && start <= text.size()) {
    const std::size_t end = std::min(text.find("\n~~~\n", start), text.size());
    calls.push_back(ReadCall(text.substr(start, end - start), world));
    start = end + 5;
  }
  {
    Service service("sqlite:" + world.database.string(), {.folder = world.folder.path / "mail"},
                    "https://example.org");
    for (Call& call : calls) {
      std::promise<Reply> promise;
      std::future<Reply> answered = promise.get_future();
      service.Take(call, [&promise](Reply reply) { promise.set_value(std::move(reply)); });
      CheckReply(call, answered.get());
    }
  }
  CheckStored(world);
  Require(log.TakeErrors().empty(), "nothing is logged as an error");
  log.TakeInfos();
  return 0;
}
