/*
 * Names the steward of a house, recognises one by name and rolls the record of a new one. The
 * title inside the name is what marks a steward, so a changed title would no longer match names
 * already saved.
 */
#include "world/steward.h"

#include "platform/text.h"

namespace vantrell {
namespace {

constexpr std::string_view kTitle = "总管";
constexpr std::string_view kSkills[] = {"野球拳", "花拳绣腿", "下三滥招式", "松风剑法", "江湖棒法"};
constexpr std::string_view kWallet = "瘪瘪的钱包";

}  // namespace

std::string StewardOf(std::string_view house) { return fmt::format("{}{}", house, kTitle); }

bool IsSteward(std::string_view person) { return Contains(person, kTitle); }

Npc GenerateSteward(std::string name, Draws& draws) {
  Npc steward{
      .Name = std::move(name), .Kind = "寻常人士", .Crit = 0.01, .Critdemage = 1.25, .Dodge = 0.01};
  const std::string_view skill = draws.Pick(kSkills);
  steward.Skill = {{std::string(skill), draws.Range(1, 5)}};
  steward.Item = {{std::string(kWallet), draws.Range(2, 5)}};

  // The grade starts at 1 and scales the figures below. Rarity[grade - 1] stays within bounds only
  // if Range leaves out its upper end.
  const int grade = draws.Range(0, static_cast<int>(Rarity.size())) + 1;
  // The spread is a tenth of the value to either side: grade 2 gives a base Hp of 2000, shifted by
  // at most 200.
  const auto withinATenthOf = [&](int value) {
    return value + draws.Range(-value / 10, value / 10);
  };
  steward.Rarity = Rarity[grade - 1];
  steward.Level = 5 * grade;
  steward.Hp = withinATenthOf(1000 * grade);
  steward.Mp = withinATenthOf(1000 * grade);
  steward.Attack = withinATenthOf(200 * grade);
  steward.Defend = withinATenthOf(200 * grade);
  steward.Speed = 10 * grade + draws.Range(0, grade);
  for (const auto art :
       {&Npc::Yi, &Npc::Du, &Npc::Quan, &Npc::Dao, &Npc::Gun, &Npc::An, &Npc::Nei}) {
    steward.*art = 5 * grade + 20;
  }
  return steward;
}

void ListStewardNeeds(Needs& needs) {
  needs.AddAll(Needs::kSkill, kSkills);
  needs.Add(Needs::kItem, kWallet);
}

}  // namespace vantrell
