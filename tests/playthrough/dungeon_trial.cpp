#include "playthrough/dungeon_trial.h"

#include "core/level_up.h"
#include "game/game_manager.h"
#include "playthrough/outfitting.h"
#include "playthrough/upkeep.h"

namespace vantrell::playthrough {
namespace {
constexpr int kDungeonTiers = 9;
BattleTerms DungeonTerms(int tier) {
  static const std::vector<std::string> t[] = {{"小混混", "小混混", "小喽啰", "小喽啰"},{"武当高手", "少林高手", "华山高手", "丐帮高手"},{"江湖高手", "江湖高手", "武林高手", "武林高手"},{"江洋大盗", "黑白大盗", "盗门老祖", "盗门高手"},{"无恶不作", "无人不杀", "穷凶极恶", "恶贯满盈"},{"Quendor", "Harlumet", "Vostrik", "Olbrisa"},{"饕餮", "混沌", "梼杌", "穷奇"},{"天照大神", "伊邪那岐", "八岐大蛇", "须佐之男"},{"Tobrin", "林远图", "黄裳", "独孤求败"}};
  return {.enemys = t[tier], .isfuben = tier};
}
//@@

constexpr int kLevels[] = {50, 60, 70, 80};
constexpr int kMoneyPerLevel = 20'000;
constexpr int kTriesPerTier = 3;

void GrowTo(Session& session, int level) {
  Grants& grants = session.player.GameCore().grants;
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
