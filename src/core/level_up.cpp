/*
 * Works out the price of a level and pays it. One call raises the hero by one level at most, and
 * experience beyond the price is kept.
 */
#include "core/level_up.h"

#include <cmath>

#include "ui/rich_text.h"

namespace vantrell {

int ExpNeed(int level) {
  const auto a = static_cast<float>(Sum(level, 1));
  const auto b = static_cast<float>(Sum(level, 2));
  const auto c = static_cast<float>(Sum(level, 3));
  // Taken in double and then rounded, the power is the same with every maths library.
  const auto p = static_cast<float>(std::pow(double{a}, double{0.9f}));
  const float d = b * b / 50 / 30 + 6;
  const float x = p * 30 * b * c / d + static_cast<float>(Product(30, Sum(level, 1)));
  // For level 1, `p` is about 1.866 and `d` 6.006, so `x` is about 171.85, and the result is 172 +
  // 500 = 672.
  return Truncate(std::nearbyint(x) + 500);
}

bool CharacterUpgrade(Core& core) {
  Character& hero = core.hero;
  const int need = ExpNeed(hero.Level);
  if (hero.Exp < need || hero.Level >= kHeroLevel.most) {
    // When both conditions fail, the lack of experience is what gets told.
    core.feedback.InfoShow(hero.Exp < need ? "经验不足！" : "已到达现版本等级上限！");
    return false;
  }

  core.saveData.SaveNum[kVideosShown] = 0;
  core.saveData.SaveNum[kVideosWatched] = 0;
  hero.Exp -= need;
  hero.Level += 1;
  hero.Point += 3;
  hero.Hplimit += 50;
  hero.Mplimit += 50;
  hero.Attack += 5;
  hero.Defend += 5;
  // Tests the new level, so going from 4 to 5 brings the speed.
  if (hero.Level % 5 == 0) hero.Speed += 1;

  core.feedback.InfoShow("等级提升，获得3个技能点，属性提升！");
  core.feedback.MessageShow(
      fmt::format("{}升级了，当前等级{}", ui::Literal(hero.Name()), hero.Level));
  return true;
}

}  // namespace vantrell
