/*
 * Answers questions from the records without changing them. Two ways of searching are used, and
 * they differ when a name occurs twice: `AnyNamed` is content if one of the records passes the
 * test, while `FindLast` judges the last one alone. Colouring takes the rarity from the record
 * found.
 */
#include "core/lookups.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

template <class Records, class Test>
bool AnyNamed(const Records& records, std::string_view name, Test test) {
  return std::ranges::any_of(
      records, [&](const auto& record) { return record.Name == name && test(record); });
}

template <class Records>
std::string ColouredName(const Records& records, std::string_view name) {
  const auto* record = FindLast(records, name);
  // Without a record there is no rarity to colour by, so the name goes out uncoloured.
  return record ? ui::Coloured(name, record->Rarity) : ui::Literal(name);
}

constexpr auto kAtTopLevel = [](const auto& record) { return record.Level == record.TopLevel(); };

}  // namespace

bool Lookups::ItemCheck(std::string_view name, int count) const {
  // Stacks are not added up: two stacks of 3 do not meet a count of 5. With no stack the answer is
  // false even for a count of 0.
  return AnyNamed(saveData.Item, name, [&](const Item& stack) { return stack.Num >= count; });
}

int Lookups::ItemNum(std::string_view name) const {
  const Item* stack = FindLast(saveData.Item, name);
  return stack ? int{stack->Num} : 0;
}

bool Lookups::BookLevel(std::string_view name) const {
  return AnyNamed(saveData.Book, name, kAtTopLevel);
}

bool Lookups::SkillLevel(std::string_view name) const {
  return AnyNamed(saveData.Skill, name, kAtTopLevel);
}

bool Lookups::FeelingCheck(std::string_view name, int least) const {
  const Npc* npc = FindLast(saveData.Npc, name);
  // A missing person fails the check even when `least` is zero or negative.
  return npc && npc->Feeling >= least;
}

bool Lookups::IsMissStep(std::string_view name, int step) const {
  const Mission* mission = FindLast(saveData.Mission, name);
  // The state is not looked at, so a mission not yet accepted passes too if its step is high
  // enough.
  return mission && mission->Step >= step;
}

bool Lookups::IsMissStepOnly(std::string_view name, int step) const {
  const Mission* mission = FindLast(saveData.Mission, name);
  return mission && mission->State == Mission::kInProgress && mission->Step == step;
}

bool Lookups::IsMissComplete(std::string_view name) const {
  const Mission* mission = FindLast(saveData.Mission, name);
  return mission && mission->State == Mission::kCompleted;
}

bool Lookups::IsMissAccept(std::string_view name) const {
  // One accepted record of that name is enough here, whereas `IsMissComplete` goes by the last.
  return AnyNamed(saveData.Mission, name,
                  [](const Mission& mission) { return mission.State != Mission::kNotAccepted; });
}

std::string Lookups::ciname(std::string_view name) const {
  return ColouredName(gameData.Item, name);
}

std::string Lookups::cename(int index) const {
  // The signed size keeps the comparison sound, and an index of -1, the lookups' answer for "not
  // found", gives an empty text.
  if (index < 0 || index >= std::ssize(saveData.Equip)) return {};
  return ui::Coloured(saveData.Equip[index].Name, saveData.Equip[index].Rarity);
}

std::string Lookups::csname(std::string_view name) const {
  return ColouredName(gameData.Skill, name);
}

std::string Lookups::cbname(std::string_view name) const {
  return ColouredName(gameData.Book, name);
}

std::string NpcIcon(std::string_view name) {
  // The word may stand anywhere in the name; the whole name is then replaced by it, not just that
  // part.
  return fmt::format("Npc{}", Contains(name, "总管") ? "总管" : name);
}

}  // namespace vantrell
