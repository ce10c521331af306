#pragma once

#include <QLockFile>

#include <string>

#include "platform/files.h"

namespace vantrell {

/// Keeps a data folder to one game at a time: two would each write the slots and preferences
/// from their own memory, and each write would undo what the other had kept. Taken before the
/// game reads anything there, and held for as long as this lives.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder);

  /// Empty when this game has the folder; else why not, for the player.
  const std::string& Refusal() const { return refusal; }
  /// The process of the game that has the folder instead of this one; 0 when there is none, or
  /// when the folder is refused for another reason.
  qint64 Holder() const { return holder; }

 private:
  QLockFile lock;
  std::string refusal;
  qint64 holder = 0;
};

}  // namespace vantrell
