#pragma once

#include <optional>
#include <string>

#include "battle/terms.h"
#include "core/needs.h"
#include "platform/draws.h"

namespace vantrell {

/// The story's numbered battles: who stands in each, and what the story is told afterwards.
class Plots {
 public:
  static constexpr int kCount = 32;

  static void ListNeeds(Needs& needs);
  /// Nothing when there is no battle of that number.
  static std::optional<BattleTerms> Terms(int number, Draws& draws);

  /// The message for a battle that has just closed; empty when there is none.
  std::string Answer(int number, bool won);

 private:
  int battletimes = 0;  // bouts so far of a battle that is fought three times
};

}  // namespace vantrell
