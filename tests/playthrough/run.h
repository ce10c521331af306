#pragma once

#include "playthrough/route.h"

namespace vantrell::playthrough {

/// Plays a route from the title: always the first plan whose next step the hero is fit for, and
/// errands and bounties when there is none.
class Run {
 public:
  explicit Run(int seed) : session(seed), secondWay(seed % 2 == 0) {}

  /// Rolls a hero for that career, and plays the opening.
  void Begin(const Career& career);
  /// Throws a `PlayError` when a plan cannot be finished.
  void Follow(Route route);
  /// Visits everyone within reach, and tries each thing that can be said to them.
  void CallOnEveryone();

  /// Takes a level only when nothing is left to do without it, so that each battle is fought at
  /// the route's own level.
  void HoldBack() { session.levelCap = 1; }

  Session session;

 private:
  /// How one plan has gone so far.
  struct Progress {
    bool done = false;
    bool putOff = false;  // until something else has been done
    int notBefore = 0;    // a level
    int setbacks = 0;
  };

  /// Of the rows for the present step, the first whose conditions hold.
  std::optional<Step> NextStep(const Plan& plan) const;
  int StepOf(const Plan& plan) const;
  bool IsDue(const Plan& plan);
  /// Goes on with a plan for as long as it can.
  void Pursue(const Plan& plan);
  void Take(const Plan& plan, const Step& step);
  void Meet(const Need& need);
  void Make(const Plan& plan, const Step& step);
  void Finish(const Plan& plan);
  void KeepUp();
  void Train(const Route& route);

  /// Takes the other side of each fork, and asks for a step before having what it needs.
  const bool secondWay;
  std::map<std::string_view, Progress> progress;
  int trainingRounds = 0;
};

/// Every mission that a career leads to, by level.
Route WholeRoute(const Career& career);

}  // namespace vantrell::playthrough
