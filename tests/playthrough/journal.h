#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrell::playthrough {

/// Where the hero stood on finishing something.
struct Milestone {
  std::string Name;
  int level = 0;
  int day = 0;
  double minutes = 0;
};

/// One of the story's battles, as it went.
struct Bout {
  std::string mission;
  std::string lineUp;
  int level = 0;
  bool won = false;
  double hpLeft = 0;  // as a share of the limit
};

/// What one run leaves behind.
struct Journal {
  std::vector<Milestone> milestones;
  std::vector<Bout> bouts;
  std::vector<Bout> dungeonBouts;
  /// The most minutes spent at one go on each thing that has to be repeated.
  std::map<std::string, double> chores;
  std::set<std::string> blocks;  // those that were entered, as "file:line"
  int deaths = 0;
  std::string transcript;  // each line of the story, when it was first read
  std::string failure;     // empty when the route was finished without an error
};

}  // namespace vantrell::playthrough
