#include "playthrough/pastimes.h"

#include "daily/bounties.h"
#include "daily/recipes.h"
#include "playthrough/obtaining.h"
#include "playthrough/upkeep.h"
#include "playthrough/walking.h"

namespace vantrell::playthrough {

namespace {

constexpr double kSecondsPerCard = 0.5;
constexpr int kSparringFee = 500;
constexpr int kReadsBoardFrom = 6;    // the hero's level
constexpr int kHoursForABounty = 11;  // there and back, and for food once on the way

/// The strongest enemy on the board's list that the hero is safely above.
const Npc& SafeFoe(const Session& session) {
  const int level = session.hero().Level;
  return *std::ranges::max(BountyTargets(session.core().gameData, level), {}, [&](const Npc* foe) {
    return foe->Level < level ? foe->Level : -foe->Level;
  });
}

/// The name on the best bounty that can be earned before the board changes; empty for none.
std::string ChooseBounty(const Session& session) {
  const int hoursLeft = 24 - (session.save().Time() - SaveData::kFirstHour + 24) % 24;
  const Npc* best = nullptr;
  for (const Mission& bounty : session.save().Xuanshang) {
    const Npc* foe = FindLast(session.save().Npc, bounty.Name);
    if (bounty.State != Mission::kNotAccepted || foe->Level >= session.hero().Level) continue;
    if (!best || foe->Level > best->Level) best = foe;
  }
  return best && hoursLeft > kHoursForABounty ? best->Name : "";
}

}  // namespace

void FishOnce(Session& session) {
  if (session.player.TopPanel() != "daily/Fishing") Say(session, "李小渔", "钓鱼");
  session.Tap("下杆");
  session.player.WaitUntil([&] { return session.Widget("water").Looks().value > 0; }, 300);
  session.Tap("收杆");
}

void GatherOnce(Session& session, std::string_view difficulty) {
  if (session.player.TopPanel() != "daily/HerbCards") Say(session, "草丛", "采药");
  session.Tap(difficulty);
  const auto& cards = session.Widget("cards").Children();
  std::vector<std::string> seen;  // the faces of the first so many cards
  int open = -1;                  // the card that waits for its partner
  while (!cards.empty()) {
    const auto isWanted = [&](int card) {
      return card == std::ssize(seen) ||
             (!cards[card]->IsLit() && (open < 0 || seen[card] == seen[open]));
    };
    int card = 0;
    while (!isWanted(card)) ++card;
    if (card == std::ssize(seen)) seen.push_back(cards[card]->Looks().picture);
    open = open < 0 ? card : seen[card] == seen[open] ? -1 : open;
    session.Tap(fmt::format("第{}张", card + 1));
    // The game's own clock is running, so this touch is counted in its time.
    --session.player.touches;
    session.Wait(kSecondsPerCard);
  }
}

void Cook(Session& session, std::string_view dish) {
  const Recipe& recipe = *std::ranges::find(Cooking().recipes, dish, &Recipe::product);
  for (const auto& [name, count] : recipe.ingredients) Obtain(session, name, count);
  Say(session, "同福客栈掌柜", "烹饪");
  session.Tap(dish);
  session.Tap("make");
}

void Practise(Session& session, std::string_view skill) {
  if (session.core().lookups.SkillLevel(skill)) return;
  Recover(session, 0.6);  // the dummy hits back
  RequireMoney(session, kSparringFee);
  const double since = session.Minutes();
  session.drill = skill;
  Say(session, "武馆馆长", "木头人陪练");
  session.NoteChore(fmt::format("practising {}", skill), since);
  if (!session.core().lookups.SkillLevel(skill)) throw Setback{"too little MP to practise", true};
}

void HuntBounty(Session& session) {
  if (session.hero().Level >= kReadsBoardFrom) Say(session, "公告栏", "查看悬赏");
  const std::string foe = session.hero().Level >= kReadsBoardFrom ? ChooseBounty(session) : "";
  if (foe.empty()) {
    for (int fights = 0; fights < 3; ++fights) Hunt(session, SafeFoe(session).Name);
    return;
  }

  session.Tap("接取", "悬赏：" + foe);
  const int day = session.save().Saveday;
  const auto isOver = [&] {
    const auto& board = session.save().Xuanshang;
    return session.save().Saveday != day || std::ranges::any_of(board, [](const Mission& bounty) {
             return bounty.State == Mission::kInProgress && bounty.Step >= ParseInt(bounty.Kind);
           });
  };
  session.Repeat("a bounty", isOver, [&] { Hunt(session, foe); });
  Say(session, "公告栏", "查看悬赏");
  if (session.player.CanTap("交付")) session.Tap("交付");
}

}  // namespace vantrell::playthrough
