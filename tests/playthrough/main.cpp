/*
 * Runs the whole story once for each chosen school and seed, prints one line per run, and turns
 * the results into the exit code. Play returns a journal even when a run breaks off, with the
 * reason in its failure text. PlayAll gathers the journals for the tables and, when no single
 * school was chosen, also reports what no run reached.
 */
#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "platform/log.h"
#include "playthrough/dungeon_trial.h"
#include "playthrough/report.h"
#include "playthrough/run.h"

namespace vantrell::playthrough {
namespace {

struct Options {
  int firstSeed = 1;
  int seeds = 2;
  std::string school;
  bool holdBack = false;
  bool dungeon = false;
  bool tables = false;
  std::optional<Path> transcripts;
};

/// Plays one career to its end. `missions` gains the names of all that the game has.
Journal Play(const Career& career, int seed, const Options& options,
             std::set<std::string>& missions) {
  // Declared before the run so that it captures from the start and outlives it.
  LogCapture log;
  Run run(seed);
  Journal& journal = run.session.journal;
  try {
    if (options.holdBack) run.HoldBack();
    run.Begin(career);
    // Taken once the career has begun and before the route, so a run that breaks off later still
    // contributes its names.
    for (const Mission& mission : run.session.save().Mission) missions.insert(mission.Name);
    run.Follow(WholeRoute(career));
    run.CallOnEveryone();
    if (options.dungeon) TryDungeon(run.session);
  } catch (const PlayError& error) {
    journal.failure = error.what();
  } catch (const Setback& setback) {
    journal.failure = setback.reason;
  }
  // A logged error makes the run a failure even when the route was finished.
  for (const std::string& error : log.TakeErrors()) journal.failure += "\nlogged: " + error;
  return journal;
}

// Returns the exit code: 0 if all went well, otherwise 1.
int PlayAll(const Options& options) {
  std::vector<Journal> journals;
  std::set<std::string> unfinished;
  for (const Career& career : Careers()) {
    if (!options.school.empty() && career.Name != options.school) continue;
    // With a first seed of 5 and 2 seeds, this plays 5 and 6.
    for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
      // The reference is good for this pass only, since the next emplace_back may move the
      // journals. The set starts out with all missions and loses the finished ones further down.
      const Journal& journal = journals.emplace_back(Play(career, seed, options, unfinished));
      const Milestone end = journal.milestones.empty() ? Milestone{} : journal.milestones.back();
      fmt::print("{}, seed {}: level {}, day {}, {:.0f} minutes, {} deaths\n", career.Name, seed,
                 end.level, end.day, end.minutes, journal.deaths);
      if (!journal.failure.empty()) fmt::print("FAILED after {}: {}\n", end.Name, journal.failure);
      if (options.transcripts)
        WriteFile(*options.transcripts / fmt::format("{}-{}.txt", career.Name, seed),
                  journal.transcript);
    }
  }
  if (options.tables)
    fmt::print("\n{}\n{}\n{}", PaceTable(journals), BattleTable(journals), ChoreTable(journals));
  if (options.dungeon) fmt::print("\n{}", DungeonTable(journals));

  // No journals at all, as with a school name that matches none, counts as a failure.
  bool failed = journals.empty();
  for (const Journal& journal : journals) {
    failed |= !journal.failure.empty();
    for (const Milestone& milestone : journal.milestones) unfinished.erase(milestone.Name);
  }
  // The coverage below is judged over all schools, so a run of one school ends here.
  if (!options.school.empty()) return failed;

  const std::vector<std::string> unreached = UnreachedBlocks(journals);
  fmt::print("\nBlocks that no run reached: {}\n  {}\n", unreached.size(),
             fmt::join(unreached, "\n  "));
  fmt::print("Missions that no run finished: {} {}\n", unfinished.size(),
             fmt::join(unfinished, " "));
  // Blocks that were not reached are only printed; a mission that no run finished makes the result
  // a failure.
  return failed || !unfinished.empty();
}

}  // namespace
}  // namespace vantrell::playthrough

int main(int argc, char** argv) {
  vantrell::playthrough::Options options;
  CLI::App app("Plays the whole story of Vantrell by tapping, for each school, in simulated time.");
  app.add_option("--seed", options.firstSeed, "The first seed");
  app.add_option("--seeds", options.seeds,
                 "How many to play; odd and even ones choose differently");
  app.add_option("--school", options.school, "Only this one, such as 武当");
  app.add_flag("--hold-back", options.holdBack, "Fight each battle at the lowest level advised");
  app.add_flag("--dungeon", options.dungeon, "Then raise each hero to 80, and measure the dungeon");
  app.add_flag("--tables", options.tables, "Print the pace, the battles and the longest chores");
  app.add_option("--transcripts", options.transcripts, "Write what each run read into this folder")
      ->check(CLI::ExistingDirectory);
  // On bad arguments or a request for help, this macro returns from main, so nothing is played.
  CLI11_PARSE(app, argc, argv);
  return vantrell::playthrough::PlayAll(options);
}
