/*
 * Maps display names to members of Character, so that callers can read or raise a value by name.
 * The skill values have their own table because they share one type and can also be read, while
 * the others can just be added to.
 */
#include "inventory/hero_values.h"

namespace vantrell {
namespace {

struct SkillMember {
  std::string_view Name;
  Bounded<kMartialValue> Character::*member;
};

constexpr SkillMember kSkillValues[] = {{"拳掌", &Character::Quan}, {"刀剑", &Character::Dao},
                                        {"棍棒", &Character::Gun},  {"暗器", &Character::Anqi},
                                        {"内功", &Character::Nei},  {"医术", &Character::Yi},
                                        {"毒术", &Character::Du}};

struct OtherValue {
  std::string_view Name;
  void (*add)(Character&, double);
};

// Makes one plain function per member, so members of different types fit the same pointer in
// OtherValue.
template <auto kMember>
void Add(Character& hero, double gain) {
  hero.*kMember += gain;
}

constexpr OtherValue kOtherValues[] = {
    {"生命", Add<&Character::Hplimit>},
    {"内力", Add<&Character::Mplimit>},
    {"攻击", Add<&Character::Attack>},
    {"防御", Add<&Character::Defend>},
    {"速度", Add<&Character::Speed>},
    {"暴击", Add<&Character::Crit>},
    {"暴伤", Add<&Character::Critdemage>},
    {"闪避", Add<&Character::Dodge>},
    {"善恶", [](Character& hero, double gain) { hero.Good += Truncate(gain); }},
};

}  // namespace

std::optional<int> SkillValue(const Character& hero, std::string_view name) {
  const SkillMember* value = FindLast(kSkillValues, name);
  // An empty result separates an unknown name from a skill whose value is 0.
  if (!value) return std::nullopt;
  return hero.*value->member;
}

void Raise(Character& hero, std::string_view name, double gain) {
  if (const SkillMember* value = FindLast(kSkillValues, name)) {
    // The fraction is dropped before adding: a gain of 2.7 adds 2.
    hero.*value->member += Truncate(gain);
  } else if (const OtherValue* other = FindLast(kOtherValues, name)) {
    other->add(hero, gain);
  }
}

}  // namespace vantrell
