#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <functional>

namespace vantrell {

/// Does `act` as if the disk filled up after 100 bytes. The disk is as it was after, even when
/// `act` throws.
inline void WithFullDisk(const std::function<void()>& act) {
  struct Limit {
    Limit() {
      getrlimit(RLIMIT_FSIZE, &usual);
      const rlimit tight{100, usual.rlim_max};
      signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~Limit() { setrlimit(RLIMIT_FSIZE, &usual); }
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;

    rlimit usual{};
  } limit;
  act();
}

}  // namespace vantrell
