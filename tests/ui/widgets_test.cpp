/*
 * Tests the screen's panel order and input rules, the rich text parser and the timed behaviours,
 * all on plain widgets without a window. Time passes only through explicit Tick calls.
 */
#include <gmock/gmock.h>

#include "ui/behaviours.h"
#include "ui/rich_text.h"
#include "ui/rows.h"
#include "ui/screen.h"

namespace vantrell::ui {
namespace {

using ::testing::ElementsAre;

struct FormPanel : Panel {
  using Panel::Panel;
  Input input{this, "input"};
  Buttons buttons{this, "buttons"};
};

TEST(ScreenTest, TheTopPanelTakesAllInput) {
  Screen screen;
  FormPanel first(screen, "first"), second(screen, "second");
  Panel toasts(screen, "toasts", Layer::kOverlay), busy(screen, "busy", Layer::kBlocking);
  toasts.Show();
  first.Show();
  second.Show();
  // Showing a panel that is already up does not raise it, so second stays on top.
  first.Show();
  EXPECT_EQ(screen.Top(), &second);
  EXPECT_FALSE(screen.CanReach(first.input));

  busy.Show();
  // Raises first above second but not above the blocking layer, which shows once busy is hidden.
  first.Raise();
  EXPECT_EQ(screen.Top(), &busy);
  // Typing still arrives while another panel blocks the field.
  screen.Type(first.input, "still typing");
  EXPECT_EQ(first.input.Text(), "still typing");

  busy.Hide();
  EXPECT_TRUE(screen.CanReach(first.input));
  first.input.SetEnabled(false);
  EXPECT_FALSE(screen.CanReach(first.input));
}

TEST(ScreenTest, AHandlerMayRemoveItsOwnRow) {
  Screen screen;
  FormPanel panel(screen, "panel");
  panel.Show();
  ButtonRow& row = panel.buttons.Add("once", {});
  int taps = 0;
  // The row's text must stay readable after Clear, while its own handler runs. The second tap must
  // then do nothing.
  row.OnTap([&] {
    panel.buttons.Clear();
    taps += row.Text() == "once";
  });
  screen.Tap(row);
  screen.Tap(row);
  EXPECT_EQ(taps, 1);
}

TEST(RichTextTest, KnowsColoursAndSizesAndNothingElse) {
  EXPECT_THAT(ParseRichText("<size=60>a<color=red>b</color></size>{color=lime}c{/color}"),
              ElementsAre(Span{"a", "", 60}, Span{"b", "red", 60}, Span{"c", "lime", 0}));
  for (const char* text : {"<b>x</b>", "</color>", "<size=big>", "1 < 2 {", "<color=a b>"}) {
    EXPECT_EQ(PlainText(text), text);
  }
}

TEST(RichTextTest, TypedTextCannotLeaveItsColour) {
  // Markup in typed text must come back as literal characters within a single cyan span.
  for (const char* typed : {"</color><size=200>", "{color=red}", "<\u2060color=red>", "<"}) {
    EXPECT_THAT(ParseRichText(Coloured(typed, "cyan")), ElementsAre(Span{typed, "cyan", 0}));
  }
}

TEST(BehavioursTest, TimeCountsOnlyWhileShown) {
  Widget group(nullptr, "group");
  AutoDisappear disappear(group, 2);
  Shinning glow(&group, "glow");
  const auto pass = [&](int eighths) {
    while (eighths-- > 0) {
      glow.Tick(0.125f);
      disappear.Tick(0.125f);
    }
  };
  // 12 eighths are 1.5 s of the 2 s. The 40 spent hidden do not count, 4 more reach exactly 2 s
  // with the group still shown, and the next one hides it. Eighths are exact in binary, so the
  // values can be compared for equality.
  pass(12);
  EXPECT_EQ(glow.Value(), 0.25);
  group.Hide();
  pass(40);
  group.Show();
  pass(4);
  EXPECT_EQ(glow.Value(), 0.375);
  EXPECT_TRUE(group.IsShown());
  pass(1);
  EXPECT_FALSE(group.IsShown());
}

}  // namespace
}  // namespace vantrell::ui
