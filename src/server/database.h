#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrell::server {

/// The text never holds a bound value or the database's password.
struct DatabaseError : std::runtime_error {
  explicit DatabaseError(const std::string& what, bool lostToAnother = false)
      : runtime_error(what), lostToAnother(lostToAnother) {}

  /// Whether the statement was undone for a transaction of another's at the same moment, as one
  /// of two that wait for each other's rows is: made again, it may well go through.
  bool lostToAnother;
};

/// Every value goes in and comes out as text; the column's type does the rest.
using Cell = std::optional<std::string>;
using Cells = std::vector<Cell>;

/// One connection to SQLite or PostgreSQL, for one thread. Throws `DatabaseError`.
class Database {
 public:
  /// "sqlite:FILE" or "postgresql://…".
  explicit Database(const std::string& address);
  ~Database();

  bool IsPostgres() const { return postgres; }
  /// Whether the database has dropped this connection, by a restart say. It is found out only by
  /// a statement that fails.
  bool IsBroken() const;
  /// Whether a part of the transaction under way could not be undone alone, as on a full SQLite
  /// disk, which undoes all of the transaction at once. From then on every statement of it throws,
  /// so that nothing goes on in a transaction that is gone; it stays so until the next one begins.
  bool IsUndoneWhole() const { return undoneWhole; }
  /// How many statements may have committed a change: each COMMIT and each change outside a
  /// transaction, sent, whether or not its answer came.
  std::uint64_t Commits() const { return commits; }

  /// Runs a statement that gives rows of `width` cells. Each "?" stands for the next of `values`.
  std::vector<Cells> Select(int width, const std::string& sql, const Cells& values = {});
  /// The only cell of the first row, if there is one.
  Cell Find(const std::string& sql, const Cells& values = {});
  void Run(const std::string& sql, const Cells& values = {}) { Select(0, sql, values); }

  /// Every change is made inside one of these. When it returns, all of `work` is on the disk;
  /// when it throws, none is. Inside another one, it is a part of that one, which is undone
  /// alone when it throws, and is on the disk once the outermost one is.
  void Transaction(const std::function<void()>& work);
  /// Runs `then` once every change made so far is on the disk: at once outside a transaction,
  /// else after the outermost one commits. It never runs for changes that were undone.
  void OnCommit(std::function<void()> then);

 private:
  struct Connection;

  /// A transaction inside another.
  void Part(const std::function<void()>& work);

  const bool postgres;
  std::unique_ptr<Connection> connection;
  int depth = 0;  // of transactions, one in another
  bool undoneWhole = false;
  std::vector<std::function<void()>> onCommit;
  std::uint64_t commits = 0;
};

}  // namespace vantrell::server
