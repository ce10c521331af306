/*
 * Runs a dice game and a hand game for chips, both built on one stake and one flag for a game
 * under way. The player picks a game, raises the stake chip by chip with CasinoAdd and then
 * guesses; Settle adds or takes a multiple of the stake, and CasinoReset clears the round. While
 * iscasino is set, the player can neither leave nor change games.
 */
#include "daily/casino.h"

namespace vantrell {
namespace {

constexpr std::string_view kChip = "筹码";
constexpr int kChipValue = 1000;
constexpr int kBetsPerDay = 500;

constexpr int kTumbles = 12;  // of each die
constexpr float kTumbleSeconds = 0.05f;
constexpr int kLargestSmall = 10;

// Each beats the next, and the last the first.
constexpr std::string_view kHandNames[] = {"石头", "剪刀", "布"};
constexpr int kHandCount = std::size(kHandNames);
constexpr int kThrows = 3;
constexpr int kThrowsToWin = 2;
constexpr int kHandsPay = 2;   // stakes, when the player wins the game
constexpr int kHandsCost = 3;  // and when the house does

std::string HandPicture(int hand) { return fmt::format("Hand{}", kHandNames[hand]); }
std::string Verdict(bool won) { return won ? "你赢了！" : "庄家赢了！"; }

}  // namespace

Casino::Casino(Core& core) : core(core), PanelCasino(core.screen, "daily/Casino") {
  PanelCasino.chooseDice.OnTap([this] { CasinoGame(kDice); });
  PanelCasino.chooseHands.OnTap([this] { CasinoGame(kHands); });
  PanelCasino.bet.OnTap([this] { CasinoAdd(); });
  PanelCasino.close.OnTap([this] { CloseCasino(); });
  PanelCasino.diceArea.big.OnTap([this] { CasinoDaXiao(false); });
  PanelCasino.diceArea.small.OnTap([this] { CasinoDaXiao(true); });
  for (int hand = 0; hand < kHandCount; ++hand) {
    PanelCasino.handArea.hands
        .Add(std::string(kHandNames[hand]), [this, hand] { CasinoCaiQuan(hand); })
        .SetPicture(HandPicture(hand));
  }
}

void Casino::ListNeeds(Needs& needs) { needs.Add(Needs::kItem, kChip); }

void Casino::OpenCasino() {
  PanelCasino.Show();
  ShowGame(std::nullopt);
  CasinoReset();
}

void Casino::CloseCasino() {
  if (iscasino) return core.feedback.InfoShow("存在进行中的赌局，无法退出赌场！");
  PanelCasino.Hide();
}

void Casino::CasinoGame(Game kind) {
  if (iscasino) return core.feedback.InfoShow("请完成当前赌局！");
  casinokind = kind;
  ShowGame(kind);
  PanelCasino.diceArea.result.SetText("欢迎来到猜大小游戏，祝你好运！");
  for (ui::Label& die : PanelCasino.diceArea.dice) die.SetText("6");
  PanelCasino.handArea.result.SetText("欢迎来到猜拳游戏，祝你好运！");
  PanelCasino.handArea.house.Hide();
  // Drops the stake along with the old game: one that was checked for dice, at one chip per stake,
  // might not cover a loss at hands, at three.
  CasinoReset();
}

void Casino::CasinoAdd() {
  int& betsToday = core.saveData.SaveNum[kBetsToday];
  if (betsToday >= kBetsPerDay) return core.feedback.InfoShow("每日最多只能下注500次！");
  // Reckoned for the stake after this raise: going from 4 to 5 needs 15 chips at hands and 5 at
  // dice.
  const int worstLoss = (casinopoint + 1) * (casinokind == kHands ? kHandsCost : 1);
  if (worstLoss > core.lookups.ItemNum(kChip)) return core.feedback.InfoShow("筹码不足！");
  ++casinopoint;
  // Counts raises, not games; changing the game clears the stake but not this count.
  ++betsToday;
  ShowStake();
}

void Casino::CasinoDaXiao(bool guessSmall) {
  if (casinopoint == 0) return core.feedback.InfoShow("你还没有下注！");
  // Taps during the tumble are ignored, as iscasino stays set until the routine reaches Settle.
  if (!iscasino) routines.Start(daxiao(guessSmall));
}

Routine Casino::daxiao(bool guessSmall) {
  DiceArea& area = PanelCasino.diceArea;
  iscasino = true;
  area.result.SetText("");
  (guessSmall ? area.small : area.big).SetLit(true);

  std::vector<int> pips;
  for (ui::Label& die : area.dice) {
    die.SetLit(true);
    pips.emplace_back();
    for (int tumble = 0; tumble < kTumbles; ++tumble) {
      co_await Seconds(kTumbleSeconds);
      // Each tumble overwrites the one before, so the twelfth is the result; a die takes 12 * 0.05
      // = 0.6 seconds.
      pips.back() = core.draws.Range(1, 7);
      die.SetText(std::to_string(pips.back()));
    }
    die.SetLit(false);
  }

  // Three alike lose for either guess: 4, 4, 4 adds up to 12, yet a guess of big loses.
  const bool triple = pips[0] == pips[1] && pips[1] == pips[2];
  const bool small = pips[0] + pips[1] + pips[2] <= kLargestSmall;
  const bool won = !triple && small == guessSmall;
  area.result.SetText((triple  ? "三个点数相同，"
                       : small ? "点数为小，"
                               : "点数为大，") +
                      Verdict(won));
  (guessSmall ? area.small : area.big).SetLit(false);
  Settle(won ? 1 : -1);
}

void Casino::CasinoCaiQuan(int hand) {
  if (casinopoint == 0) return core.feedback.InfoShow("你还没有下注！");
  HandArea& area = PanelCasino.handArea;
  const int house = core.draws.Range(0, kHandCount);
  area.house.SetPicture(HandPicture(house));
  area.house.Show();
  area.house.Replay();

  const bool drawn = house == hand;
  // For hand 2 this is 3 % 3 = 0, which lets the last hand beat the first.
  const bool won = house == (hand + 1) % kHandCount;
  if (won) ++casinosuccess;
  // A drawn first throw uses up one of the three, so the player then has to win both others; a
  // later draw is thrown again without being counted.
  if (casinoturn == 0 || !drawn) ++casinoturn;  // the first throw counts even when it is drawn
  iscasino = true;

  std::string result = drawn ? "平局！" : Verdict(won);
  if (casinoturn == kThrows) {
    const bool wonGame = casinosuccess >= kThrowsToWin;
    result += fmt::format("\n3局结束，你赢了{}局\n{}", casinosuccess, Verdict(wonGame));
    // Comes after the text is built, since Settle resets casinosuccess.
    Settle(wonGame ? kHandsPay : -kHandsCost);
  }
  area.result.SetText(std::move(result));
}

void Casino::CasinoExchange() {
  const int chips = core.lookups.ItemNum(kChip);
  if (chips <= 0) return core.feedback.InfoShow("你没有筹码可以兑换！");
  const int money = Product(chips, kChipValue);
  core.hero.SetMoney(Sum(core.hero.Money(), money));
  core.feedback.InfoShow(fmt::format("兑换了{}金钱", money));
  core.grants.AddItem(kChip, -chips);
}

void Casino::Settle(int stakes) {
  // A stake of 4 lost at hands takes 12 chips. This has to precede CasinoReset, which clears the
  // stake.
  core.grants.AddItem(kChip, stakes * casinopoint);
  CasinoReset();
}

void Casino::CasinoReset() {
  casinopoint = casinoturn = casinosuccess = 0;
  iscasino = false;
  ShowStake();
}

void Casino::ShowGame(std::optional<Game> game) {
  // An empty optional equals neither game, so nullopt hides both areas and switches betting off.
  PanelCasino.chooseDice.SetLit(game == kDice);
  PanelCasino.diceArea.SetShown(game == kDice);
  PanelCasino.chooseHands.SetLit(game == kHands);
  PanelCasino.handArea.SetShown(game == kHands);
  PanelCasino.bet.SetEnabled(game.has_value());
}

void Casino::ShowStake() {
  PanelCasino.stake.SetText(fmt::format("下注：{}", casinopoint));
  PanelCasino.chips.SetText(fmt::format("筹码：{}", core.lookups.ItemNum(kChip)));
}

}  // namespace vantrell
