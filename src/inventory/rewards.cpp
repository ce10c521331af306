/*
 * Turns a mission's stored entries into rewards, shows them as cards and grants each when it is
 * tapped. RewardsOf decodes the entries, CreateReward checks and draws a card, and its tap runs
 * GiveReward, takes the card out and emits claimed. Rewards listens to that signal and shows the
 * close button once no card is left.
 */
#include "inventory/rewards.h"

#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

struct CardKind {
  std::string_view word;
  std::string_view picture;
  enum { kNamedPicture, kOwnPicture } drawn;
  enum { kName, kAmount, kNameAndAmount } caption;
};

// By `RewardCode`.
constexpr CardKind kKinds[] = {
    {"物品", "Item", CardKind::kNamedPicture, CardKind::kNameAndAmount},
    {"装备", "Equip", CardKind::kNamedPicture, CardKind::kName},
    {"秘籍", "Book", CardKind::kNamedPicture, CardKind::kName},
    {"金钱", "RewardMoney", CardKind::kOwnPicture, CardKind::kAmount},
    {"声望", "RewardFame", CardKind::kOwnPicture, CardKind::kAmount},
    {"善恶", "RewardGood", CardKind::kOwnPicture, CardKind::kAmount},
    {"好感", "RewardFeeling", CardKind::kOwnPicture, CardKind::kNameAndAmount},
    {"经验", "RewardExp", CardKind::kOwnPicture, CardKind::kAmount},
};

// Amounts keep their own sign, so -5 reads as -5; an item with num 3 ends in *3.
std::string Caption(const Reward& reward, std::string_view rarity) {
  const auto form = kKinds[reward.kind].caption;
  if (form == CardKind::kAmount) return std::to_string(reward.num);
  const std::string name = ui::Coloured(reward.name, rarity);
  return form == CardKind::kName ? name : fmt::format("{}*{}", name, reward.num);
}

}  // namespace

std::vector<Reward> RewardsOf(const Mission& mission) {
  std::vector<Reward> rewards;
  for (const DepotGoods& entry : mission.Reward) {
    // Price holds the reward's code here, and the bound keeps both the cast and later lookups in
    // kKinds within range.
    if (entry.Price < 0 || entry.Price >= std::ssize(kKinds)) continue;
    Reward reward{
        .kind = static_cast<RewardCode>(entry.Price), .name = entry.Name, .num = entry.Num};
    // A piece's Num is a place in Rarity, not a count. Outside that table the rarity stays empty,
    // and CreateReward then refuses the card.
    if (reward.kind == kRewardEquip && reward.num >= 0 && reward.num < std::ssize(Rarity)) {
      reward.rarity = Rarity[reward.num];
    }
    rewards.push_back(std::move(reward));
  }
  return rewards;
}

std::string RewardRarity(const Core& core, const Reward& reward) {
  switch (reward.kind) {
    case kRewardItem: return RarityOf(core.gameData.Item, reward.name);
    case kRewardEquip: return core.lookups.WhatEquip(reward.name) < 0 ? "" : reward.rarity;
    case kRewardBook: return RarityOf(core.gameData.Book, reward.name);
    case kRewardFeeling: return RarityOf(core.saveData.Npc, reward.name);
    default: return {};
  }
}

void RewardGrid::CreateReward(Reward reward) {
  const CardKind& kind = kKinds[reward.kind];
  const std::string rarity = RewardRarity(core, reward);
  // Amount cards name nothing, so their empty rarity is expected; for the rest it stops the card
  // before anything can be granted.
  if (kind.caption != CardKind::kAmount && rarity.empty()) {
    return LogError("CreateReward: there is no {} named {}, or it has no rarity", kind.word,
                    reward.name);
  }

  RewardCard& card = Add();
  card.SetText(Caption(reward, rarity));
  card.kind.SetText(std::string(kind.word));
  card.icon.SetPicture(
      fmt::format("{}{}", kind.picture, kind.drawn == CardKind::kNamedPicture ? reward.name : ""),
      rarity);
  // The reward may be moved only here, after its caption, picture and rarity have been read. The
  // card leaves before claimed is emitted, because OfferWayOut counts the cards that remain.
  card.OnTap([this, &card, reward = std::move(reward)] {
    GiveReward(reward);
    Remove(card);
    claimed.Emit();
  });
}

void RewardGrid::GiveReward(const Reward& reward) {
  Grants& grants = core.grants;
  switch (reward.kind) {
    case kRewardItem: return grants.AddItem(reward.name, reward.num);
    case kRewardEquip: {
      const int number = grants.AddEquip(reward.name, reward.rarity);
      if (pieceAsked) pieceAsked(number);
      return;
    }
    case kRewardBook: return grants.AddBook(reward.name);
    case kRewardMoney: return grants.AddMoney(reward.num);
    case kRewardFame: return grants.AddFame(reward.num);
    case kRewardGood: return grants.AddGood(reward.num);
    case kRewardFeeling: return grants.AddFeeling(reward.name, reward.num);
    case kRewardExp: return grants.AddExp(reward.num);
  }
}

Rewards::Rewards(Core& core) : core(core), PanelReward(core) {
  PanelReward.cards.claimed.Connect([this] { OfferWayOut(); });
}

void Rewards::Show(const std::vector<Reward>& rewards, std::function<void(int number)> pieceAsked) {
  PanelReward.cards.Clear();
  PanelReward.cards.pieceAsked = std::move(pieceAsked);
  for (const Reward& reward : rewards) PanelReward.cards.CreateReward(reward);
  // A claim happens only on a tap, so the close button is set here as well: hidden while cards
  // wait, shown at once if the list was empty or each reward was refused.
  OfferWayOut();
  PanelReward.Raise();
}

void Rewards::MissionReward(int index) { Show(RewardsOf(core.saveData.Mission.at(index))); }

}  // namespace vantrell
