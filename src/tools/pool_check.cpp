#include "tools/pool_check.h"

#include <fmt/ranges.h>

#include "daily/bounties.h"
#include "inventory/card_generator.h"

namespace vantrell {
namespace {

/// Reports, in one line, every hero level at which `poolAt` gives nothing.
void ExpectAtEveryLevel(std::string_view subject, const auto& poolAt, Report& report) {
  std::vector<int> bare;
  for (int level = 1; level <= kHeroLevel.most; ++level) {
    if (poolAt(level).empty()) bare.push_back(level);
  }
  if (!bare.empty()) report.Add(subject, "nothing to draw at level {}", fmt::join(bare, " "));
}

}  // namespace

void CheckPools(const GameData& catalogue, Report& report) {
  for (int kind = 0; kind < kCardKinds; ++kind) {
    ExpectAtEveryLevel(
        fmt::format("card pack {}", kind),
        [&](int level) { return CardCandidates(catalogue, kind, level); }, report);
  }
  ExpectAtEveryLevel(
      "bounties", [&](int level) { return BountyTargets(catalogue, level); }, report);
}

}  // namespace vantrell
