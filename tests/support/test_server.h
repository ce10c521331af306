#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace vantrell {

/// The real vantrell-cloud on a new database: a SQLite file or, when VANTRELL_POSTGRES is set, a
/// database in the cluster that the PG variables name, served by two instances.
class TestServer {
 public:
  /// `options` are added to "serve".
  explicit TestServer(std::vector<std::string> options = {});
  ~TestServer();

  /// Of each instance in turn.
  std::string Address();
  /// Runs an operator's command, such as {"ban", "alice"}, and says whether it succeeded.
  bool Operate(std::vector<std::string> command) const;
  /// Waits for a mail that has not been taken yet.
  std::string TakeMail() const;

  /// SIGKILL.
  void Kill() { instances.clear(); }
  /// SIGTERM. An unclean end is logged as an error.
  void Stop();
  /// Again, at the same addresses.
  void Start();

  const TempFolder folder;
  const std::string database;

 private:
  const std::vector<std::string> options;
  std::vector<std::string> addresses;
  std::vector<std::unique_ptr<ChildProcess>> instances;
  std::size_t turn = 0;
};

}  // namespace vantrell
