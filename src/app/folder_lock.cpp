#include "app/folder_lock.h"

#include <fmt/format.h>

namespace vantrell {

FolderLock::FolderLock(const Path& folder)
    : lock(QString::fromStdString((folder / "vantrell.lock").string())) {
  // A game runs for hours, so a lock is never stale for its age: only once its game has ended,
  // which the lock file tells by its process.
  lock.setStaleLockTime(0);
  std::error_code ignored;
  create_directories(folder, ignored);
  if (lock.tryLock(0)) return;

  QString host;
  QString program;
  if (lock.error() == QLockFile::LockFailedError && lock.getLockInfo(&holder, &host, &program)) {
    refusal = fmt::format("another game (process {}) is using {}; close it first", holder,
                          folder.string());
  } else {
    refusal = fmt::format("cannot lock {} for this game; is it writable?", folder.string());
  }
}

}  // namespace vantrell
