/*
 * Runs a game of matching pairs against the clock and pays a herb for winning. Choosing a
 * difficulty deals a shuffled deck, taps turn cards over and count pairs, and Tick alone decides
 * whether the game is won or lost. A cardtime of 0 marks that no game runs, and both endings go
 * through HerbResetCard.
 */
#include "daily/herb_cards.h"

namespace vantrell {
namespace {

struct Difficulty {
  std::string_view caption;
  float seconds;
  float goodsChance;
};

constexpr Difficulty kDifficulties[] = {{"简单", 22, 0}, {"普通", 14, 0.05f}, {"困难", 11, 0.1f}};

// In both, the second half is poisonous.
constexpr std::string_view herbs[] = {"三七", "山药", "黄连", "当归", "枸杞",
                                      "蟾蜍", "蜈蚣", "毒蛇", "蝎子", "黑寡妇"};
constexpr int kEasyHerbs[] = {0, 1, 2, 5, 6, 7};
constexpr std::string_view kGoods = "货物";

constexpr int kPairs = 6;
using Deck = std::array<int, std::size_t{2} * kPairs>;
// Holds each number twice, and must be extended by hand if kPairs grows.
constexpr Deck kDeck = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

Deck ShuffleArray(Deck deck, Draws& draws) {
  const int size = std::ssize(deck);
  for (int i = 0; i < size; ++i) std::swap(deck[i], deck[draws.Range(i, size)]);
  return deck;
}

}  // namespace

// The poison skill adds a chance of skill / 500 to draw from the poisonous half alone, so 100 adds
// 20%. The ordinary draw can yield poison too: the upper bound of Range is excluded, so tier 0
// picks among the first five easy herbs, two of them poisonous. Tier 1 leaves out the last herb,
// and tier 2 raises its lower bound at random, which favours the later ones.
std::string_view HerbPrize(int tier, int poison, Draws& draws) {
  if (tier > 0 && draws.Chance(kDifficulties[tier].goodsChance)) return kGoods;
  const bool poisonous = draws.Chance(static_cast<float>(poison) / 500);
  if (tier == 0) return herbs[kEasyHerbs[poisonous ? draws.Range(3, 6) : draws.Range(0, 5)]];
  if (poisonous) return herbs[draws.Range(5, 10)];
  return herbs[tier == 1 ? draws.Range(0, 9) : draws.Range(draws.Range(0, 4), 10)];
}

HerbCards::HerbCards(Core& core) : core(core), HerbCard(core.screen, "daily/HerbCards") {
  for (int i = 0; i < std::ssize(kDifficulties); ++i) {
    HerbCard.difficulties.Add(
        fmt::format("{} {}秒", kDifficulties[i].caption, General(kDifficulties[i].seconds)),
        [this, i] { HerbPlayCard(i); });
  }
}

void HerbCards::ListNeeds(Needs& needs) {
  needs.AddAll(Needs::kItem, herbs);
  needs.Add(Needs::kItem, kGoods);
}

void HerbCards::HerbOpenCard() {
  HerbCard.Show();
  HerbResetCard();
}

void HerbCards::Tick(float seconds) {
  if (!HerbCard.IsShown()) return;
  HerbCard.CardTime.SetText("时间：" + General(cardtime) + "s");
  HerbCard.timeLeft.SetValue(cardtime);
  // The label and gauge are set before this return, so they also show 0 once a game has ended.
  if (cardtime <= 0) return;

  cardtime -= seconds;
  // Time is checked first: a last pair found in the frame in which the time runs out still loses.
  if (cardtime <= 0) {
    core.feedback.InfoShow("采药失败！");
    HerbResetCard();
  } else if (cardresult == kPairs) {
    const std::string_view prize = HerbPrize(cardaward, core.hero.Du, core.draws);
    core.feedback.InfoShow("采药成功！获得" + core.lookups.ciname(prize));
    core.grants.AddItem(prize, 1);
    HerbResetCard();
  }
}

void HerbCards::HerbResetCard() {
  // Lets go of the wrong card before the rows are cleared, as the pointer must not outlive them.
  CloseWrongCard();
  first = nullptr;
  cardresult = 0;
  cardtime = 0;
  HerbCard.cards.Clear();
}

void HerbCards::HerbPlayCard(int difficulty) {
  // Comes first because it sets cardtime to 0, which would end the new game.
  HerbResetCard();
  cardaward = difficulty;
  cardtime = kDifficulties[difficulty].seconds;
  HerbCard.timeLeft.SetRange(0, cardtime);
  for (const int number : ShuffleArray(kDeck, core.draws)) {
    HerbCardBack& card = HerbCard.cards.Add();
    card.number = number;
    card.SetText(fmt::format("第{}张", HerbCard.cards.Count()));
    card.SetPicture(fmt::format("HerbCard{}", number));
    card.OnTap([this, &card] { HerbShowCard(card); });
  }
}

void HerbCards::HerbShowCard(HerbCardBack& card) {
  // Without this, a second tap on the first card would pair it with itself.
  if (card.IsLit()) return;
  CloseWrongCard();
  card.SetLit(true);
  if (!first) {
    first = &card;
  } else if (first->number == card.number) {
    first = nullptr;
    ++cardresult;
  } else {
    // Only the second card turns back. The first stays lit, and later taps go on looking for its
    // partner.
    wrong = &card;
    routines.Start(CloseCard());
  }
}

Routine HerbCards::CloseCard() {
  co_await Seconds(0.2f);
  CloseWrongCard();
}

void HerbCards::CloseWrongCard() {
  // Stops a pending timer; otherwise one started for an earlier card could turn a later wrong card
  // back before its 0.2 seconds are over.
  routines.StopAll();
  if (wrong) std::exchange(wrong, nullptr)->SetLit(false);
}

}  // namespace vantrell
