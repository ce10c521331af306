#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantrell {

struct RunningRoutine;

/// A coroutine on the frame clock. Calling it only builds it; `Routines::Start` runs it, and
/// another routine may `co_await` it. Take its arguments by value: it outlives the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend class FrameClock;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a routine waits for; made by the three functions below.
struct Wait {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

  float seconds = 0;
  bool endOfFrame = false;
};

inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.endOfFrame = true}; }

/// A scene's time, and the routines that wait on it.
class FrameClock {
 public:
  /// Runs one frame: `tick`, the routines whose wait is over, then those that wait for its end.
  void RunFrame(float seconds, const std::function<void()>& tick);

  /// Seconds since the scene began.
  double Now() const { return now; }

 private:
  friend class Routines;
  friend struct Wait;

  void Start(Routine routine, const void* owner);
  void Stop(const void* owner);
  void ResumeDue(bool endOfFrame);
  void DropEnded();

  std::vector<std::shared_ptr<RunningRoutine>> routines;
  double now = 0;
  long frame = 0;
};

/// Owns running routines. They end with it, so nothing resumes into a dead object.
class Routines {
 public:
  explicit Routines(FrameClock& clock) : clock(clock) {}
  Routines(const Routines&) = delete;
  ~Routines() { StopAll(); }

  /// Runs the routine up to its first wait before returning.
  void Start(Routine routine) { clock.Start(std::move(routine), this); }

  /// A routine that calls this on its own owner runs on up to its next wait.
  void StopAll() { clock.Stop(this); }

 private:
  FrameClock& clock;
};

}  // namespace vantrell
