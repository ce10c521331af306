/*
 * Turns a catalogue template and a rarity into a finished piece of equipment, and formats its
 * values. The slot decides which attributes are inherent and which may be drawn as additions,
 * while the grade sets the spread of the values and the number of additions. GeneratePiece fills
 * the two pairs of parallel lists first, then Describe builds text and score from them, and the
 * price follows from the score. Attribute ids index one table of names and weights.
 */
#include "inventory/equipment_rules.h"

#include <algorithm>

#include "ui/rich_text.h"

namespace vantrell {
namespace {

struct Attribute {
  std::string_view name;
  double weight;
};

// A row's position is its attribute id, so the order must agree with constants such as kAttack and
// kSpeed.
constexpr Attribute kAttributes[] = {
    {"生命", 0.2f}, {"内力", 0.2f}, {"攻击", 0.75}, {"防御", 0.52f}, {"速度", 10}};

struct Grade {
  std::string_view Name;
  std::string_view word;
  float M, s, m;
  int (*additions)(Draws&);
};

// Nested draws favour small counts. For red the innermost bound is 4 or 5, the next 2 to 4, and
// the result 1 to 3 additions.
constexpr Grade kGrades[] = {
    {"white", "普通", 2, 0, 0, [](Draws&) { return 0; }},
    {"lime", "优秀", 2.3f, 0.3f, 0.5f, [](Draws& d) { return d.Range(0, 2); }},
    {"cyan", "精英", 2.7f, 0.6f, 1.1f, [](Draws& d) { return d.Range(0, d.Range(2, 4)); }},
    {"purple", "稀有", 3.3f, 1.1f, 1.8f, [](Draws& d) { return d.Range(1, d.Range(2, 4)); }},
    {"red", "史诗", 4, 1.7f, 2.6f, [](Draws& d) { return d.Range(1, d.Range(2, d.Range(4, 6))); }},
    {"orange", "传说", 5, 2.5f, 3.5f, [](Draws& d) { return d.Range(2, d.Range(2, 5)); }},
};

Grade GradeOf(std::string_view rarity, const GeneratorTuning& tuning) {
  const Grade* known = FindLast(kGrades, rarity);
  // An unknown rarity keeps zero factors but borrows white's function, because GeneratePiece calls
  // additions without a null check.
  Grade grade = known ? *known : Grade{.additions = kGrades[0].additions};
  if (rarity == "purple") grade.M = tuning.purpleM;
  return grade;
}

bool IsAttribute(int kind) { return kind >= 0 && kind < std::ssize(kAttributes); }

float Luck(Draws& draws) { return draws.Between(0.8f, 1.2f); }

// Speed grows by an added amount, the others by a factor. For white the clamps give a factor of
// 0.8 to 1.2, so a base of 100 becomes 80 to 120, and Luck then widens that to 64 to 144.
double InherentValue(int id, double base, const Grade& grade, Draws& draws) {
  const double scaled = id == kSpeed ? base + draws.Between(grade.s + 0.8f, grade.M)
                                     : base * draws.Between(std::clamp(grade.s + 0.8f, 0.8f, 2.5f),
                                                            std::clamp(grade.M - 1, 1.2f, 5.0f));
  return scaled * Luck(draws);
}

float AdditionalValue(int id, int level, const Grade& grade, const GeneratorTuning& tuning,
                      Draws& draws) {
  const auto l = static_cast<float>(Sum(level, 1));
  if (id == kSpeed) {
    const float size = draws.Between(grade.s + tuning.speedLow, grade.M + tuning.speedHigh) * l;
    return std::clamp(size * Luck(draws), 1.0f, 3000.0f);
  }
  // For a purple piece of level 9 with sizes 6 to 11 and gradeLow 1, size is 78 to 128 and factor
  // 2.1 to 3.3 before Luck. Attack and defence are then divided by 2.2.
  const float size = draws.Between(grade.m + tuning.sizeLow, grade.m + tuning.sizeHigh) * l;
  float factor = draws.Between(grade.s + tuning.gradeLow, grade.M);
  factor *= Luck(draws);
  if (id == kAttack || id == kDefend) factor /= 2.2f;
  return std::clamp(size * factor, 1.0f, 99999.0f);
}

// Appends to Effect and adds to Score, so it must run once for each pair of lists. Both must have
// the same length.
void Describe(Equip& piece, std::string_view heading, const std::vector<int>& ids,
              const std::vector<double>& values) {
  piece.Effect += heading;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    piece.Effect += "\n" + Line(ids[i], values[i]);
    piece.Score += AddScore(ids[i], values[i]);
  }
}

const EquipSlot* SlotOf(const Equip& piece) {
  const std::span slots = EquipSlots();
  return FindLast(slots, piece.Kind);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the span and the
// pointers from SlotOf stay valid.
std::span<const EquipSlot> EquipSlots() {
  static const EquipSlot kSlots[] = {
      {"武器", {kAttack}, {kHpLimit, kMpLimit, kAttack, kDefend, kSpeed}},
      {"头", {kHpLimit, kDefend}, {kHpLimit, kDefend}},
      {"身", {kHpLimit, kMpLimit, kDefend}, {kHpLimit, kMpLimit, kDefend}},
      {"手", {kAttack, kDefend}, {kAttack, kDefend}},
      {"腿", {kMpLimit, kDefend}, {kMpLimit, kDefend}},
      {"脚", {kDefend, kSpeed}, {kDefend, kSpeed}},
  };
  return kSlots;
}

bool CanGenerate(const Equip& pattern) {
  const EquipSlot* slot = SlotOf(pattern);
  // A longer Innum passes too; GeneratePiece ignores the surplus values.
  return slot && pattern.Innum.size() >= slot->_inherent.size();
}

Equip GeneratePiece(const Equip& pattern, std::string_view rarity, const GeneratorTuning& tuning,
                    Draws& draws) {
  const EquipSlot& slot = *SlotOf(pattern);
  const Grade grade = GradeOf(rarity, tuning);
  const int additions = grade.additions(draws);

  Equip piece{.Name = pattern.Name,
              .Kind = pattern.Kind,
              .Rarity = std::string(rarity),
              .Level = pattern.Level,
              .Inherent = slot._inherent,
              .Limit = pattern.Limit};
  for (std::size_t i = 0; i < piece.Inherent.size(); ++i) {
    piece.Innum.push_back(InherentValue(piece.Inherent[i], pattern.Innum[i], grade, draws));
  }
  for (int i = 0; i < additions; ++i) {
    // Picks are independent, so the same attribute can come up twice and then has two entries.
    const int id = piece.Addition.emplace_back(draws.Pick(slot.seed));
    piece.Addnum.push_back(AdditionalValue(id, pattern.Level, grade, tuning, draws));
  }

  Describe(piece, "\n固有：", piece.Inherent, piece.Innum);
  Describe(piece, "\n附加：", piece.Addition, piece.Addnum);
  // Needs the score from both Describe calls. A red piece (M = 4) scoring 100 sells for 100 * 1.5
  // * 3 = 450.
  piece.Sellprice = Truncate(piece.Score * 1.5 * (grade.M - 1));
  return piece;
}

std::string_view AttributeName(int kind) { return IsAttribute(kind) ? kAttributes[kind].name : ""; }

std::string Line(int kind, double value) {
  return fmt::format("{}+{}", AttributeName(kind), TwoDecimals(value));
}

double AddScore(int kind, double value) {
  return IsAttribute(kind) ? kAttributes[kind].weight * value : 0;
}

std::string ChRarity(std::string_view rarity) {
  const Grade* grade = FindLast(kGrades, rarity);
  return grade ? ui::Coloured(grade->word, rarity) : "";
}

std::string CardText(const Equip& piece) {
  return fmt::format(
      "<size=65>{}</size>\n\n<size=60>{}</size>\n\n等级：{}级\n\n种类：{}\n\n评分：{}",
      ui::Coloured(piece.Name, piece.Rarity), ChRarity(piece.Rarity), piece.Level, piece.Kind,
      TwoDecimals(piece.Score));
}

}  // namespace vantrell
