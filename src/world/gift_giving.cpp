/*
 * Offers the hero's gifts to the current person and carries out the giving. A tap in the list that
 * `ShowUI` fills leads to `GiftAction`, which picks the reaction and the favour from constant
 * tables, lets the story answer, takes the gift and shows the list again. Missions hang on the
 * same tap, through `kHooks` and through a running count of sachets.
 */
#include "world/gift_giving.h"

#include "world/story_bridge.h"

namespace vantrell {
namespace {

struct Present {
  std::string_view Name;
  int favour;
};
constexpr Present kPresents[] = {{"狗尾巴草", 1}, {"菊花", 3}, {"玫瑰", 3},
                                 {"香囊", 5},     {"黄书", 3}, {"古董", 10}};

/// Someone who feels otherwise about a present, and shows it.
struct Taste {
  std::string_view gift;
  std::string_view person;
  int favour;
};
// These favours replace the present's own: 菊花 costs 5 with 兰花 instead of earning 3.
constexpr Taste kTastes[] = {
    {"菊花", "兰花", -5}, {"玫瑰", "李小渔", 10}, {"黄书", "李游乐", 10}, {"黄书", "Rasketol", 10}};

/// A present that a mission waits for at its step 1.
struct Hook {
  std::string_view gift;
  std::string_view person;
  std::string_view mission;
  std::string_view message;
};
constexpr Hook kHooks[] = {{"狗尾巴草", "郭芙", "郭芙的心思", "381郭芙0"},
                           {"菊花", "郭芙", "郭芙的心思", "381郭芙1"},
                           {"玫瑰", "郭芙", "郭芙的心思", "381郭芙2"},
                           {"香囊", "兰花", "女人的心思", "61香囊集齐"}};

constexpr int kSachetsWanted = 5;
constexpr std::string_view kSachetsGiven = "380郭芙";

// Works on an array whose rows have `gift` and `person`. The result points into that array, or is
// null when no row matches both.
template <class Table>
const auto* RowFor(const Table& table, std::string_view gift, std::string_view person) {
  const auto row = std::ranges::find_if(
      table, [&](const auto& r) { return r.gift == gift && r.person == person; });
  return row == std::end(table) ? nullptr : row;
}

}  // namespace

GiftGiving::GiftGiving(Core& core, Interaction& interaction, ItemOffers& offers)
    : core(core), interaction(interaction), offers(offers) {
  interaction.giftWanted.Connect([this] { ShowUI(); });
}

void GiftGiving::ListNeeds(Needs& needs) {
  // Tastes and hooks name only gifts that `kPresents` has, so this covers their items too.
  for (const Present& present : kPresents) needs.Add(Needs::kItem, present.Name);
  for (const Taste& taste : kTastes) needs.Add(Needs::kPerson, taste.person);
  for (const Hook& hook : kHooks) {
    needs.Add(Needs::kPerson, hook.person);
    needs.Add(Needs::kMission, hook.mission);
    needs.Add(Needs::kMessage, hook.message);
  }
  needs.Add(Needs::kMessage, kSachetsGiven);
}

void GiftGiving::ShowUI() {
  offers.Open("送礼栏", "礼品", "赠送");
  for (const Item& stack : core.saveData.Item) {
    if (stack.Kind != "礼物" || stack.Num < 1) continue;
    offers.AddItem(stack.Name, int{stack.Num}, [this](const Item& gift) { GiftAction(gift); });
  }
}

void GiftGiving::GiftAction(const Item& gift) {
  const std::string person = interaction.CurrentNpc().Name;
  const Taste* taste = RowFor(kTastes, gift.Name, person);
  if (taste) {
    core.feedback.InfoShow(person +
                           (taste->favour > 0 ? "很喜欢你送的礼物……" : "很讨厌你送的礼物……"));
  }
  // Comes before the gift is taken, so the message goes out while the hero still has it.
  TellStory(gift.Name, person);
  // A gift without a row in `kPresents` changes no favour, but is still taken below.
  if (const Present* present = FindLast(kPresents, gift.Name)) {
    core.grants.AddFeeling(person, taste ? taste->favour : present->favour);
  }
  core.grants.AddItem(gift.Name, -1);
  core.feedback.MessageShow("你赠送了" + core.lookups.ciname(gift.Name));
  // Lists the stacks anew, so the counts are current and a used-up stack is left out.
  ShowUI();
}

void GiftGiving::TellStory(std::string_view gift, std::string_view person) {
  const Hook* hook = RowFor(kHooks, gift, person);
  if (hook && core.lookups.IsMissStepOnly(hook->mission, 1)) FlowMessage(core, hook->message);
  // This pair has no row in `kHooks`, so one present sends at most one message.
  if (gift == "香囊" && person == "郭芙") CountSachet();
}

void GiftGiving::CountSachet() {
  // Counts only while the mission is at step 0. The fifth sachet sends the message and starts
  // over, so between calls the count is 0 to 4.
  if (core.lookups.IsMissStepOnly("郭芙的心思", 0)) ++giftnum;
  if (giftnum < kSachetsWanted) return;
  giftnum = 0;
  FlowMessage(core, kSachetsGiven);
}

}  // namespace vantrell
