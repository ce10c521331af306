/*
 * Ranks players by one uploaded counter at a time and shows them as a list of fixed length. A tap
 * on a board's button passes its index as a `Key` to `CloudChart`, which asks the backend for rows
 * sorted by that board's column. The answer goes to `Show`, which lights the matching button and
 * refills the list.
 */
#include "online/leaderboard.h"

#include "online/foreign_text.h"
#include "online/profile.h"

namespace vantrell {
namespace {

constexpr int kRanks = 150;

struct Board {
  const char* caption;
  const char* column;
  CloudNumber GameUser::*counter;
  std::string_view label;
};

/// In the order of `Leaderboard::Key`.
constexpr Board kBoards[] = {{"金钱", "money", &GameUser::money, "金钱"},
                             {"秘籍", "booknum", &GameUser::booknum, "学会秘籍数"},
                             {"武功", "skillnum", &GameUser::skillnum, "学会武功数"},
                             {"战力", "zhanli", &GameUser::zhanli, "战力"},
                             {"擂台", "leitai", &GameUser::leitai, "擂台获胜数"}};

std::string Entry(const Board& board, const GameUser& user) {
  return fmt::format("{} {}：{}", OneLine(user.name.value_or("")), board.label,
                     CounterText(user.*board.counter));
}

}  // namespace

Leaderboard::Leaderboard(Core& core, Calls& calls, Account& account)
    : calls(calls), account(account), PanelChart(core.screen, "online/Leaderboard") {
  for (int key = 0; key < std::ssize(kBoards); ++key) {
    // `key` is captured by value, since the tap comes after the loop has ended.
    PanelChart.boards.Add(kBoards[key].caption, [this, key] { CloudChart(Key(key)); });
  }
}

void Leaderboard::CloudChart(Key key) {
  if (!account.RequireLogin()) return;
  calls.cloud.Query<GameUser>(
      "_User", {.descending = kBoards[key].column, .limit = kRanks},
      calls.Await({"获取数据中……", kQueryFailed},
                  [this, key](const std::vector<GameUser>& best) { Show(key, best); }));
}

void Leaderboard::Show(Key key, const std::vector<GameUser>& best) {
  for (int i = 0; i < PanelChart.boards.Count(); ++i) PanelChart.boards[i].SetLit(i == key);
  PanelChart.ranks.Clear();
  // Runs to `kRanks` even when fewer players came back: with 3 in `best`, ranks 1 to 3 are lit and
  // 4 to 150 read "暂无数据". Reading `best[i]` only for a lit rank keeps the index in range.
  for (int i = 0; i < kRanks; ++i) {
    ui::LabelRow& rank = PanelChart.ranks.Add();
    rank.SetLit(i < std::ssize(best));
    rank.SetText(
        fmt::format("{} {}", i + 1, rank.IsLit() ? Entry(kBoards[key], best[i]) : "暂无数据"));
  }
  PanelChart.ranks.Replay();
  PanelChart.Show();
}

}  // namespace vantrell
