/*
 * Offers grants and mission changes as buttons built from one command table. A button passes its
 * word to `Test`, which finds the command and runs it on the text of the subject field. Words and
 * captions live in the table, so a new command needs only a new line there.
 */
#include "game/test_panel.h"

#include "platform/log.h"

namespace vantrell {

Tester::Tester(Core& core, Missions& missions)
    : core(core), missions(missions), PanelTest(core.screen, "game/Test") {
  for (const Command& command : Commands()) {
    // The captured word is a view of the table's text, which lasts because the table is static.
    PanelTest.commands.Add(std::string(command.caption),
                           [this, word = command.Name] { Test(word); });
  }
}

// Built on the first call and then shared. The actions capture nothing, so they fit a plain
// function pointer and receive the panel's object as an argument.
const std::vector<Tester::Command>& Tester::Commands() {
  using Name = const std::string&;
  static const std::vector<Command> commands = {
      {"accept", "接受任务", [](Tester& t, Name name) { t.missions.MissionAccept(name); }},
      {"update", "更新任务", [](Tester& t, Name name) { t.SetStep(name); }},
      {"complete", "完成任务", [](Tester& t, Name name) { t.missions.MissionComplete(name); }},
      {"item", "获得物品", [](Tester& t, Name name) { t.core.grants.AddItem(name, 1); }},
      {"book", "获得秘籍", [](Tester& t, Name name) { t.core.grants.AddBook(name); }},
      {"skill", "获得武功", [](Tester& t, Name name) { t.core.grants.AddSkill(name); }},
      {"skilllevel", "武功升级", [](Tester& t, Name name) { t.RaiseSkill(name); }},
      {"start", "提升属性", [](Tester& t, Name) { t.TestStart(); }},
      {"exp", "增加经验", [](Tester& t, Name) { t.core.grants.AddExp(250'000); }},
      {"money", "增加金钱", [](Tester& t, Name) { t.core.grants.AddMoney(999'999); }},
      {"fame", "增加声望", [](Tester& t, Name) { t.core.grants.AddFame(1000); }},
      {"good", "增加善恶", [](Tester& t, Name) { t.core.grants.AddGood(50); }},
  };
  return commands;
}

void Tester::Test(std::string_view word) {
  // The subject is passed to every command, but those from `start` onwards in the table ignore it.
  if (const Command* command = FindLast(Commands(), word))
    command->run(*this, PanelTest.subject.Text());
}

// Adds on every press, so two presses give 40,000 attack. Each limit is raised before its current
// value, so that the setter meets the new limit.
void Tester::TestStart() {
  Character& hero = core.hero;
  hero.Attack += 20'000;
  hero.Defend += 20'000;
  hero.Speed += 250;
  hero.Hplimit += 99'999;
  hero.SetHp(hero.Hp() + 99'999);
  hero.Mplimit += 99'999;
  hero.SetMp(hero.Mp() + 99'999);
}

void Tester::SetStep(const std::string& mission) {
  const std::optional<int> step = ParseInt(PanelTest.step.Text());
  // Tests whether a number was read, not its value, so a step of 0 still goes through. On bad text
  // the mission is left alone.
  if (!step) return LogError("The step \"{}\" is not a whole number", PanelTest.step.Text());
  missions.MissionUpdate(mission, *step);
}

// Works on skills the hero already has; an unknown name changes nothing. The use count returns to
// 0 even at the top level, where the level itself stays.
void Tester::RaiseSkill(const std::string& name) {
  for (Skill& skill : core.saveData.Skill) {
    if (skill.Name != name) continue;
    skill.Use = 0;
    if (skill.Level < skill.TopLevel()) ++skill.Level;
  }
}

}  // namespace vantrell
