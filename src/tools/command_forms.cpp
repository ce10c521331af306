/*
 * Finds a story command in a fixed table of forms, and gives a plain form back for a name that the
 * table lacks.
 */
#include "tools/command_forms.h"

#include "core/records.h"

namespace vantrell {
namespace {

using enum CommandForm::Source;

// A row that stops early leaves the defaults in place, so "FlowEnd" has no subject and takes no
// number.
constexpr CommandForm kForms[] = {
    {"FlowEnd", kActiveChart},  // its name is a key
    {"FlowBattle", kActiveChart, {}, true},
    {"FlowItem", kActiveChart, Needs::kItem, true},
    {"FlowBook", kActiveChart, Needs::kBook},
    {"FlowSkill", kActiveChart, Needs::kSkill},
    {"FlowAccept", kActiveChart, Needs::kMission},
    {"FlowComplete", kActiveChart, Needs::kMission},
    {"FlowUpdate", kActiveChart, Needs::kMission, true},
    {"FlowMoney", kActiveChart, {}, true},
    {"FlowFeeling", kActiveChart, Needs::kPerson, true},
    {"FlowGood", kActiveChart, {}, true},
    {"FlowFame", kActiveChart, {}, true},
    {"FlowItemCheck", kNextChart, Needs::kItem, true},
    {"FlowMoneyCheck", kNextChart, {}, true},
    {"FlowLearn", kMainChart, Needs::kSkill},
};

}  // namespace

CommandForm FormOf(std::string_view command) {
  const CommandForm* form = FindLast(kForms, command);
  // The plain form holds a view of `command`, whose text must outlive it.
  return form ? *form : CommandForm{command};
}

}  // namespace vantrell
