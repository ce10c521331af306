/*
 * Builds the mission list: one row per mission in the asked state, with its kind in colour, its
 * current target and a line of rewards. RewardsOf decodes the stored entries, RewardRarity picks
 * the colour of a name, and Fragment turns one reward into its piece of the line.
 */
#include "inventory/mission_rows.h"

#include "inventory/rewards.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

std::string_view KindColour(std::string_view kind) {
  if (kind == "主线任务") return "orange";
  return kind == "支线任务" ? "green" : "blue";
}

std::string Fragment(const Core& core, const Reward& reward) {
  const std::string name = ui::Coloured(reward.name, RewardRarity(core, reward));
  switch (reward.kind) {
    case kRewardItem: return fmt::format(" {}*{}", name, reward.num);
    // The count is fixed at 1 because num is no count for a piece: RewardsOf reads it as an index
    // into Rarity.
    case kRewardEquip: return fmt::format(" {}*1", name);
    case kRewardBook: return " 秘籍：" + name;
    case kRewardMoney: return fmt::format(" 金钱+{}", reward.num);
    case kRewardFame: return fmt::format(" 声望+{}", reward.num);
    case kRewardGood:
      return reward.num > 0 ? fmt::format("善恶+{}", reward.num)
                            : fmt::format(" 善恶-{}", Negated(reward.num));
    case kRewardFeeling: return fmt::format(" {}好感*{}", name, reward.num);
    case kRewardExp: return fmt::format(" 经验+{}", reward.num);
  }
  return {};
}

}  // namespace

void ListMissions(const Core& core, ui::Rows<MissionRow>& rows, std::string_view state) {
  rows.Clear();
  for (const Mission& mission : core.saveData.Mission) {
    if (mission.State != state) continue;
    // Steps count from 0: with two targets, steps 0 and 1 have a text, while step 2 shows 无
    // instead of reading past the end.
    const bool hasTarget = mission.Step >= 0 && mission.Step < std::ssize(mission.Target);
    std::string rewards = "任务奖励：";
    for (const Reward& reward : RewardsOf(mission)) rewards += Fragment(core, reward);

    MissionRow& row = rows.Add();
    row.title.SetText("任务：" + mission.Name);
    row.kind.SetText(ui::Coloured(mission.Kind, KindColour(mission.Kind)));
    row.target.SetText("当前目标：" + (hasTarget ? mission.Target[mission.Step] : "无"));
    row.reward.SetText(std::move(rewards));
  }
}

}  // namespace vantrell
