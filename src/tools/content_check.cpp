/*
 * Reads the catalogue and the story of an assets folder and gathers their faults in one report.
 * `CheckContent` hands that report to one check after another, so a fault found by one doesn't
 * keep the next from running. The checks of needs, letters and pictures are here, and each
 * compares names in the catalogue, or names that the rules give, with what the records or folders
 * hold.
 */
#include "tools/content_check.h"

#include "core/lookups.h"
#include "game/game_manager.h"
#include "platform/text.h"
#include "tools/level_check.h"
#include "tools/packing.h"
#include "tools/pool_check.h"
#include "tools/record_check.h"
#include "tools/story_check.h"
#include "ui/picture_book.h"
#include "world/steward.h"

namespace vantrell {
namespace {

// The letter that every new hero is given, which advises a level for some fights.
constexpr std::string_view kGuide = "任务攻略";

}  // namespace

Report CheckContent(const Path& assets) {
  const GameData catalogue = JoinCatalogue(assets / "catalogue");
  Needs needs;
  // `needs` fills in two steps: the rules' names must be in before `CheckNeeds`, and the talk
  // messages before `CheckAnswers`.
  GameManager::ListNeeds(needs);

  Report report;
  CheckRecords(catalogue, report);
  CheckPools(catalogue, report);
  CheckNeeds(catalogue, needs, report);
  CheckLetters(catalogue, assets / "letters", report);
  CheckPictures(catalogue, assets / "art", report);

  const flowchart::Script story = flowchart::ReadScripts(assets / "story");
  CheckMissionNumbers(catalogue, report);
  CheckSteps(story, catalogue, WordsOfTheGame(), report);
  CheckNesting(story, report);
  Talk::ListMessages(catalogue, needs);
  CheckAnswers(story, needs, report);

  const Path guide = assets / "letters" / (std::string(kGuide) + ".txt");
  // Without this letter the level check is skipped whole, its comparison of scenes with missions
  // included.
  if (is_regular_file(guide)) {
    CheckAdvisedLevels(story, catalogue, ReadFile(guide), guide.filename().string(), report);
  }
  return report;
}

void CheckNeeds(const GameData& catalogue, const Needs& needs, Report& report) {
  const auto check = [&](Needs::Kind kind, std::string_view noun, const auto& records) {
    for (const auto& [needed, name] : needs.All()) {
      // A need whose kind has no call below is passed over in silence, so a new kind of record
      // needs its own line there.
      if (needed == kind && !FindLast(records, name)) {
        report.Add(Subject(noun, name), "the rules name it, but the catalogue lacks it");
      }
    }
  };
  check(Needs::kPlace, "place", catalogue.Map);
  check(Needs::kPerson, "person", catalogue.Npc);
  check(Needs::kMission, "mission", catalogue.Mission);
  check(Needs::kBook, "manual", catalogue.Book);
  check(Needs::kSkill, "skill", catalogue.Skill);
  check(Needs::kEquip, "piece", catalogue.Equip);
  check(Needs::kItem, "item", catalogue.Item);
}

void CheckLetters(const GameData& catalogue, const Path& letters, Report& report) {
  for (const Item& item : catalogue.Item) {
    if (item.Kind != "书信") continue;
    const Path file = letters / (item.Name + ".txt");
    // The test for a file comes first, so that a missing one is reported here and never read. A
    // text of nothing but blanks counts as missing too.
    if (!is_regular_file(file) || Trim(ReadFile(file)).empty()) {
      report.Add(Subject("item", item.Name), "its text is missing from {}", file.string());
    }
  }
}

void CheckPictures(const GameData& catalogue, const Path& art, Report& report) {
  const ui::PictureBook pictures(art);
  const auto check = [&](const std::string& resource) {
    const ui::Drawing drawing = pictures.Find(resource);
    // An unlisted picture gets this one message, and its file isn't looked for.
    if (!drawing.listed) {
      report.Add(Subject("picture", resource), "is not listed in pictures.toml");
    } else if (!is_regular_file(drawing.file)) {
      report.Add(Subject("picture", resource), "there is no file {}", drawing.file.string());
    }
  };
  // The prefix is part of the picture's name: an item "X" is looked up as "ItemX", a skill "X" as
  // "SkillX".
  const auto checkAll = [&](const char* prefix, const auto& records) {
    for (const auto& record : records) check(prefix + record.Name);
  };

  for (const Map& node : catalogue.Map) {
    if (node.Kind == Map::kPlace) check("Map" + node.Name);
  }
  for (const Npc& person : catalogue.Npc) check(NpcIcon(person.Name));
  // Looked up by name, whether or not the catalogue's people include the steward.
  check(NpcIcon(StewardOf({})));
  check(catalogue.Character.Profile);
  checkAll("Goods", catalogue.Goods);
  checkAll("Book", catalogue.Book);
  checkAll("Skill", catalogue.Skill);
  checkAll("Equip", catalogue.Equip);
  checkAll("Item", catalogue.Item);
}

}  // namespace vantrell
