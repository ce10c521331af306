#pragma once

#include "world/missions.h"

namespace vantrell {

struct TestPanel : ui::Panel {
  using Panel::Panel;
  ui::Input subject{this, "subject"};
  ui::Input step{this, "step"};
  ui::Buttons commands{this, "commands"};
  ui::CloseButton close{this};
};

/// The hidden panel for trying out missions and grants in a running game.
class Tester {
 public:
  Tester(Core& core, Missions& missions);

  void Open() { PanelTest.Show(); }
  /// Runs one command on the panel's two fields. An unknown word does nothing.
  void Test(std::string_view word);

 private:
  struct Command {
    std::string_view Name;
    std::string_view caption;
    void (*run)(Tester& tester, const std::string& subject);
  };
  static const std::vector<Command>& Commands();

  void TestStart();
  void SetStep(const std::string& mission);
  void RaiseSkill(const std::string& name);

  Core& core;
  Missions& missions;
  TestPanel PanelTest;
};

}  // namespace vantrell
