/*
 * Runs a fishing game on a timer: casting puts the line in the water, Tick takes a fresh look at
 * it every few seconds, and reeling in turns the last look into a catch. Each look stores one
 * random number in fishrate, which picks the message, the gauge and later the table of hauls. Two
 * flags keep the steps in order, and FishReset goes back to idle after a catch or when the panel
 * opens.
 */
#include "daily/angler.h"

#include <span>

#include "inventory/item_picture.h"

namespace vantrell {
namespace {

constexpr std::string_view fishs[] = {"鲅鱼",   "扇贝",   "海胆",   "黄花鱼", "大马哈鱼", "鲳鱼",
                                      "章鱼哥", "大龙虾", "金龙鱼", "海参",   "鲍鱼"};

enum Haul { kJunk, kCommon, kFair, kGood, kRare, kDelicacy };

// Bounds in these tables are cumulative, so the share of a row is the gap to the row before: here
// 5% delicacy, 15% rare, 30% good, 35% fair and 15% common.
constexpr Band<Haul> kViolent[] = {
    {0.05f, kDelicacy}, {0.2f, kRare}, {0.5f, kGood}, {0.85f, kFair}, {1, kCommon}};
constexpr Band<Haul> kStrong[] = {{0.15f, kRare}, {0.45f, kGood}, {0.75f, kFair}, {1, kCommon}};
constexpr Band<Haul> kLight[] = {{0.15f, kGood}, {0.4f, kFair}, {0.9f, kCommon}, {1, kJunk}};
constexpr Band<Haul> kFaint[] = {{0.2f, kFair}, {0.8f, kCommon}, {1, kJunk}};
constexpr Band<Haul> kStill[] = {{0.2f, kCommon}, {1, kJunk}};

struct Look {
  int stir;
  std::string_view line;
  std::span<const Band<Haul>> hauls;
};

// The first row must stay the strongest, as the constructor takes the gauge's upper end from its
// stir.
constexpr Band<Look> kWater[] = {{0.05f, {4, "水面有剧烈波动……", kViolent}},
                                 {0.15f, {3, "水面有较大波动……", kStrong}},
                                 {0.3f, {2, "水面有轻微波动……", kLight}},
                                 {0.5f, {1, "水面有一丝波动……", kFaint}},
                                 {1, {0, "水面没有动静。", kStill}}};

struct Junk {
  std::string_view line;
  std::string_view item = {};
  int leastMoney = 0, mostMoney = 0;
};

// By a whole number from 0 to 20.
constexpr int kJunkDraws = 21;
constexpr Band<Junk> kJunkPile[] = {
    {5, {"你的鱼钩上空无一物。"}},
    {7, {"你钓上了一只破鞋。"}},
    {8, {"目标力气很大，你使劲拉线，不想手上一滑，到手的目标逃走了，让你懊悔不已。"}},
    {9, {"你使劲拉扯，却发现鱼钩被缠在了石头上，你费了好大劲才把它取下来。"}},
    {10, {"一只螃蟹扎了你一下，你的手一松鱼竿落进了水中。"}},
    {13, {"你钓上了一堆破铜烂铁，你卖给收破烂的换了一点钱。", {}, 5, 14}},
    {15, {"你钓上了一个小包，你打开小包，发现里面有几两碎银。", {}, 3, 19}},
    {17, {"你钓上了一截", "木头"}},
    {19, {"你钓上了一个", "瘪瘪的包裹"}},
    {20, {"你钓上了一个宝箱，你迫不及待地打开却发现里面只有沙子，shit！"}},
    {21, {"你钓上了一个", "鼓鼓的包裹"}},
};

constexpr float kLookSeconds = 3;
constexpr float kRodSeconds = 1;  // to cast, and to reel in
constexpr char kStillReeling[] = "<color=red>正在收杆！</color>";

Catch Fish(int fishkind) { return {"你钓到了", fishs[fishkind]}; }

Catch DrawJunk(Draws& draws) {
  const Junk& junk = BandOf(kJunkPile, static_cast<float>(draws.Range(0, kJunkDraws)));
  // The upper bound of Range is exclusive, hence the added 1: junk with 5 and 14 pays from 5 to
  // 14. Junk without money makes no draw.
  return {junk.line, junk.item,
          junk.mostMoney > 0 ? draws.Range(junk.leastMoney, junk.mostMoney + 1) : 0};
}

}  // namespace

Catch DrawCatch(float fishrate, Draws& draws) {
  // A fishrate of 0.1 falls in the second row of kWater, so kStrong applies, and a fraction of 0.3
  // then gives kGood, which is fish 5 or 6.
  switch (BandOf(BandOf(kWater, fishrate).hauls, draws.Fraction())) {
    case kCommon: return Fish(draws.Range(0, 3));
    case kFair: return Fish(draws.Range(3, 5));
    case kGood: return Fish(draws.Range(5, 7));
    // The inner draw sets the exclusive upper bound, at most 9: a bound of 9 allows fish 7 or 8, a
    // bound of 8 just 7. Fish 9 is left to kDelicacy.
    case kRare: return Fish(draws.Range(7, draws.Range(7, 10)));
    case kDelicacy: return Fish(draws.Range(9, 11));
    case kJunk: break;
  }
  return DrawJunk(draws);
}

Angler::Angler(Core& core) : core(core), PanelFishing(core.screen, "daily/Fishing") {
  PanelFishing.water.SetRange(0, kWater[0].value.stir);
  PanelFishing.cast.OnTap([this] { StartFish(); });
  PanelFishing.reel.OnTap([this] { FinishFish(); });
}

void Angler::ListNeeds(Needs& needs) {
  needs.AddAll(Needs::kItem, fishs);
  for (const auto& junk : kJunkPile) needs.Add(Needs::kItem, junk.value.item);
}

void Angler::OpenFish() {
  FishReset();
  PanelFishing.Show();
  PanelFishing.landed.Hide();
  PanelFishing.log.Clear();
  PanelFishing.log.Write("你颤悠悠地把鱼饵挂在鱼钩上，开始了钓鱼。");
}

void Angler::Tick(float seconds) {
  if (!PanelFishing.IsShown() || !isfishing) return;
  fishtime += seconds;
  // Time beyond the limit is dropped, so a long frame still gives one look.
  if (fishtime > kLookSeconds) {
    Fishing();
    fishtime = 0;
  }
}

void Angler::FishReset() {
  isfishing = isfinishing = false;
  fishtime = 0;
  fishrate = kNoLookYet;
  PanelFishing.water.SetLit(false);
  PanelFishing.water.SetValue(0);
}

void Angler::StartFish() {
  ui::Log& log = PanelFishing.log;
  if (isfishing) return log.Write("<color=red>你已经下了杆！</color>");
  if (isfinishing) return log.Write(kStillReeling);
  log.Write("开始下杆……");
  PanelFishing.landed.Hide();
  core.feedback.OnProcess("下杆中", kRodSeconds);
  routines.Start(StartFishing());
}

Routine Angler::StartFishing() {
  co_await Seconds(kRodSeconds);
  fishtime = 0;
  isfishing = true;
  PanelFishing.water.SetLit(true);
}

void Angler::Fishing() {
  fishrate = core.draws.Fraction();
  const Look& look = BandOf(kWater, fishrate);
  PanelFishing.log.Write(std::string(look.line));
  PanelFishing.water.SetValue(look.stir);
}

void Angler::FinishFish() {
  ui::Log& log = PanelFishing.log;
  if (!isfishing) return log.Write("<color=red>你还没下杆！</color>");
  if (isfinishing) return log.Write(kStillReeling);
  // fishrate holds this marker from FishReset until the first look, so a look has to come before
  // reeling in.
  if (fishrate == kNoLookYet) {
    return log.Write("<color=blue>刚下杆就想收杆？小伙子你还是太年轻了！</color>");
  }
  log.Write("开始收杆……");
  core.feedback.OnProcess("收杆中", kRodSeconds);
  routines.Start(FinishFishing());
}

Routine Angler::FinishFishing() {
  // Clearing isfishing stops Tick, so the look that the player reacted to stays in fishrate over
  // the wait, while isfinishing keeps StartFish from casting.
  isfishing = false;
  isfinishing = true;
  co_await Seconds(kRodSeconds);

  const Catch caught = DrawCatch(fishrate, core.draws);
  std::string line(caught.line);
  if (caught.money > 0) core.grants.AddMoney(caught.money);
  if (!caught.item.empty()) {
    line += core.lookups.ciname(caught.item);
    core.grants.AddItem(caught.item, 1);
    PresentItem(PanelFishing.landed, core.gameData, caught.item);
    PanelFishing.landed.Show();
  }
  PanelFishing.log.Write(std::move(line));
  // Has to come last, since DrawCatch needs fishrate; it also clears isfinishing and so allows the
  // next cast.
  FishReset();
}

}  // namespace vantrell
