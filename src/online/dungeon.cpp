/*
 * Runs the dungeon's battles of one against four. Opening the panel resumes the kept payments and
 * lists the tiers; choosing a tier keeps an energy payment and starts the battle; a victory comes
 * back through the battle's signal, which keeps a second payment and deals the cards. Both
 * payments share one journal, so its steps must cope with entries that carry either set of fields.
 * Pieces taken from the cards are followed by number until they have been given, and then the slot
 * is saved.
 */
#include "online/dungeon.h"

namespace vantrell {
namespace {

constexpr int kEnergyPerBattle = 3;

struct Tier {
  const char* title;
  std::array<std::string_view, 4> enemys;
};

// The order within a tier matters: FubenOpen takes the last name for the tier's picture and level,
// and leaves the tier out if the save has nobody of that name.
constexpr Tier kTiers[kDungeonTiers] = {
    {"一层 市井泼皮", {"小混混", "小混混", "小喽啰", "小喽啰"}},
    {"二层 四派高手", {"武当高手", "少林高手", "华山高手", "丐帮高手"}},
    {"三层 武林名宿", {"江湖高手", "江湖高手", "武林高手", "武林高手"}},
    {"四层 盗门群雄", {"江洋大盗", "黑白大盗", "盗门老祖", "盗门高手"}},
    {"五层 恶名昭彰", {"无恶不作", "无人不杀", "穷凶极恶", "恶贯满盈"}},
    {"六层 异域来客", {"Quendor", "Harlumet", "Vostrik", "Olbrisa"}},
    {"七层 上古四凶", {"饕餮", "混沌", "梼杌", "穷奇"}},
    {"八层 东瀛诸神", {"天照大神", "伊邪那岐", "八岐大蛇", "须佐之男"}},
    {"九层 武学绝顶", {"Tobrin", "林远图", "黄裳", "独孤求败"}}};

// The bounds accumulate, so a rarity's chance is its bound less the one before: purple has 0.92 -
// 0.85, or 7 percent.
constexpr Band<std::string_view> kCardRarities[] = {{0.40f, "white"}, {0.75f, "lime"},
                                                    {0.85f, "cyan"},  {0.92f, "purple"},
                                                    {0.97f, "red"},   {1, "orange"}};

// The levels of a tier's cards, both included.
constexpr int LowestLevel(int tier) { return 30 + 5 * tier; }
// Tiers count from 0: the first spans levels 30 to 40 and the last 70 to 80. Neighbours overlap,
// as 35 to 40 belongs to both of the first two.
constexpr int HighestLevel(int tier) { return 40 + 5 * tier; }

}  // namespace

BattleTerms DungeonTerms(int tier) {
  const auto& names = kTiers[tier].enemys;
  return {.enemys = {names.begin(), names.end()}, .isfuben = tier};
}

// The pointers lead into `catalogue`, which must outlive the result.
std::vector<const Equip*> DungeonPool(const GameData& catalogue, int tier) {
  std::vector<const Equip*> pool;
  for (const Equip& piece : catalogue.Equip) {
    if (piece.Level >= LowestLevel(tier) && piece.Level <= HighestLevel(tier)) {
      pool.push_back(&piece);
    }
  }
  return pool;
}

std::vector<Reward> DrawDungeonCards(const GameData& catalogue, int tier, Draws& draws) {
  const std::string rarity(BandOf(kCardRarities, draws.Fraction()));
  const std::vector<const Equip*> pool = DungeonPool(catalogue, tier);
  // Integer division raises the bound at every second tier: tier 0 gives 1, tiers 1 and 2 give 2,
  // tier 8 gives 5.
  const int bound = std::min(7, (tier + 1) / 2 + 1);
  std::vector<Reward> cards;
  // The limit is drawn anew before each card, so large hands are rarer than one draw would make
  // them. A template may come twice, and an empty pool gives no cards.
  while (!pool.empty() && std::ssize(cards) < draws.Range(1, bound)) {
    cards.push_back({kRewardEquip, draws.Pick(pool)->Name, rarity});
  }
  return cards;
}

Dungeon::Dungeon(Core& core, Calls& calls, Account& account, Battle& battle, Rewards& rewards,
                 SaveSlots& saves)
    : core(core),
      calls(calls),
      account(account),
      battle(battle),
      rewards(rewards),
      saves(saves),
      PanelFuben(core.screen, "副本",
                 fmt::format("每战以一敌四，消耗{}点精力。副本里生死不论，挑战前请先存档。",
                             kEnergyPerBattle)) {
  battle.results.dungeonWon.Connect([this](DungeonVictory victory) { FubenReward(victory); });
  DefinePayments();
  // What a victory won reaches the slot as it arrives.
  core.grants.equipGiven.Connect([this](int number) {
    // Pieces from elsewhere raise the same signal; erase finds no number for them, and nothing is
    // saved here.
    if (awaited.erase(number) > 0) this->saves.SaveInPlace();
  });
}

void Dungeon::ListNeeds(Needs& needs) {
  for (const Tier& tier : kTiers) needs.AddAll(Needs::kPerson, tier.enemys);
}

void Dungeon::FubenOpen() {
  if (!account.RequireRecord()) return;
  payments.Resume({.prefix = kUpdateFailed});
  PanelFuben.offers.Clear();
  for (int tier = 0; tier < kDungeonTiers; ++tier) {
    const Npc* last = FindLast(core.saveData.Npc, kTiers[tier].enemys.back());
    if (!last) continue;
    const std::string terms = fmt::format("对手约{}级\n掉落{}-{}级装备", last->Level,
                                          LowestLevel(tier), HighestLevel(tier));
    PanelFuben.Add(kTiers[tier].title, terms, "挑战", [this, tier] { FubenChoose(tier); })
        .icon.SetPicture(NpcIcon(last->Name), last->Rarity);
  }
  ShowEnergy();
  PanelFuben.Show();
}

void Dungeon::FubenChoose(int tier) {
  if (account.Energy() < kEnergyPerBattle) return core.feedback.InfoShow("精力不足！");
  // The energy is spent before the battle starts: a battle whose energy cannot be kept is not
  // fought, or it would cost nothing.
  if (!payments.Begin({{"key", NewRequestKey()}, {"energy", std::to_string(-kEnergyPerBattle)}},
                      {.prefix = kUpdateFailed})) {
    return;
  }
  // Begin returns once the entry is kept and its request handed on, so the battle does not wait
  // for the backend's answer.
  battle.Start(DungeonTerms(tier));
  ShowEnergy();
}

void Dungeon::FubenReward(const DungeonVictory& victory) {
  payments.Begin({{"key", NewRequestKey()},
                  {"wulin", std::to_string(victory.coins)},
                  {"point", std::to_string(victory.points)}},
                 {.prefix = kUpdateFailed});
  const std::vector<Reward> cards = DrawDungeonCards(core.gameData, victory.tier, core.draws);
  // Saved before the cards are shown: the pieces arrive later, and each causes a save of its own
  // through the handler in the constructor.
  saves.SaveInPlace();
  rewards.Show(cards, [this](int number) { awaited.insert(number); });
}

void Dungeon::DefinePayments() {
  TradeSteps& steps = payments.steps;
  steps.isWhole = [](const wire::Row& entry) { return !entry.Text("key").empty(); };
  // The change is the request itself.
  steps.send = [this](const wire::Row& entry, const std::string& key, const wire::Row&,
                      Cloud::Done heard) {
    // A battle's entry brings only energy, as "-3", and a victory's only coins and points.
    account.ChangeKept({.wulin = Amount(entry.Text("wulin")),
                        .point = Amount(entry.Text("point")),
                        .energy = ParseInt(entry.Text("energy")).value_or(0)},
                       key, std::move(heard));
  };
  // A battle's energy is spent from its start.
  steps.price = [](const wire::Row& entry) {
    // Turns the stored change into a positive price: "-3" holds 3. A victory's entry has no energy
    // and holds 0, so winnings do not touch what is held.
    return RecordChange{.energy = -std::min(ParseInt(entry.Text("energy")).value_or(0), 0)};
  };
  steps.tellDone = [this](const wire::Row&) { ShowEnergy(); };
  // Another device may have spent the energy meanwhile.
  steps.tellRefused = [this](const wire::Row&, wire::Code why) {
    core.feedback.InfoShow(why == wire::Code::kNotEnough ? "精力不足！" : std::string(kPushFailed));
    ShowEnergy();
  };
}

void Dungeon::ShowEnergy() {
  PanelFuben.purse.SetText(fmt::format("当前精力：{}/{}", account.Energy(), kDailyEnergy));
}

}  // namespace vantrell
