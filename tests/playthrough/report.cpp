/*
 * Boils the journals of several runs down to Markdown tables and a list of story blocks that no
 * run entered. The tables group records from all journals by name in a map; apart from the
 * dungeon's, they then go through Lines, which sorts the rows by a median. UnreachedBlocks is the
 * only one that also reads the installed story scripts, which it checks against the places the
 * runs noted.
 */
#include "playthrough/report.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <functional>

#include "flowchart/script.h"
#include "platform/platform.h"

namespace vantrell::playthrough {

namespace {

constexpr std::size_t kChoresListed = 12;

// Sorts its own copy and takes the middle record, or the upper of two: 3, 5, 8, 9 gives 8. The
// records must not be empty; the groups here never are, since a name enters its map together with
// its first record. Through std::invoke the member may be a data member or a function object.
template <class Record, class Member>
auto Median(std::vector<Record> records, Member member) {
  std::ranges::sort(records, {}, member);
  return std::invoke(member, records[records.size() / 2]);
}

/// One line for each group of records, by the median of `order`.
template <class Record, class Order>
std::string Lines(const std::map<std::string, std::vector<Record>>& groups, Order order,
                  const auto& line) {
  // A multimap, because groups with the same median must all keep their line; such ties stay in
  // order of name.
  std::multimap<double, std::string> sorted;
  for (const auto& [name, records] : groups)
    sorted.emplace(Median(records, order), line(name, records));
  std::string lines;
  for (const auto& [key, text] : sorted) lines += text + '\n';
  return lines;
}

}  // namespace

std::string PaceTable(std::span<const Journal> journals) {
  std::map<std::string, std::vector<Milestone>> byName;
  for (const Journal& journal : journals) {
    for (const Milestone& milestone : journal.milestones)
      byName[milestone.Name].push_back(milestone);
  }
  return "| Mission | Level | Game day | Minutes of play | Fastest | Slowest "
         "|\n|---|---|---|---|---|---|\n" +
         Lines(byName, &Milestone::minutes, [](const auto& name, const auto& ends) {
           const auto [fastest, slowest] = std::ranges::minmax(ends, {}, &Milestone::minutes);
           return fmt::format("| {} | {} | {} | {:.0f} | {:.0f} | {:.0f} |", name,
                              Median(ends, &Milestone::level), Median(ends, &Milestone::day),
                              Median(ends, &Milestone::minutes), fastest.minutes, slowest.minutes);
         });
}

std::string BattleTable(std::span<const Journal> journals) {
  // The key joins mission and line-up with a column mark, so that one name fills the first two
  // cells of a row.
  std::map<std::string, std::vector<Bout>> byName;
  for (const Journal& journal : journals) {
    for (const Bout& bout : journal.bouts)
      byName[bout.mission + " | " + bout.lineUp].push_back(bout);
  }
  return "| Mission | Against | Level | Won | HP left |\n|---|---|---|---|---|\n" +
         Lines(byName, &Bout::level, [](const auto& name, const auto& bouts) {
           return fmt::format("| {} | {} | {} of {} | {:.0f}% |", name, Median(bouts, &Bout::level),
                              std::ranges::count(bouts, true, &Bout::won), bouts.size(),
                              100 * Median(bouts, &Bout::hpLeft));
         });
}

std::string DungeonTable(std::span<const Journal> journals) {
  std::map<std::string, std::map<int, std::vector<bool>>> tiers;
  for (const Journal& journal : journals) {
    for (const Bout& bout : journal.dungeonBouts)
      tiers[bout.mission][bout.level].push_back(bout.won);
  }
  std::string table;
  for (const auto& [tier, levels] : tiers) {
    std::string head = "| Won at level |", rule = "|---|", line = "| " + tier + " |";
    // Head, rule and line grow by one cell per level together, which keeps the columns in step.
    for (const auto& [level, won] : levels) {
      head += fmt::format(" {} |", level);
      rule += "---|";
      // Whole-number division rounds down: 2 wins of 3 give 200 / 3 = 66%.
      line += fmt::format(" {}% |", 100 * std::ranges::count(won, true) / std::ssize(won));
    }
    // Only the first tier puts the head and rule in front. Without dungeon bouts the result is an
    // empty string.
    table += (table.empty() ? head + '\n' + rule + '\n' : "") + line + '\n';
  }
  return table;
}

std::string ChoreTable(std::span<const Journal> journals) {
  std::map<std::string, std::vector<double>> byName;
  for (const Journal& journal : journals) {
    for (const auto& [title, minutes] : journal.chores) byName[title].push_back(minutes);
  }
  // What stays is chosen by the longest single time, not by the median, so a chore that dragged on
  // once is still listed.
  while (byName.size() > kChoresListed) {
    byName.erase(std::ranges::min_element(
        byName, {}, [](const auto& chore) { return std::ranges::max(chore.second); }));
  }
  // Negating the minutes turns the rising order of Lines round: 120 sorts as -120 and comes before
  // 30.
  return "| Repeating | Median minutes | Longest |\n|---|---|---|\n" +
         Lines(byName, std::negate(), [](const auto& name, const auto& minutes) {
           return fmt::format("| {} | {:.0f} | {:.0f} |", name, Median(minutes, std::identity()),
                              std::ranges::max(minutes));
         });
}

std::vector<std::string> UnreachedBlocks(std::span<const Journal> journals) {
  std::vector<std::string> unreached;
  for (const flowchart::Block& block : flowchart::ReadScripts(InstalledAssets() / "story")) {
    // This has to be spelled exactly like the entries in a journal's blocks, or the block counts
    // as unreached.
    const std::string place = fmt::format("{}:{}", block.file, block.line);
    if (std::ranges::none_of(journals,
                             [&](const Journal& run) { return run.blocks.contains(place); }))
      unreached.push_back(fmt::format("{} {}", place, fmt::join(block.names, " | ")));
  }
  return unreached;
}

}  // namespace vantrell::playthrough
