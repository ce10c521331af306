/*
 * Fits a save to the present catalogue and then verifies it. `Rebind` takes fresh records by name,
 * carries the player's progress into them and adds absent characters and missions. `CheckPlayable`
 * changes nothing and throws at the first broken rule. It is meant to run second, on the data that
 * play will really use.
 */
#include "game/rebinding.h"

#include <algorithm>

#include "platform/files.h"

namespace vantrell {
namespace {

/// Replaces each saved record by the catalogue's of that name, once `keep` has carried the
/// player's part over. Records that the catalogue lacks stay as they are.
template <class Record, class Keep>
void Refresh(std::vector<Record>& saved, const std::vector<Record>& catalogue, Keep keep) {
  // The fresh copy is finished before it replaces the saved record, because `keep` still reads the
  // old one.
  for (Record& record : saved) {
    const Record* current = FindLast(catalogue, record.Name);
    if (!current) continue;
    Record fresh = *current;
    keep(fresh, record);
    record = std::move(fresh);
  }
}

template <class Record>
void AppendMissing(std::vector<Record>& saved, const std::vector<Record>& catalogue) {
  for (const Record& record : catalogue) {
    // The search covers records appended by this same loop, so a name that occurs twice in the
    // catalogue is added once.
    if (!FindLast(saved, record.Name)) saved.push_back(record);
  }
}

void Require(bool holds, std::string_view fault, std::string_view name = {}) {
  if (!holds) throw FileError(fmt::format("{}{}", fault, name));
}

// An empty list passes; a negative index fails just like one past the end.
bool AllIndexInto(const std::vector<int>& indices, std::ptrdiff_t size) {
  return std::ranges::all_of(indices, [size](int index) { return index >= 0 && index < size; });
}

}  // namespace

void Rebind(SaveData& game, const GameData& catalogue) {
  // Feelings and belongings are the player's part; every other field comes from the catalogue.
  // Appending afterwards spares the new records a pointless refresh.
  Refresh(game.Npc, catalogue.Npc, [](Npc& fresh, const Npc& saved) {
    fresh.Feeling = saved.Feeling;
    fresh.Item = saved.Item;
  });
  AppendMissing(game.Npc, catalogue.Npc);

  Refresh(game.Mission, catalogue.Mission, [](Mission& fresh, const Mission& saved) {
    fresh.Step = saved.Step;
    fresh.State = saved.State;
  });
  AppendMissing(game.Mission, catalogue.Mission);

  // Skills are refreshed but not appended, since that would hand the hero every skill in the
  // catalogue. The level is capped: a saved 12 with a top of 10 becomes 10.
  Refresh(game.Skill, catalogue.Skill, [](Skill& fresh, const Skill& saved) {
    fresh.Use = saved.Use;
    fresh.Level = std::min(saved.Level, fresh.TopLevel());
  });

  // Places are not refreshed as a whole. Only these two have their content replaced, and the rest
  // stay as saved.
  for (Map& place : game.Map) {
    if (place.Name == "神秘地牢") place.Content = {"铁无心", "铁手修罗"};
    if (place.Name == "议会堂") place.Content = {"左掌门"};
  }

  // Pads by position: with 3 saved numbers and 5 starting ones, those at indices 3 and 4 are
  // added. Existing numbers are kept.
  while (game.SaveNum.size() < kStartingSaveNum.size()) {
    game.SaveNum.push_back(kStartingSaveNum[game.SaveNum.size()]);
  }
}

void CheckPlayable(const SaveData& game) {
  const Character& hero = game.Character;
  Require(AllIndexInto(hero.Equip, std::ssize(game.Equip)), "a worn piece does not exist");
  Require(AllIndexInto(hero.Skill, std::ssize(game.Skill)), "a battle skill does not exist");
  Require(hero.State.size() >= Character::kStateCount, "the hero lacks some of the eight states");
  Require(FindLast(game.Map, game.Mapname), "the world lacks the hero's place ", game.Mapname);
  Require(hero.Level >= 0, "the hero's level is below zero");

  // `Innum` runs parallel to `Inherent` and `Addnum` to `Addition`. Surplus values are accepted,
  // missing ones are not.
  for (const Equip& piece : game.Equip) {
    Require(
        piece.Innum.size() >= piece.Inherent.size() && piece.Addnum.size() >= piece.Addition.size(),
        "values are missing from ", piece.Name);
  }
  for (const Book& book : game.Book) {
    // Each bonus needs at least as many numbers as the book has `Use` entries.
    const auto covers = [&](const BookAdd& add) { return add.Num.size() >= book.Use.size(); };
    Require(book.Level >= 0 && std::ranges::all_of(book.Add, covers),
            "the level does not fit the tables of ", book.Name);
  }
  for (const Skill& skill : game.Skill) {
    // The shortest of the four tables decides, and it must be longer than `Needuse`: 3 entries
    // there demand at least 4 in each table.
    const std::size_t shortest =
        std::min({skill.Mp.size(), skill.Multi.size(), skill.Target.size(), skill.Times.size()});
    Require(skill.Level >= 0 && skill.Level <= skill.TopLevel() && shortest > skill.Needuse.size(),
            "the level does not fit the tables of ", skill.Name);
  }
}

}  // namespace vantrell
