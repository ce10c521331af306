#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <functional>

namespace vantrell {

/// Does `act` as if the disk filled up after 100 bytes.
inline void WithFullDisk(const std::function<void()>& act) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  act();
  setrlimit(RLIMIT_FSIZE, &usual);
}

}  // namespace vantrell
