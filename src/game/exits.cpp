/*
 * Quits on the dialog's button at once, or through WaitQuit after 1.5 seconds.
 */
#include "game/exits.h"

namespace vantrell {

Exits::Exits(Core& core) : core(core), PanelQuit(core.screen, "game/Quit", ui::Layer::kSystem) {
  PanelQuit.quit.OnTap([this] { QuitGame(); });
}

Routine Exits::WaitQuit() {
  co_await Seconds(1.5f);
  QuitGame();
}

}  // namespace vantrell
