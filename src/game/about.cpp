/*
 * Builds the panel's text anew at each opening, so version and group are current, and adds the
 * group line only when that setting is not empty.
 */
#include "game/about.h"

#include "core/version.h"
#include "ui/rich_text.h"

namespace vantrell {

void About::AboutOpen() {
  std::string text =
      "这是一款单机文字武侠游戏。\n\n"
      "从海边的小渔村出发，走访城镇与门派，结交各路人物，修习秘籍与武功。"
      "行侠或作恶，经商或垂钓，这片江湖怎么走，全凭你自己。\n\n"
      "当前版本：" +
      General(gameversion);
  if (const std::string& group = core.platform.settings.playersGroup; !group.empty()) {
    text += "\n玩家交流群：" + ui::Literal(group);
  }
  PanelAbout.AboutText.SetText(std::move(text));
  PanelAbout.Show();
}

}  // namespace vantrell
