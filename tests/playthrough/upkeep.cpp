/*
 * Keeps the hero fit between battles, reading the save to decide what to tap in the inventory
 * panels. `GetReady` joins the parts: `Tidy` settles levels, points, equipment and skills, then
 * pills and food are seen to against the limits that result, and the game is saved. The references
 * to the hero, manuals and skills are live views of the running game, so the loops see the effect
 * of each tap, but they must not be kept past a load.
 */
#include "playthrough/upkeep.h"

#include <span>

#include "core/level_up.h"
#include "inventory/equipment_rules.h"
#include "inventory/levels.h"
#include "inventory/study.h"
#include "inventory/wearing.h"
#include "playthrough/obtaining.h"

namespace vantrell::playthrough {

namespace {

/// Something that restores about that much. Each table lists the smallest first.
struct Portion {
  std::string_view Name;
  double amount;
};

constexpr Portion kHpFood[] = {
    {"锅巴", 100}, {"火腿", 500}, {"酱肉包子", 1500}, {"炒面", 5000}, {"狗不理包子", 10'000}};
constexpr Portion kMpFood[] = {
    {"点心", 100}, {"米粥", 500}, {"蛋炒饭", 1500}, {"珍珠翡翠白玉汤", 5000}, {"地三鲜", 10'000}};
constexpr Portion kPills[] = {{"小还丹", 200},
                              {"金疮药", 750},
                              {"三黄宝蜡丸", 2000},
                              {"天香断续胶", 5000},
                              {"九转彤云丹", 10'000}};
constexpr int kMealsCarried = 8;
constexpr int kPillsCarried = 4;

/// What does the hero lasting good, or holds money.
constexpr std::string_view kUsedAtOnce[] = {
    "地瓜干", "海参",     "鲍鱼",       "大蟠桃",     "千年人参", "千年灵芝", "天山雪莲",
    "猴儿酒", "莽牯朱蛤", "瘪瘪的钱包", "鼓鼓的钱包", "刮刮乐",   "彩票"};

/// Kept in hand, once out of the village, for the next manual that a master wants finished.
constexpr int kPointsKept = 7;
constexpr int kKeepsPointsFrom = 6;

/// The largest portion that is not mostly wasted on that limit.
const Portion& PortionFor(std::span<const Portion> portions, double limit) {
  // With a limit of 1000, portions up to 800 qualify and 500 is taken. With a limit of 100 even
  // the smallest exceeds 80, and it is taken all the same.
  const auto tooLarge = std::ranges::upper_bound(portions, 0.8 * limit, {}, &Portion::amount);
  return tooLarge == portions.begin() ? portions.front() : tooLarge[-1];
}

// Skips the way through the home screen when the panel is already on top, as in a run of uses.
void OpenOnce(Session& session, std::string_view panel, std::string_view button) {
  if (session.player.TopPanel() != panel) session.Open(button);
}

void Use(Session& session, std::string_view item) {
  OpenOnce(session, "inventory/Item", "物品");
  session.Tap("使用", item);
}

void Eat(Session& session, std::span<const Portion> foods, const std::function<double()>& level,
         double limit, double share) {
  while (level() < share * limit) {
    const Portion& meal = PortionFor(foods, limit);
    if (session.Count(meal.Name) == 0) StockUp(session, meal.Name, kMealsCarried);
    // Counted again after the trip for food: if there is still none, eating ends here instead of
    // looping on an item that is not there.
    if (session.Count(meal.Name) == 0) return;
    Use(session, meal.Name);
  }
}

void LevelUp(Session& session) {
  const Character& hero = session.hero();
  while (hero.Exp >= ExpNeed(hero.Level) && hero.Level < session.levelCap) {
    OpenOnce(session, "inventory/Character", "人物");
    session.Tap("升级");
  }
}

/// Roughly the share by which a point in that manual makes the hero stronger.
double Worth(const Book& book, const Character& hero) {
  // How much of each attribute counts as one whole. With attack and defence both at 500, 30 more
  // attack is 30 / 300 = 0.1, but 30 more defence is 0.06.
  const std::map<std::string_view, double> scales = {{"生命", hero.Hplimit},
                                                     {"内力", 8 * hero.Mplimit},
                                                     {"攻击", 0.6 * hero.Attack},
                                                     {"防御", hero.Defend},
                                                     {"速度", 80 + hero.Speed},
                                                     {"暴击", 2},
                                                     {"闪避", 1}};
  // For names that the table lacks, so 30 of those adds 0.02.
  constexpr double kAptitudeScale = 1500;
  double worth = 0;
  for (const BookAdd& add : book.Add) {
    const auto scale = scales.find(add.Name);
    worth +=
        AtLevel(add.Num, book.Level) / (scale == scales.end() ? kAptitudeScale : scale->second);
  }
  // Per skill point, so a manual that costs twice as much must give twice as much to rank equal.
  return worth / AtLevel(book.Use, book.Level);
}

void StudyOnce(Session& session, const Book& book) {
  OpenOnce(session, "inventory/Book", "秘籍");
  session.Tap("升级", book.Name);
}

void SpendPoints(Session& session) {
  const Character& hero = session.hero();
  for (;;) {
    const Book* best = nullptr;
    for (const Book& book : session.save().Book) {
      if (book.Level == book.TopLevel() || !book.Limit.empty() || book.Name == "葵花宝典") continue;
      // Ranked afresh for every point spent, since both the manual's level and the hero's
      // attributes have moved on.
      if (!best || Worth(book, hero) > Worth(*best, hero)) best = &book;
    }
    // At level 6, 10 points leave 3 to spend; at level 5 all 10 are free.
    const int spare = hero.Point - (hero.Level >= kKeepsPointsFrom ? kPointsKept : 0);
    // Stops when the best manual is too dear, even if a lesser one is affordable, so points add up
    // for the best.
    if (!best || AtLevel(best->Use, best->Level) > spare) return;
    StudyOnce(session, *best);
  }
}

void WearBest(Session& session) {
  for (const EquipSlot& slot : EquipSlots()) {
    const Equip* worn = WornPiece(session.save(), slot.Name);
    const Equip* best = worn;
    for (const Equip& piece : session.save().Equip) {
      if (piece.Kind != slot.Name || piece.Level > session.hero().Level) continue;
      // A piece must beat the best so far by more than 1: over a worn 50, a 50.8 is ignored and a
      // 51.2 is put on. This avoids changes for next to nothing.
      if (!best || piece.Score > best->Score + 1) best = &piece;
    }
    if (best == worn) continue;
    OpenOnce(session, "inventory/Equip", "装备");
    session.Tap(slot.Name);
    if (worn) session.Tap("卸下");
    // The row is found by its level and whole score, not by the name of the piece.
    session.Tap("use", fmt::format("{}级 · 评分{}", best->Level, Truncate(best->Score)));
  }
}

/// The battle set holds the skills that were learnt last.
void ChooseSkills(Session& session) {
  const int known = static_cast<int>(session.save().Skill.size());
  for (int index = 0; index < known; ++index) {
    // Skips skills that are already where they belong; "use" moves the others in or out. If the
    // set held 4 of 10 known skills, indices 6 to 9 would belong in it. Going upwards takes old
    // skills out before new ones need their places.
    if (IsInBattleSet(session.hero(), index) == (known - index <= kBattleSetSize)) continue;
    const Skill& skill = session.save().Skill[index];
    OpenOnce(session, "inventory/Skill", "武功");
    session.Tap(skill.Kind);
    session.Tap("use", skill.Name);
  }
}

}  // namespace

void Tidy(Session& session) {
  // Levels come first, because the hero's level decides whether points are held back and which
  // pieces can be worn.
  LevelUp(session);
  SpendPoints(session);
  WearBest(session);
  ChooseSkills(session);
  for (const std::string_view item : kUsedAtOnce) {
    while (session.Count(item) > 0) Use(session, item);
  }
}

void Recover(Session& session, double share) {
  const Character& hero = session.hero();
  Eat(
      session, kHpFood, [&] { return hero.Hp(); }, hero.Hplimit, share);
  // MP is filled to half of `share`: 0.95 asks for 95% of HP but 47.5% of MP.
  Eat(
      session, kMpFood, [&] { return hero.Mp(); }, hero.Mplimit, share / 2);
}

void GetReady(Session& session) {
  Tidy(session);
  const std::string_view pill = PortionFor(kPills, session.hero().Hplimit).Name;
  // Restocks at fewer than 2, so having 2 or 3 left causes no trip.
  if (session.Count(pill) < kPillsCarried / 2) StockUp(session, pill, kPillsCarried);
  Recover(session, 0.95);
  // Saved last, because a defeat that ends the game loads this save, and the hero then comes back
  // fed and supplied.
  session.Save();
}

void Study(Session& session, std::string_view manual) {
  // The manual must be in the hero's hands already. Unlike `SpendPoints`, this also uses up the
  // points kept in reserve.
  const Book& book = *FindLast(session.save().Book, manual);
  while (book.Level < book.TopLevel()) {
    const int before = book.Level;
    StudyOnce(session, book);
    // A tap that leaves the level as it was would be repeated for ever.
    if (book.Level == before) throw Setback{"cannot finish " + book.Name, true};
  }
}

}  // namespace vantrell::playthrough
