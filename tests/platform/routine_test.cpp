/*
 * Checks when waiting routines resume, and in which order. Each leaves a letter in a shared trace,
 * and the frame's own work leaves a dot, so one string shows everything.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantrell {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  Routine Note(Wait wait, char mark) {
    co_await wait;
    trace += mark;
  }

  Routine TwoInTurn() {
    co_await Note(Seconds(1), 'a');
    co_await Note(Seconds(1), 'b');
    trace += 'c';
  }

  Routine EndOwner() {
    co_await NextFrame();
    // Destroys the owner from within one of its own routines, while others are still waiting.
    routines.reset();
    co_await Note(NextFrame(), 'x');
  }

  void Frame(float seconds) {
    clock.RunFrame(seconds, [this] { trace += '.'; });
  }

  FrameClock clock;
  std::optional<Routines> routines{clock};
  std::string trace;
};

TEST_F(RoutineTest, WaitsEndInTheOrderOfTheirTimes) {
  routines->Start(Note(EndOfFrame(), 'e'));
  routines->Start(Note(Seconds(0.9f), '2'));
  routines->Start(Note(Seconds(0.6f), '1'));
  routines->Start(Note(NextFrame(), 'n'));
  Frame(0.5f);
  Frame(0.5f);
  // At 1.0 seconds both timers are due, and 0.6 goes before 0.9 although it was started later.
  EXPECT_EQ(trace, ".ne.12");
}

TEST_F(RoutineTest, OneRoutineCanAwaitAnother) {
  routines->Start(TwoInTurn());
  for (int i = 0; i < 3; ++i) Frame(1);
  // The b and c share a frame, because the outer routine goes on as soon as the inner one ends.
  EXPECT_EQ(trace, ".a.bc.");
}

TEST_F(RoutineTest, NothingResumesOnceItsOwnerHasEnded) {
  routines->Start(EndOwner());
  routines->Start(Note(NextFrame(), 'y'));
  routines->Start(TwoInTurn());
  for (int i = 0; i < 3; ++i) Frame(1);
  EXPECT_EQ(trace, "...");
}

}  // namespace
}  // namespace vantrell
