// A hoard of equipment: opening its list, and saving it.

#include <QCoreApplication>
#include <QQuickItem>

#include "app/game_window.h"
#include "budget.h"
#include "game/game_manager.h"
#include "inventory/card_generator.h"
#include "support/offscreen.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

constexpr int kRuns = 61;

/// A game in a window whose pieces are all weapons, and so all lie on the tab that opens.
class Hoard {
 public:
  explicit Hoard(int pieces) {
    player.Tap("新的江湖");
    player.Tap("跳过剧情");
    player.Wait(4);
    player.Skip();
    Core& core = player.GameCore();
    PieceCard card(nullptr, "card");
    while (std::ssize(core.saveData.Equip) < pieces) CreateEquipment(core, 4, card);
    window.View().resize(405, 810);
    window.View().show();
    Draw([](ui::Screen&) {});
    // As in the first lull at home.
    while (window.LoadAhead()) QCoreApplication::processEvents();
  }

  double Open() {
    const double milliseconds = Milliseconds(
        [&] { Draw([&](ui::Screen&) { player.Game().lists.OpenPanel(ListPanels::kEquip); }); });
    Draw([](ui::Screen& screen) { screen.Top()->Hide(); });
    return milliseconds;
  }

  double Save() {
    return Milliseconds([&] { player.Game().saves.SaveQuick(); });
  }

 private:
  void Draw(const std::function<void(ui::Screen&)>& input) {
    player.director.Handle(input);
    window.Frame(0);
    QCoreApplication::processEvents();
    // A panel that is only beginning to fade in would not be painted at all.
    window.ItemOf(*player.director.Widgets().Top())->setOpacity(1);
    window.View().grabWindow();
  }

  const TempFolder data;
  Player player{{.dataFolder = data.path, .seed = 1}, Player::Mode::kDirect};
  GameWindow window{player.director, player.platform.assetsFolder};
};

void MeasureHoard() {
  StartOffscreenQt();
  Hoard many(1000);
  // It happens once, with none of the panel's pictures or letters drawn before.
  const double first = many.Open();
  Hoard few(20);

  // In turns, so that whatever else the machine does weighs on both alike.
  std::vector<double> floors;
  const double open = Median(kRuns, [&] {
    floors.push_back(few.Open());
    return many.Open();
  });
  const double save = Median(kRuns, [&] { return many.Save(); });
  Report({"open 1,000 pieces, against 20", "ms", open, Percentile(floors, 0.5), 2});
  Report({"open 1,000 pieces, against a frame", "ms", open, kFrameMilliseconds, 1});
  Report({"open them the first time, against a frame", "ms", first, kFrameMilliseconds, 1});
  Report({"save 1,000 pieces, against a frame", "ms", save, kFrameMilliseconds, 1});
}

const Benchmark kHoard("inventory", MeasureHoard);

}  // namespace
}  // namespace vantrell
