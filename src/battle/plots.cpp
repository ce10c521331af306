/*
 * Keeps the story's battles in a table and serves both ends of one: Terms says who fights and
 * whether the hero may lose, and Answer gives the message that follows. A number outside the table
 * yields no terms and an empty answer. Answer also counts bouts in battletimes, which it keeps
 * from call to call.
 */
#include "battle/plots.h"

#include "platform/text.h"

namespace vantrell {
namespace {

enum Manner {
  kDeadly,      // a defeat ends the game
  kFriendly,    // the game goes on
  kThreeBouts,  // friendly, and answered only after every third
  kGauntlet,    // friendly, against two to four of the one that is named
};

struct Plot {
  std::string_view lineUp;
  Manner manner;
  std::string_view won;
  // A row that leaves this out answers a defeat just as it does a victory.
  std::string_view lost = won;
};

// A plot's number is its position here, so a row put in the middle would renumber those after it.
constexpr Plot kPlots[Plots::kCount] = {
    /* 0 */ {"幼年野猪", kFriendly, "00战斗胜利", "00战斗失败"},
    /* 1 */ {"赤脚医生", kDeadly, "10战斗胜利"},
    /* 2 */ {"张冲", kDeadly, "12战斗胜利"},
    /* 3 */ {"张冲", kDeadly, "40战斗胜利"},
    /* 4 */ {"赌场老板 赌徒", kDeadly, "23抢胜利"},
    /* 5 */ {"赌场老板", kDeadly, "23付钱胜利"},
    /* 6 */ {"青城弟子 青城弟子 青城弟子", kDeadly, "100战斗胜利1"},
    /* 7 */ {"余沧海 青城弟子 青城弟子 青城弟子", kDeadly, "100战斗胜利2"},
    /* 8 */ {"少林弟子", kDeadly, "110战斗胜利"},
    /* 9 */ {"扫地僧", kDeadly, "顺书胜利"},
    /* 10 */ {"莽牯朱蛤", kDeadly, "山洞胜利"},
    /* 11 */ {"强盗王 强盗 强盗 强盗", kDeadly, "223胜利"},
    /* 12 */ {"雕兄", kFriendly, "225胜利"},
    /* 13 */ {"嵩山弟子 嵩山弟子 嵩山弟子", kDeadly, "23不进胜利"},
    /* 14 */ {"左掌门 嵩山弟子 嵩山弟子 嵩山弟子", kDeadly, "23掌门胜利"},
    /* 15 */ {"小兵甲", kThreeBouts, "250小兵甲胜利"},
    /* 16 */ {"小兵乙", kThreeBouts, "251小兵乙胜利"},
    /* 17 */ {"百夫长", kFriendly, "252百夫长胜利", "252百夫长失败"},
    /* 18 */ {"妙手神偷", kDeadly, "272出来胜利"},
    /* 19 */ {"妙手神偷", kDeadly, "272静观胜利"},
    /* 20 */ {"紫儿", kDeadly, "460胜利"},
    /* 21 */ {"千夫长 小兵甲 小兵乙", kDeadly, "262胜利"},
    /* 22 */ {"少林铜人", kGauntlet, "490胜利", "490失败"},
    /* 23 */ {"泰山派道士", kDeadly, "420胜利"},
    /* 24 */ {"少林弟子 少林弟子", kFriendly, "500胜利", "500失败"},
    /* 25 */ {"虚竹", kFriendly, "501胜利", "500失败"},
    /* 26 */ {"火工和尚", kFriendly, "502胜利", "500失败"},
    /* 27 */ {"玄渡", kFriendly, "503胜利", "500失败"},
    /* 28 */ {"玄寂", kFriendly, "504胜利", "500失败"},
    /* 29 */ {"玄难", kFriendly, "505胜利", "500失败"},
    /* 30 */ {"少林铜人 少林铜人 少林铜人 少林铜人", kDeadly, "179胜利"},
    /* 31 */ {"田剥光", kDeadly, "482胜利"},
};

const Plot* Find(int number) {
  return number >= 0 && number < Plots::kCount ? &kPlots[number] : nullptr;
}

}  // namespace

void Plots::ListNeeds(Needs& needs) {
  for (const Plot& plot : kPlots) {
    needs.AddAll(Needs::kPerson, Words(plot.lineUp));
    needs.AddAll(Needs::kMessage, std::array{plot.won, plot.lost});
  }
}

std::optional<BattleTerms> Plots::Terms(int number, Draws& draws) {
  const Plot* plot = Find(number);
  if (!plot) return std::nullopt;
  // `candie` is true for each manner but the deadly one.
  BattleTerms terms{.isPlot = number, .candie = plot->manner != kDeadly};
  for (const std::string_view name : Words(plot->lineUp)) terms.enemys.emplace_back(name);
  // The limit is drawn anew on each pass. Starting from one opponent, a second always joins
  // because the draw is at least 2, and it stops at four at the latest. The whole line-up is added
  // as one name, so such a row must hold a single name.
  while (plot->manner == kGauntlet && std::ssize(terms.enemys) < draws.Range(2, 5)) {
    terms.enemys.emplace_back(plot->lineUp);
  }
  return terms;
}

std::string Plots::Answer(int number, bool won) {
  const Plot* plot = Find(number);
  if (!plot) return {};
  if (plot->manner == kThreeBouts) {
    // From 0 the count goes 1, 2, 0: two bouts give an empty answer, and the third answers by its
    // own result. Plots of this manner share the count, so two bouts of plot 15 and one of 16 make
    // three.
    battletimes = (battletimes + 1) % 3;
    if (battletimes != 0) return {};
  }
  return std::string(won ? plot->won : plot->lost);
}

}  // namespace vantrell
