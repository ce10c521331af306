/*
 * Puts idle cards to work in saved slots and pays their experience once the end time has passed.
 * Nothing counts down here: a slot holds its start and end, and each check compares the end with
 * the clock. Opening, placing and claiming first pass the network gate. Rows and the cancel dialog
 * know a slot only by its index, so the list has to be redrawn whenever a slot is removed.
 */
#include "daily/idle_training.h"

#include "inventory/item_picture.h"
#include "inventory/vouchers.h"
#include "platform/text.h"

namespace vantrell {
namespace {

constexpr std::string_view kSpeedUpCard = "挂机加速卡";
constexpr std::string_view kCompletionCard = "挂机完成卡";
constexpr std::size_t kMostSlots = 10;
constexpr std::chrono::hours kTrainingTime{6};
constexpr std::chrono::hours kSpeedUp{1};

/// Year first, as in "2024-03-05 14:07:09".
std::string MomentText(DateTime moment) {
  // The source text has the month first, as in "03/05/2024 14:07:09". The last piece starts at the
  // blank, which separates date and time in the result.
  const std::string text = DateTimeText(moment);
  return fmt::format("{}-{}-{}{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2),
                     text.substr(10));
}

}  // namespace

// Strips the fixed wording and parses what is left, so an effect of "可进行6小时的挂机，获得经验500" gives 500.
// The wording names six hours, as kTrainingTime does; a card with other hours would not parse.
std::optional<int> IdleCardExp(const Item& card) {
  return ParseInt(ReplaceAll(card.Effect, "可进行6小时的挂机，获得经验", ""));
}

IdleTraining::IdleTraining(Core& core, NetworkGate& gate)
    : core(core),
      gate(gate),
      PanelGuaji(core.screen, "daily/IdleTraining"),
      chooser(core.screen, "daily/IdleCards"),
      cancelDialog(core.screen, "daily/IdleCancel") {
  PanelGuaji.helpBox.Hide();
  PanelGuaji.help.OnTap([this] { GuajiHelp(); });
  PanelGuaji.add.OnTap([this] { GuajiStart(); });
  cancelDialog.confirm.OnTap([this] { GuajiCancelConfim(); });
}

void IdleTraining::ListNeeds(Needs& needs) {
  needs.AddAll(Needs::kItem, std::array{kSpeedUpCard, kCompletionCard});
}

void IdleTraining::GuajiOpen() {
  if (!gate.Passes()) return;
  PanelGuaji.Show();
  ListSlots();
}

void IdleTraining::GuajiHelp() {
  std::string text = "可获得的挂机卡：";
  for (const Item& item : core.gameData.Item) {
    if (IsIdleCard(item)) text += " " + core.lookups.ciname(item.Name);
  }
  PanelGuaji.helpBox.SetText(std::move(text));
  PanelGuaji.helpBox.SetShown(!PanelGuaji.helpBox.IsShown());
}

void IdleTraining::GuajiStart() {
  chooser.Show();
  chooser.cards.Clear();
  for (const Item& stack : core.saveData.Item) {
    if (!IsIdleCard(stack) || stack.Num < 1) continue;
    IdleCardRow& row = chooser.cards.Add();
    PresentItem(row.icon, core.gameData, stack.Name);
    row.title.SetText(fmt::format("{}：{}", core.lookups.ciname(stack.Name), stack.Num));
    // Captures a copy of the name, since the stack it comes from may change before the tap.
    row.place.OnTap([this, name = stack.Name] { GuajiConfim(name); });
  }
}

void IdleTraining::GuajiConfim(const std::string& name) {
  if (!gate.Passes()) return;
  if (core.saveData.Guajis.size() >= kMostSlots)
    return core.feedback.InfoShow("最多同时放10张挂机卡！");
  const Item* card = FindLast(core.gameData.Item, name);
  const std::optional<int> exp = card ? IdleCardExp(*card) : std::nullopt;
  // The chooser may have been drawn some time ago, so the stock is checked again before a card is
  // spent.
  if (!exp || core.lookups.ItemNum(name) < 1) return;

  const DateTime now = core.platform.clock.Now();
  // The upper bound is excluded, so 1 to 9 seconds are added: a card placed at 10:00:00 with a
  // draw of 5 ends at 16:00:05.
  const DateTime end = now + kTrainingTime + std::chrono::seconds{core.draws.Range(1, 10)};
  core.saveData.Guajis.push_back({name, *exp, now, end});
  core.grants.AddItem(name, -1);
  chooser.Hide();
  ListSlots();
}

void IdleTraining::GuajiReward(int index) {
  if (!gate.Passes()) return;
  const GuajiSlot& slot = core.saveData.Guajis[index];
  if (slot.Endtime > core.platform.clock.Now()) return core.feedback.InfoShow("挂机还未完成！");
  // Pays before removing, because slot refers into the list and would no longer be this slot after
  // the erase.
  core.grants.AddExp(slot.Exp);
  RemoveSlot(index);
}

// Takes one hour off the end, which may then lie in the past; the slot can simply be claimed. An
// end of 16:00:05 becomes 15:00:05.
void IdleTraining::GuajiAccelerate(int index) {
  Hasten(index, kSpeedUpCard, core.saveData.Guajis[index].Endtime - kSpeedUp);
}

void IdleTraining::GuajiComplete(int index) {
  // An end equal to the present counts as over, since GuajiReward refuses only a later one.
  Hasten(index, kCompletionCard, core.platform.clock.Now());
}

void IdleTraining::GuajiCancel(int index) {
  guajiindex = index;
  cancelDialog.Show();
}

// Gives up the slot without paying experience or returning the card.
void IdleTraining::GuajiCancelConfim() {
  cancelDialog.Hide();
  RemoveSlot(guajiindex);
}

void IdleTraining::Hasten(int index, std::string_view tool, DateTime end) {
  if (core.lookups.ItemNum(tool) < 1)
    return core.feedback.InfoShow("你没有" + core.lookups.ciname(tool));
  core.saveData.Guajis[index].Endtime = end;
  core.grants.AddItem(tool, -1);
  GuajiOpen();
}

// The index must be valid; the slots behind it move down by one.
void IdleTraining::RemoveSlot(int index) {
  core.saveData.Guajis.erase(core.saveData.Guajis.begin() + index);
  // Even without a network: a row that was left behind would act on another card's slot.
  ListSlots();
}

void IdleTraining::ListSlots() {
  PanelGuaji.slots.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Guajis); ++index) {
    const GuajiSlot& slot = core.saveData.Guajis[index];
    IdleSlotRow& row = PanelGuaji.slots.Add();
    const std::chrono::duration<double> left = slot.Endtime - core.platform.clock.Now();
    // The same test as in GuajiReward, so a lit row is one that can be claimed.
    row.SetLit(left.count() <= 0);
    PresentItem(row.icon, core.gameData, slot.Name);
    row.progress.SetRange(0, 1);
    // Dividing the durations gives a plain ratio: with three hours left the value is 0.5. The
    // added seconds put it slightly below 0 at the start, and it passes 1 after the end.
    row.progress.SetValue(1 - left / kTrainingTime);
    row.title.SetText("挂机：" + slot.Name);
    row.exp.SetText(fmt::format("可得经验：{}", slot.Exp));
    row.start.SetText("开始时间：" + MomentText(slot.Starttime));
    row.end.SetText("完成时间：" + MomentText(slot.Endtime));
    row.accelerate.OnTap([this, index] { GuajiAccelerate(index); });
    row.complete.OnTap([this, index] { GuajiComplete(index); });
    row.claim.OnTap([this, index] { GuajiReward(index); });
    row.cancel.OnTap([this, index] { GuajiCancel(index); });
  }
}

}  // namespace vantrell
