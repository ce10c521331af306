/*
 * Runs the title screen: a changing tip, the slot list and the way into the main scene. A new game
 * is signalled by clearing `isload` before the scene changes, and a slot is started through
 * `RestartInSlot`.
 */
#include "game/start_manager.h"

#include <fmt/format.h>

namespace vantrell {
namespace {

constexpr float kSecondsPerTip = 5;

constexpr std::string_view kTips[] = {
    "钓鱼当水面没有动静时可能会得到意想不到的好东西。",
    "通过战斗或寻宝得到挂机卡后可到襄阳城找老鸨挂机。",
    "不同难度的采药可获得的药材不同。",
    "日常任务可重复完成。",
    "襄阳城市场管理员可进行市场交易，是赚钱必去之地。",
    "武功达到一定的使用次数后会升级。",
    "通常来说，买刮刮乐是稳赚不赔的买卖。",
    "稀有度等级：普通、优秀、精英、稀有、史诗、传说",
    "剑法的伤害高但消耗内力也高。",
    "拳掌、刀剑等属性会加强同种类武功的威力。",
    "战斗状态和增益buff最多能叠到40层。",
    "买补给箱获得的装备等级与人物等级有关。",
};

}  // namespace

StartManager::StartManager(Platform& platform, Scenes& scenes)
    : platform(platform), scenes(scenes) {
  title.start.OnTap([this] { StartGame(); });
  title.load.OnTap([this] { LoadShow(); });
  title.quit.OnTap([this] { QuitGame(); });
  title.Show();
  // Shows the first tip at once instead of after five seconds.
  SwitchTips();
}

void StartManager::Frame(float seconds, bool back) {
  times += seconds;
  if (times >= kSecondsPerTip) {
    SwitchTips();
    // The excess is dropped, not carried over, so one long frame changes the tip only once.
    times = 0;
  }
  if (back) PanelSave.Hide();
}

void StartManager::StartGame() {
  // A leftover 1 would make the main scene load a slot instead of opening the new-game panel.
  platform.preferences.SetInt("isload", 0);
  scenes.Load(SceneId::MainGame);
}

void StartManager::LoadShow() {
  // The list is filled at each opening, before the panel is shown.
  ListSlots(platform, PanelSave.slots, "读取",
            [this](const std::string& slot) { LoadConfim(slot); });
  PanelSave.Show();
}

void StartManager::SwitchTips() {
  // The last tip is not excluded, so the same one can come twice running.
  title.Tips.SetText(fmt::format("提示：{}", platform.draws.Pick(kTips)));
  title.Tips.Replay();
}

}  // namespace vantrell
