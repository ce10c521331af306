/*
 * Tests the checks of needed names, letters and pictures against a catalogue of three letters,
 * with a temporary folder for the files. The expected faults are matched in full and in order, so
 * an extra line fails a test too.
 */
#include "tools/content_check.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ContentCheckTest : public testing::Test {
 protected:
  ContentCheckTest() {
    for (const char* name : {"家书", "战书", "空信"}) {
      catalogue.Item.push_back({.Name = name, .Kind = "书信"});
    }
  }

  GameData catalogue;
  TempFolder folder;
  Report report;
};

TEST_F(ContentCheckTest, ANameThatTheRulesUseMustBeARecordOfThatKind) {
  Needs needs;
  needs.Add(Needs::kItem, "家书");
  // 家书 exists, but only as an item, so the need for a manual of that name fails.
  needs.Add(Needs::kBook, "家书");
  CheckNeeds(catalogue, needs, report);
  EXPECT_THAT(report.Lines(), ElementsAre(StartsWith("manual 家书")));
}

TEST_F(ContentCheckTest, ALetterNeedsAText) {
  WriteFile(folder.path / "家书.txt", "见字如面。");
  // A lone line break counts as no text, just as the absent file of 战书 does.
  WriteFile(folder.path / "空信.txt", "\n");
  CheckLetters(catalogue, folder.path, report);
  EXPECT_THAT(report.Lines(), ElementsAre(StartsWith("item 战书"), StartsWith("item 空信")));
}

TEST_F(ContentCheckTest, APictureMustBeListedAndDrawn) {
  catalogue.Character.Profile = "Character0";
  create_directory(folder.path / "silhouettes");
  for (const char* file : {"Character0.svg", "Npc总管.svg", "silhouettes/letter.svg"}) {
    WriteFile(folder.path / file, "<svg/>");
  }
  // The otherwise entry does not excuse 空信 from being listed.
  WriteFile(folder.path / "pictures.toml", R"([Item]
    otherwise = "letter"
    letter = "家书"
    scroll = "战书:战")");
  CheckPictures(catalogue, folder.path, report);
  EXPECT_THAT(report.Lines(), ElementsAre(StartsWith("picture Item战书: there is no file"),
                                          StartsWith("picture Item空信: is not listed")));
}

}  // namespace
}  // namespace vantrell
