// A hoard of equipment: opening its list, and saving it.

#include <QCoreApplication>

#include "app/game_window.h"
#include "budget.h"
#include "game/game_manager.h"
#include "inventory/card_generator.h"
#include "support/offscreen.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

constexpr int kRuns = 41;

struct Costs {
  double open;
  double save;
};

/// All the pieces are weapons, so all of them lie on the tab that opens.
Costs Measure(int pieces) {
  const TempFolder data;
  Player player({.dataFolder = data.path, .seed = 1}, Player::Mode::kDirect);
  player.Tap("新的江湖");
  player.Tap("跳过剧情");
  player.Wait(4);
  player.Skip();

  GameManager& game = player.Game();
  PieceCard card(nullptr, "card");
  while (std::ssize(game.core.saveData.Equip) < pieces) CreateEquipment(game.core, 4, card);

  GameWindow window(player.director, player.platform.assetsFolder);
  window.View().resize(405, 810);
  window.View().show();
  const auto draw = [&](const std::function<void(ui::Screen&)>& input) {
    player.director.Handle(input);
    window.Frame(0);
    QCoreApplication::processEvents();
    window.View().grabWindow();
  };

  const double open = Median(kRuns, [&] {
    const double milliseconds =
        Milliseconds([&] { draw([&](ui::Screen&) { game.lists.OpenPanel(ListPanels::kEquip); }); });
    draw([](ui::Screen& screen) { screen.Top()->Hide(); });
    return milliseconds;
  });
  return {open, Median(kRuns, [&] { return Milliseconds([&] { game.saves.SaveQuick(); }); })};
}

void MeasureHoard() {
  StartOffscreenQt();
  const Costs few = Measure(20);
  const Costs many = Measure(1000);
  Report({"open 1,000 pieces, against 20", "ms", many.open, few.open, 2});
  Report({"open 1,000 pieces, against a frame", "ms", many.open, kFrameMilliseconds, 1});
  Report({"save 1,000 pieces, against a frame", "ms", many.save, kFrameMilliseconds, 1});
}

const Benchmark kHoard("inventory", MeasureHoard);

}  // namespace
}  // namespace vantrell
