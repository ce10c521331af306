#pragma once

#include <QProcess>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace vantrell {

/// The game's own vantrell-cloud, on a free loopback port. It ends when its input closes, so it
/// does not outlive even a game that is killed.
class LocalBackend {
 public:
  /// Gets the backend's address, or an empty text when it cannot start.
  using Found = std::function<void(const std::string&)>;

  /// `folder` holds its database and its mail.
  explicit LocalBackend(Path folder);
  ~LocalBackend();

  /// Starts it unless it is running. Never waits.
  void Find(Found found);

 private:
  void Start();
  void Settle(std::string found);

  const Path folder;
  QProcess process;
  std::string address;
  std::vector<Found> waiting;
};

}  // namespace vantrell
