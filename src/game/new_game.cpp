/*
 * Takes the player from the new-game panel to a running game. Name, portrait and rolled values are
 * held in members while the panel is open, and nothing touches the running game until `Begin`. If
 * the automatic slot is occupied, a second panel asks first and then continues with the remembered
 * choice. `Begin` fills a fresh save from the catalogue, adopts it, applies gifts and rolls, and
 * finally wakes the story.
 */
#include "game/new_game.h"

#include <optional>

#include "core/save_slots.h"
#include "core/slot_files.h"
#include "online/journal.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

// One line of the stats panel: its caption, its inclusive range and the setter for the hero. The
// table's index is shared with `startstats` and the panel's rows, so a new line also needs a
// larger `startstats`, now 13. The setters for 生命 and 内力 assign the limit first and then fill the
// current value up to it.
struct RolledValue {
  std::string_view title;
  int least, most;
  void (*apply)(Character&, int);
};

// In the order in which they are drawn, shown and applied.
constexpr RolledValue kRolledValues[] = {
    {"生命", 80, 120, [](Character& hero, int n) { hero.SetHp(hero.Hplimit = n); }},
    {"内力", 80, 120, [](Character& hero, int n) { hero.SetMp(hero.Mplimit = n); }},
    {"攻击", 20, 40, [](Character& hero, int n) { hero.Attack = n; }},
    {"防御", 20, 40, [](Character& hero, int n) { hero.Defend = n; }},
    {"速度", 5, 15, [](Character& hero, int n) { hero.Speed = n; }},
    {"拳掌", 10, 30, [](Character& hero, int n) { hero.Quan = n; }},
    {"刀剑", 10, 30, [](Character& hero, int n) { hero.Dao = n; }},
    {"棍棒", 10, 30, [](Character& hero, int n) { hero.Gun = n; }},
    {"暗器", 10, 30, [](Character& hero, int n) { hero.Anqi = n; }},
    {"内功", 10, 30, [](Character& hero, int n) { hero.Nei = n; }},
    {"医术", 10, 30, [](Character& hero, int n) { hero.Yi = n; }},
    {"毒术", 10, 30, [](Character& hero, int n) { hero.Du = n; }},
    {"悟性", 5, 99, [](Character& hero, int n) { hero.Smart = n; }},
};

/// What a hero of a certain name starts with.
struct NameGift {
  std::string_view Name;
  std::string_view skill;
  std::string_view weapon;
  int money = 0;
};

