/*
 * Fills the notice board with random bounties on people suited to the hero's level and follows
 * them from offered to taken to completed. The list lives in the save data, where XuanShangNew
 * replaces it and charges fame for bounties still in progress. XuanShangShow redraws the rows from
 * that list, and accepting or handing in changes a bounty's state and then redraws, so the board
 * follows the saved state.
 */
#include "daily/bounties.h"

#include <algorithm>
#include <span>

namespace vantrell {
namespace {

constexpr std::string_view kTargets[] = {
    "木头人",   "蜘蛛",     "黑虎",   "黑虎王", "强盗",     "强盗王",   "飞龙寨帮众", "飞龙寨主",
    "幼年野猪", "成年野猪", "野猪王", "田剥光", "契丹步兵", "契丹骑兵", "契丹将军"};
// These names are all in kTargets too, the list that ListNeeds declares; a new one has to go there
// as well.
constexpr std::string_view kVeteranTargets[] = {"契丹将军", "契丹骑兵", "田剥光", "飞龙寨主",
                                                "契丹步兵"};
constexpr int kVeteranLevel = 45;
constexpr int kLevelWindow = 10;
constexpr int kFameLost = 5;  // for each bounty that was taken and not handed in

struct Payment {
  int code;
  std::string_view title;
  void (Grants::*grant)(int);
};

// Links the code kept in a reward's Price to its title and to the grant that pays it, so
// RewardText and XuanShangComplete agree. A reward with another code is neither listed nor paid.
constexpr Payment kPayments[] = {{kRewardMoney, "金钱", &Grants::AddMoney},
                                 {kRewardFame, "声望", &Grants::AddFame},
                                 {kRewardExp, "经验", &Grants::AddExp}};

const Payment* PaymentOf(const DepotGoods& reward) {
  const Payment* payment = std::ranges::find(kPayments, reward.Price, &Payment::code);
  return payment == std::end(kPayments) ? nullptr : payment;
}

Mission RollBounty(const Npc& target, Draws& draws) {
  const int defeats = draws.Range(5, 11);
  const int level = target.Level;
  // Eight defeats at level 15 give 8 * 240 = 1920 money plus 0 to 4, fame 8 * 0.5 * 2 = 8 plus 1
  // or 2, and 8 * 560 = 4480 experience.
  const int money = defeats * (15 * level + 15) + draws.Range(0, 5);
  const float renown = static_cast<float>(defeats) * 0.5f * (static_cast<float>(level + 5) / 10);
  const int fame = Truncate(renown + static_cast<float>(draws.Range(1, 3)));
  const int exp = defeats * (35 * level + 35);
  return {.Name = target.Name,
          .Kind = std::to_string(defeats),
          .State = std::string(Mission::kNotAccepted),
          .Reward = {{"", kRewardMoney, money}, {"", kRewardFame, fame}, {"", kRewardExp, exp}}};
}

// Kind holds the number of defeats asked for, as text; text that is no number counts as 0, which a
// Step of 0 already meets.
bool IsMet(const Mission& bounty) { return bounty.Step >= ParseInt(bounty.Kind).value_or(0); }

std::string ProgressText(const Mission& bounty) {
  return fmt::format("目标数：{}/{}", bounty.Step, bounty.Kind);
}

std::string RewardText(const Mission& bounty) {
  std::string text = "奖励：";
  for (const DepotGoods& reward : bounty.Reward) {
    if (const Payment* payment = PaymentOf(reward))
      text += fmt::format(" {}+{}", payment->title, reward.Num);
  }
  return text;
}

}  // namespace

std::vector<const Npc*> BountyTargets(const GameData& gameData, int heroLevel) {
  const bool veteran = heroLevel >= kVeteranLevel;
  using Names = std::span<const std::string_view>;
  std::vector<const Npc*> targets;
  for (const std::string_view name : veteran ? Names(kVeteranTargets) : Names(kTargets)) {
    const Npc* npc = FindLast(gameData.Npc, name);
    // A hero of level 30 gets targets from level 20 to 40; from level 45 on, the short list
    // applies whatever the level of its people. Names that the game data lacks are passed over.
    if (npc && (veteran || std::abs(npc->Level - heroLevel) <= kLevelWindow))
      targets.push_back(npc);
  }
  return targets;
}

Bounties::Bounties(Core& core)
    : core(core),
      PanelXuanShang(core.screen, "daily/BountyBoard"),
      PanelXuanShangDetail(core.screen, "daily/OwnBounties") {}

void Bounties::ListNeeds(Needs& needs) { needs.AddAll(Needs::kPerson, kTargets); }

void Bounties::XuanShangNew() {
  std::vector<Mission>& bounties = core.saveData.Xuanshang;
  for (const Mission& bounty : bounties) {
    // A bounty whose target is met but which was not handed in is still in progress and costs fame
    // too.
    if (bounty.State == Mission::kInProgress) core.grants.AddFame(-kFameLost);
  }
  bounties.clear();

  std::vector<const Npc*> targets = BountyTargets(core.gameData, core.hero.Level);
  if (targets.empty()) return;
  for (int left = core.draws.Range(2, 5); left > 0; --left) {
    const auto target = targets.begin() + core.draws.Range(0, static_cast<int>(targets.size()));
    bounties.push_back(RollBounty(**target, core.draws));
    // Keeps the day's targets distinct while there are enough. The last one stays in the pool, so
    // with two targets and four bounties it is named three times. RollBounty comes first, as erase
    // invalidates the iterator.
    if (targets.size() >= 2) targets.erase(target);
  }
}

void Bounties::XuanShangShow() {
  PanelXuanShang.Show();
  PanelXuanShang.bounties.Clear();
  for (int index = 0; index < std::ssize(core.saveData.Xuanshang); ++index) {
    const Mission& bounty = core.saveData.Xuanshang[index];
    const bool offered = bounty.State == Mission::kNotAccepted;
    const bool taken = bounty.State == Mission::kInProgress;

    BountyRow& row = PanelXuanShang.bounties.Add();
    row.SetLit(taken && IsMet(bounty));
    row.icon.SetPicture(NpcIcon(bounty.Name), RarityOf(core.gameData.Npc, bounty.Name));
    row.title.SetText("悬赏：" + bounty.Name);
    row.progress.SetText(offered || taken ? ProgressText(bounty) : "目标数：已完成悬赏");
    row.rewards.SetText(RewardText(bounty));
    row.accept.SetShown(offered);
    // The handlers keep the index, not a reference, as XuanShangNew empties and refills the list.
    row.accept.OnTap([this, index] { XuanShangReceive(index); });
    row.handIn.SetShown(taken);
    row.handIn.OnTap([this, index] { XuanShangComplete(index); });
  }
}

void Bounties::XuanShangDetail() {
  std::string lines;
  for (const Mission& bounty : core.saveData.Xuanshang) {
    if (bounty.State != Mission::kInProgress) continue;
    lines += fmt::format("\n\n{}  {}", bounty.Name, ProgressText(bounty));
  }
  if (lines.empty()) return core.feedback.InfoShow("当前没有进行中的悬赏！");
  PanelXuanShangDetail.summary.SetText("你的当前悬赏：" + lines);
  PanelXuanShangDetail.Show();
}

void Bounties::XuanShangReceive(int index) {
  core.saveData.Xuanshang[index].State = Mission::kInProgress;
  XuanShangShow();
}

void Bounties::XuanShangComplete(int index) {
  Mission& bounty = core.saveData.Xuanshang[index];
  if (!IsMet(bounty)) return core.feedback.InfoShow("未达到目标！");
  for (const DepotGoods& reward : bounty.Reward) {
    if (const Payment* payment = PaymentOf(reward)) (core.grants.*payment->grant)(reward.Num);
  }
  // From here on the hand-in button is hidden, and XuanShangNew charges nothing for this bounty.
  bounty.State = Mission::kCompleted;
  XuanShangShow();
}

}  // namespace vantrell
