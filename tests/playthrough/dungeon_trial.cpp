/*
 * Raises a hero through fixed levels and fights every dungeon tier three times at each. The bouts
 * go through the session's journal like those of the story and are moved to a list of their own at
 * the end.
 */
#include "playthrough/dungeon_trial.h"

#include "core/level_up.h"
#include "game/game_manager.h"
#include "online/dungeon.h"
#include "playthrough/outfitting.h"
#include "playthrough/upkeep.h"

namespace vantrell::playthrough {
namespace {

constexpr int kLevels[] = {50, 60, 70, 80};
constexpr int kMoneyPerLevel = 20'000;
constexpr int kTriesPerTier = 3;

void GrowTo(Session& session, int level) {
  Grants& grants = session.player.GameCore().grants;
  // Each pass grants one level's experience and 20,000 money, so going from 45 to 50 brings
  // 100,000. A hero already at the level gets nothing.
  for (int from = session.hero().Level; from < level; ++from) {
    grants.AddExp(ExpNeed(from));
    grants.AddMoney(kMoneyPerLevel);
  }
  session.levelCap = level;
  Tidy(session);
  Outfit(session);
}

void Fight(Session& session, int tier) {
  GetReady(session);
  session.GoHome();
  session.mission = fmt::format("tier {}", tier + 1);
  session.player.Game().battle.Start(DungeonTerms(tier));
  try {
    session.Wait(0);
  } catch (const Setback&) {
    // It is in the journal, and the save has been loaded.
  }
  session.mission.clear();
}

}  // namespace

void TryDungeon(Session& session) {
  // The story's bouts and deaths are set aside here and put back at the end, so the trial leaves
  // the story's figures as they were.
  std::vector<Bout> story = std::exchange(session.journal.bouts, {});
  const int deaths = session.journal.deaths;
  for (const int level : kLevels) {
    GrowTo(session, level);
    session.Note("into the dungeon");
    for (int tries = 0; tries < kDungeonTiers * kTriesPerTier; ++tries)
      Fight(session, tries / kTriesPerTier);
  }
  session.journal.dungeonBouts = std::exchange(session.journal.bouts, std::move(story));
  session.journal.deaths = deaths;
}

}  // namespace vantrell::playthrough