// A typed name must match exactly. Fields left out stay empty or zero and give nothing: 萧峰 brings
// a skill but neither weapon nor money.
constexpr NameGift kNameGifts[] = {
    {"萧峰", "降龙十八掌"},
    {"黄蓉", "打狗棒法"},
    {"韦小宝", "化骨绵掌"},
    {"Tavrosk", "龙啸穿云枪", "龙啸枪"},
    {"令狐冲", "五岳剑法"},
    {.Name = "Harlumet", .money = 80'000},
    {.Name = "Vostrik", .money = 80'000},
    {"盗圣", "徒手摘星"},
    {"Rasketol", "九阳神功"},
};

constexpr int kStartingDepot = 150;

std::string PortraitName(int number) { return fmt::format("Character{}", number); }

/// What the automatic slot keeps, as the player is told.
struct AutoSlot {
  std::string told;
  bool readable;  // so that loading it and saving it under another name would keep it
};

/// Nothing when there is no automatic slot.
std::optional<AutoSlot> KeptInAutoSlot(const Platform& platform) {
  // Three outcomes: no slot gives nothing, an unreadable one gives a warning without a hero's
  // name, and a readable one names the hero and the day.
  const std::optional<SlotHero> kept = HeroIn(platform, kAutoSlot);
  if (!kept) return std::nullopt;
  if (!kept->isReadable) {
    return AutoSlot{"自动存档里有一份读不出的存档。\n新侠客的第一次自动存档会替换掉它。", false};
  }
  // Without a mark there is no key to look a trade up by, so the lookup is skipped.
  const bool isTrading = !kept->mark.empty() &&
                         IsTradeKeptFor(platform.preferences, HeroMarkOf(kAutoSlot, kept->mark));
  return AutoSlot{
      fmt::format("自动存档里是{}，第{}天。{}\n新侠客的第一次自动存档会替换掉他。",
                  ui::Literal(kept->name), kept->day, isTrading ? "\n他还有交易没有结果。" : ""),
      true};
}

}  // namespace

NewGame::NewGame(Core& core)
    : core(core), PanelStart(core.screen, "game/NewGame"), replace(core.screen, "game/Replace") {
  // Numbers start at 0 and captions at 1: the button 头像1 calls `StartProfile(0)`, which shows
  // `Character0`.
  for (int number = 0; number < kPortraits; ++number) {
    PanelStart.portraits
        .Add(fmt::format("头像{}", number + 1), [this, number] { StartProfile(number); })
        .SetPicture(PortraitName(number));
  }
  // Creates the rows that `StartStats` later fills by index, so it must run before the first roll.
  for (const RolledValue& value : kRolledValues) {
    PanelStart.stats.Add().title.SetText(std::string(value.title));
  }
  PanelStart.heroName.OnChange([this] { StartName(); });
  PanelStart.roll.OnTap([this] { StartStats(); });
  PanelStart.start.OnTap([this] { StartConfim(Opening::kPlay); });
  PanelStart.skip.OnTap([this] { StartConfim(Opening::kSkip); });
  PanelStart.close.OnTap([&core] { core.scenes.Load(SceneId::StartGame); });
  // `asked` was set by `StartConfim` just before this panel was shown, so 跳过剧情 still skips after
  // the question.
  replace.start.OnTap([this] {
    replace.Hide();
    Begin(asked);
  });
}

void NewGame::ListNeeds(Needs& needs) {
  for (const NameGift& gift : kNameGifts) {
    needs.Add(Needs::kSkill, gift.skill);
    needs.Add(Needs::kEquip, gift.weapon);
  }
  // This item and the two messages repeat literals used in `GiveGuide` and `Begin`; change them
  // together.
  needs.Add(Needs::kItem, "任务攻略");
  needs.AddAll(Needs::kMessage, std::array{"游戏开始", "跳过开始"});
}

void NewGame::StartGame() {
  PanelStart.Show();
  StartStats();
  StartProfile(0);
  PanelStart.heroName.SetText("Tobrin");
  // Called directly, so `startname` matches the field whether or not `SetText` reports a change.
  StartName();
}

void NewGame::StartStats() {
  for (int i = 0; i < std::ssize(startstats); ++i) {
    // The upper argument is one past `most`, so 生命 is drawn with 80 and 121 to let 120 come up.
    startstats[i] = core.draws.Range(kRolledValues[i].least, kRolledValues[i].most + 1);
    PanelStart.stats[i].rolled.SetText(std::to_string(startstats[i]));
  }
}

void NewGame::StartProfile(int number) {
  startprofile = PortraitName(number);
  PanelStart.portrait.SetPicture(startprofile);
  for (int i = 0; i < kPortraits; ++i) PanelStart.portraits[i].SetLit(i == number);
}

// Stops on an empty name, and stops to ask when the automatic slot holds anything, even a save
// that cannot be read.
void NewGame::StartConfim(Opening opening) {
  if (startname.empty()) return core.feedback.InfoShow("请输入姓名！");
  if (std::optional<AutoSlot> kept = KeptInAutoSlot(core.platform)) {
    asked = opening;
    replace.kept.SetText(kept->told);
    replace.advice.SetShown(kept->readable);  // a slot that cannot be read cannot be kept so
    return replace.Show();
  }
  Begin(opening);
}

void NewGame::Begin(Opening opening) {
  SaveData game;
  game.SaveNum.assign(kStartingSaveNum.begin(), kStartingSaveNum.end());
  // These are copies, so play changes the save's records while the catalogue keeps its starting
  // values for later use.
  game.Map = core.gameData.Map;
  game.Mission = core.gameData.Mission;
  game.Npc = core.gameData.Npc;
  game.Character = core.gameData.Character;
  game.Depotnum = kStartingDepot;
  game.Character.SetName(startname);
  // Adoption must come before the grants and rolled values below, which work on the running game
  // through `core`.
  core.Adopt(std::move(game));

  GiveGuide(core);
  GiveNameGift();  // before the rolled values: a gifted skill goes by the template's aptitude
  ApplyRolledValues();
  core.hero.Profile = startprofile;
  PanelStart.Hide();
  // Sent last, so that the story finds the hero complete with name, gifts, values and portrait.
  core.story.BroadcastFlowMessage(opening == Opening::kPlay ? "游戏开始" : "跳过开始");
}

// Only a gift of money brings the greeting; skills and weapons are granted without it.
void NewGame::GiveNameGift() {
  const NameGift* gift = FindLast(kNameGifts, startname);
  if (!gift) return;
  if (!gift->skill.empty()) core.grants.AddSkill(gift->skill);
  if (!gift->weapon.empty()) core.grants.AddEquip(gift->weapon, "orange");
  if (gift->money > 0) {
    core.grants.AddMoney(gift->money);
    core.feedback.InfoShow(fmt::format("好巧哦，你也是{}？", gift->Name));
  }
}

// The setters overwrite rather than add, so the template's own numbers for these thirteen values
// do not survive.
void NewGame::ApplyRolledValues() {
  for (std::size_t i = 0; i < startstats.size(); ++i)
    kRolledValues[i].apply(core.hero, startstats[i]);
}

void GiveGuide(Core& core) {
  // The check makes repeated calls harmless to the count: both a new game and every load come
  // through here.
  if (!core.lookups.ItemCheck("任务攻略", 1)) core.grants.AddItem("任务攻略", 1);
}

}  // namespace vantrell
