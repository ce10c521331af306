/*
 * Runs coroutines on frame time. `Start` runs a routine to its first `Wait`, which records in the
 * `RunningRoutine` what to resume and when; `RunFrame` later resumes those that are due. A routine
 * and those it awaits share one record, so stopping it ends the whole chain.
 */
#include "platform/routine.h"

#include <algorithm>

namespace vantrell {

/// A started routine. Shared, so that one which is stopped while it runs keeps its frame.
struct RunningRoutine {
  Routine routine;
  FrameClock& clock;
  const void* owner;  // null once stopped
  // The coroutine suspended in a `Wait`: `routine` itself or one awaited further in.
  std::coroutine_handle<> innermost;
  double dueTime = 0;
  long dueFrame = 0;
  bool endOfFrame = false;
};

Routine::Handle Routine::await_suspend(Handle caller) {
  handle.promise().running = caller.promise().running;
  handle.promise().caller = caller;
  return handle;
}

void Wait::await_suspend(Routine::Handle routine) const {
  RunningRoutine& running = *routine.promise().running;
  running.innermost = routine;
  running.dueTime = running.clock.now + seconds;
  // In frame 7, `NextFrame` is due in frame 8 and `EndOfFrame` still in 7. Even a wait of zero
  // seconds therefore lets a frame pass.
  running.dueFrame = running.clock.frame + (endOfFrame ? 0 : 1);
  running.endOfFrame = endOfFrame;
}

void FrameClock::RunFrame(float seconds, const std::function<void()>& tick) {
  now += seconds;
  ++frame;
  tick();
  ResumeDue(false);
  ResumeDue(true);
}

void FrameClock::Start(Routine routine, const void* owner) {
  const Routine::Handle handle = routine.handle;
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), *this, owner});
  // Must be set before the routine is resumed, because its first `Wait` writes through this
  // pointer.
  handle.promise().running = running.get();
  routines.push_back(running);
  handle.resume();
}

void FrameClock::Stop(const void* owner) {
  for (const auto& running : routines) {
    if (running->owner == owner) running->owner = nullptr;
  }
  DropEnded();
}

void FrameClock::ResumeDue(bool endOfFrame) {
  // Collected first, since a resumed routine may start or stop others and so change `routines`.
  // The shared pointers keep stopped ones alive through the pass.
  std::vector<std::shared_ptr<RunningRoutine>> due;
  for (const auto& running : routines) {
    if (running->endOfFrame == endOfFrame && running->dueFrame <= frame &&
        running->dueTime <= now) {
      due.push_back(running);
    }
  }
  std::ranges::stable_sort(due, {}, &RunningRoutine::dueTime);
  for (const auto& running : due) {
    // A routine resumed earlier in this pass may have stopped this one.
    if (running->owner && !running->routine.handle.done()) running->innermost.resume();
  }
  DropEnded();
}

void FrameClock::DropEnded() {
  std::erase_if(routines, [](const auto& running) {
    return !running->owner || running->routine.handle.done();
  });
}

}  // namespace vantrell
