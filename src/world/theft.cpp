/*
 * Runs pickpocketing from the list of what a person carries to the outcome. The signal theftWanted
 * opens the list, a chosen item leads to one roll against StealChance, and the roll ends in either
 * Succeed or GetCaught. Both work on the current person of the shared Interaction, whose pockets
 * and feeling they change in place.
 */
#include "world/theft.h"

#include "inventory/vouchers.h"
#include "world/story_bridge.h"

namespace vantrell {
namespace {

/// What someone says on catching the hero.
struct Protest {
  std::string_view Name;
  std::string_view line;
};
constexpr Protest kProtests[] = {
    {"张无鸡", "这位兄台，虽然不知道你在干什么，但你摸得我好舒服啊。"},
    {"仪琳", "施主，休得放肆。"},
    {"李小渔", "啊，没想到你是这样的人……"},
    {"李游乐", "兄台为何在我身上摸来摸去，莫非是有龙阳之好？"},
    {"兰花", "讨厌啦少侠，大庭广众之下不要乱摸啊。"},
    {"紫儿", "你小子这般无礼，不怕我把你的双眼毒瞎吗？"},
    {"郭芙", "臭小弟，你鬼鬼祟祟地在干嘛？"},
    {"韦郎君", "你这什么破盗术，也敢在我面前班门弄斧。"},
    {"百晓生", "你要干嘛，我可是纯洁的少男，不要乱碰我的身体！"},
};

/// Only the first of these that the hero holds counts.
struct Tool {
  std::string_view Name;
  float bonus;
};
constexpr Tool kTools[] = {{"作弊神器", 0.8f}, {"作弊神器（伪）", 0.5f}};

constexpr std::string_view kThievesSkill = "徒手摘星";
constexpr float kChancePerLevel = 0.05f;
constexpr int kFavourLost = 5;

// Dearer things are harder to take. At a price of 1000 the middle term is 0.067, so the result
// lies between 0.643 and 0.763 depending on the draw. The clamp keeps very dear things at 0.01 or
// more.
float BaseChance(const Item& item, Draws& draws) {
  if (item.Name == kTreasureTicket) return 0.01f;
  if (IsIdleCard(item)) return 0.02f;
  const float luck = draws.Between(-0.03f, 0.09f);
  return std::clamp(0.8f - static_cast<float>(item.Buyprice) / 5000 * 0.335f - luck, 0.01f, 0.8f);
}

}  // namespace

float StealChance(Core& core, const Item& item) {
  float chance = BaseChance(item, core.draws);
  for (const Skill& skill : core.saveData.Skill) {
    if (skill.Name == kThievesSkill) chance += kChancePerLevel * static_cast<float>(skill.Level);
  }
  for (const Tool& tool : kTools) {
    // Returning at the first tool held keeps the bonuses from adding up: with both tools the hero
    // gains 0.8, not 1.3. The order of kTools therefore decides which one counts.
    if (core.lookups.ItemCheck(tool.Name, 1)) return chance + tool.bonus;
  }
  return chance;
}

Theft::Theft(Core& core, Interaction& interaction, ItemOffers& offers)
    : core(core), interaction(interaction), offers(offers) {
  interaction.theftWanted.Connect([this] { ShowUI(); });
}

void Theft::ListNeeds(Needs& needs) {
  for (const Protest& protest : kProtests) needs.Add(Needs::kPerson, protest.Name);
  for (const Tool& tool : kTools) needs.Add(Needs::kItem, tool.Name);
  needs.Add(Needs::kSkill, kThievesSkill);
}

void Theft::ShowUI() {
  offers.Open("偷窃栏", "物品", "暗取");
  for (const BattleItem& carried : interaction.CurrentNpc().Item) {
    offers.AddItem(carried.Name, int{carried.Num}, [this](const Item& item) { StealAction(item); });
  }
}

void Theft::StealAction(const Item& item) {
  const std::string& kind = interaction.CurrentNpc().Kind;
  // Charged before the roll, so an attempt costs goodness whether or not it succeeds.
  if (kind != "敌人" && kind != "物体") core.grants.AddGood(-1);
  if (core.draws.Chance(StealChance(core, item))) {
    Succeed(item);
  } else {
    GetCaught();
  }
}

void Theft::Succeed(const Item& item) {
  core.grants.AddItem(item.Name, 1);
  std::vector<BattleItem>& pockets = interaction.CurrentNpc().Item;
  for (BattleItem& carried : pockets) {
    if (carried.Name == item.Name) carried.Num -= 1;
  }
  // A separate pass, because erasing inside the loop above would invalidate its iterators. A count
  // of 3 drops to 2 and stays; a count of 1 drops to 0 and goes.
  std::erase_if(pockets, [&](const BattleItem& carried) {
    return carried.Name == item.Name && carried.Num == 0;
  });
  core.feedback.InfoShow("暗取成功！");
  core.feedback.MessageShow("你暗取到了" + core.lookups.ciname(item.Name));
  // Comes last so that the list is rebuilt from the reduced pockets.
  ShowUI();
}

void Theft::GetCaught() {
  Npc& npc = interaction.CurrentNpc();
  core.feedback.InfoShow(fmt::format("暗取失败！好感度-{}", kFavourLost));
  // Someone without an entry in kProtests says nothing, but the favour is lost all the same.
  if (const Protest* protest = FindLast(kProtests, npc.Name)) {
    GongJuDialog(core, npc.Name, std::string(protest->line));
  }
  npc.Feeling -= kFavourLost;
}

}  // namespace vantrell
