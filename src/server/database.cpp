#include "server/database.h"

#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace vantrell::server {
namespace {

constexpr std::string_view kSqlite = "sqlite:";
constexpr std::size_t kMostPrepared = 200;

/// Texts at fixed places, since a statement is bound to variables.
struct Slots {
  explicit Slots(std::size_t count) : texts(count), states(count, soci::i_ok) {}

  std::vector<std::string> texts;
  std::vector<soci::indicator> states;
};

/// A statement that is parsed once and run many times.
class Prepared {
 public:
  Prepared(soci::session& session, std::string_view sql, int width)
      : in(std::ranges::count(sql, '?')), out(width), statement(session) {
    std::string numbered;
    for (int count = 0; const char c : sql) {
      numbered += c == '?' ? fmt::format(":v{}", count++) : std::string(1, c);
    }
    for (std::size_t i = 0; i < in.texts.size(); ++i) {
      statement.exchange(soci::use(std::as_const(in.texts[i]), in.states[i]));
    }
    for (int i = 0; i < width; ++i) statement.exchange(soci::into(out.texts[i], out.states[i]));
    statement.alloc();
    statement.prepare(numbered);
    statement.define_and_bind();
  }

  std::vector<Cells> Run(const Cells& values) {
    for (std::size_t i = 0; i < in.texts.size(); ++i) {
      in.texts[i] = values.at(i).value_or("");
      in.states[i] = values[i] ? soci::i_ok : soci::i_null;
    }
    std::vector<Cells> rows;
    for (bool more = statement.execute(true) && !out.texts.empty(); more;
         more = statement.fetch()) {
      Cells& row = rows.emplace_back(out.texts.size());
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (out.states[i] == soci::i_ok) row[i] = std::move(out.texts[i]);
      }
    }
    for (std::string& text : in.texts) std::string().swap(text);  // an upload is large
    return rows;
  }

 private:
  Slots in;
  Slots out;
  soci::statement statement;
};

/// SOCI cuts an address into KEY=VALUE pairs at every space, escaped or not, and joins them again.
/// A URL that is all query, with every value percent-encoded, comes through that unharmed.
std::string PostgresOptions(const std::string& url) {
  const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> parsed(
      PQconninfoParse(url.c_str(), nullptr), PQconninfoFree);
  if (!parsed) throw DatabaseError("the PostgreSQL address is malformed");
  std::string options = "postgresql://?connect_timeout=5";
  for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
    if (!option->val || !*option->val) continue;
    options += fmt::format("&{}=", option->keyword);
    for (const unsigned char c : std::string_view(option->val)) {
      options += fmt::format("%{:02X}", c);
    }
  }
  return options;
}

}  // namespace

struct Database::Connection {
  soci::session session;
  std::unordered_map<std::string, Prepared> prepared;
};

Database::Database(const std::string& address)
    : postgres(address.starts_with("postgresql://") || address.starts_with("postgres://")),
      connection(std::make_unique<Connection>()) {
  if (!postgres && !address.starts_with(kSqlite)) {
    throw DatabaseError("a database is named as sqlite:FILE or postgresql://…");
  }
  soci::session& session = connection->session;
  try {
    if (postgres) {
      session.open(soci::postgresql, PostgresOptions(address));
      session << "SET client_encoding = 'UTF8'";
      session << "SET client_min_messages = warning";
    } else {
      session.open(soci::sqlite3,
                   fmt::format("db=\"{}\" timeout=5", address.substr(kSqlite.size())));
      session << "PRAGMA journal_mode = WAL";
      session << "PRAGMA synchronous = FULL";
    }
  } catch (const soci::soci_error& error) {
    throw DatabaseError(error.get_error_message());
  }
}

Database::~Database() = default;

bool Database::IsBroken() const { return postgres && !connection->session.is_connected(); }

std::vector<Cells> Database::Select(int width, const std::string& sql, const Cells& values) {
  auto& [session, prepared] = *connection;
  if (undoneWhole && depth > 0 && !sql.starts_with("ROLLBACK"))
    throw DatabaseError("the transaction was undone for a fault in a part of it");
  if (depth == 0 && !sql.starts_with("SELECT")) ++commits;
  try {
    if (prepared.size() > kMostPrepared) prepared.clear();
    return prepared.try_emplace(sql, session, sql, width).first->second.Run(values);
  } catch (const soci::soci_error& error) {
    prepared.erase(sql);
    // The full text lists the bound values, and PostgreSQL's further lines may quote a row.
    const std::string why = error.get_error_message();
    // PostgreSQL undoes one of two transactions that wait for each other, or that its
    // serializable isolation finds at odds.
    const auto* postgresError = dynamic_cast<const soci::postgresql_soci_error*>(&error);
    const bool lost = postgresError && (postgresError->sqlstate() == "40P01" ||
                                        postgresError->sqlstate() == "40001");
    throw DatabaseError(why.substr(0, why.find('\n')), lost);
  }
}

Cell Database::Find(const std::string& sql, const Cells& values) {
  const std::vector<Cells> rows = Select(1, sql, values);
  return rows.empty() ? std::nullopt : rows[0][0];
}

void Database::Transaction(const std::function<void()>& work) {
  if (depth > 0) return Part(work);
  // SQLite has one writer at a time, and would make the others sleep and try again.
  static std::mutex sqliteWriter;
  std::unique_lock turn(sqliteWriter, std::defer_lock);
  if (!postgres) turn.lock();

  depth = 1;
  undoneWhole = false;
  try {
    Run(postgres ? "BEGIN" : "BEGIN IMMEDIATE");
    work();
    ++commits;
    Run("COMMIT");
    depth = 0;
  } catch (...) {
    try {
      Run("ROLLBACK");
    } catch (const DatabaseError&) {  // NOLINT(bugprone-empty-catch)
      // The fault has ended the transaction already, and is the one to report.
    }
    depth = 0;
    onCommit.clear();
    throw;
  }
  turn = {};
  for (const std::function<void()>& then : std::exchange(onCommit, {})) then();
}

void Database::Part(const std::function<void()>& work) {
  const std::string name = fmt::format("part{}", depth++);
  const std::size_t waiting = onCommit.size();
  try {
    Run("SAVEPOINT " + name);
    work();
    Run("RELEASE SAVEPOINT " + name);
    --depth;
  } catch (...) {
    try {
      // On PostgreSQL a failed statement spoils the whole transaction until this.
      Run("ROLLBACK TO SAVEPOINT " + name);
      Run("RELEASE SAVEPOINT " + name);
    } catch (const DatabaseError&) {
      // The transaction has ended, or the connection with it; that is reported further out. What
      // the part does not undo alone, undoing the transaction does.
      undoneWhole = true;
    }
    --depth;
    onCommit.resize(waiting);
    throw;
  }
}

void Database::OnCommit(std::function<void()> then) {
  if (depth == 0) return then();
  onCommit.push_back(std::move(then));
}

}  // namespace vantrell::server
