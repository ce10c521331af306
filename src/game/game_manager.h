/*
 * Holds the features by value and joins them by reference. Members are constructed in the order of
 * their declaration and destroyed in reverse, so a feature can use its constructor's arguments at
 * once and outlives none of them. Frame hands the time and the back key through core.frames to
 * dskfj. The Connect functions and BuildMenus run in the constructor's body, when every member
 * exists.
 */
#pragma once

#include "battle/arena.h"
#include "battle/starters.h"
#include "core/core.h"
#include "core/save_slots.h"
#include "daily/angler.h"
#include "daily/bounties.h"
#include "daily/card_packs.h"
#include "daily/casino.h"
#include "daily/day_rollover.h"
#include "daily/forge.h"
#include "daily/herb_cards.h"
#include "daily/idle_training.h"
#include "daily/market.h"
#include "daily/rumours.h"
#include "daily/sign_in.h"
#include "daily/treasure_hunt.h"
#include "daily/workshops.h"
#include "game/about.h"
#include "game/exits.h"
#include "game/gift_codes.h"
#include "game/loader.h"
#include "game/menu.h"
#include "game/new_game.h"
#include "game/scene.h"
#include "game/test_panel.h"
#include "inventory/descriptions.h"
#include "inventory/equipment_generator.h"
#include "inventory/list_panels.h"
#include "inventory/rewards.h"
#include "online/auction.h"
#include "online/chat.h"
#include "online/device_ban.h"
#include "online/dungeon.h"
#include "online/fame_exchange.h"
#include "online/gear_exchange.h"
#include "online/house_spots.h"
#include "online/leaderboard.h"
#include "online/login.h"
#include "online/mailbox.h"
#include "online/notice_board.h"
#include "online/profile.h"
#include "online/treasure_house.h"
#include "online/videos.h"
#include "world/end_handler.h"
#include "world/flow_commands.h"
#include "world/gift_giving.h"
#include "world/local_services.h"
#include "world/merchants.h"
#include "world/npc_card.h"
#include "world/talk.h"
#include "world/theft.h"
#include "world/travel.h"

namespace vantrell {

/// The main scene: owns every feature, connects them, and runs the frame tick.
/// A feature is declared after those that it uses.
class GameManager : public Scene {
 public:
  /// The newest main scene, for a developer at the debugger. Rules never go through it.
  static inline GameManager* Instance = nullptr;

  GameManager(Platform& platform, Scenes& scenes);
  ~GameManager() override;

  /// Those of every feature; in game_needs.cpp.
  static void ListNeeds(Needs& needs);

  ui::Screen& Widgets() override { return core.screen; }
  // `back` is true in the first frame after a press, and toggles the quit dialog at the end of the
  // tick.
  void Frame(float seconds, bool back) override;

  // First, because every feature below takes it or a part of it, and so it is destroyed last.
  Core core;
  // Up here because online, daily and loading features further down take it.
  SaveSlots saves{core};

  // Inventory and character
  EquipmentGenerator generator{core};
  Rewards rewards{core};
  // Also taken by the item offers, the battle and the auction.
  Descriptions descriptions{core};
  ListPanels lists{core, descriptions};
  GiftCodes giftCodes{core, rewards};
  About about{core};

  // World and story
  Travel travel{core};
  // Needs rewards from the group above; the end handler, the flow commands and the day rollover
  // take it in turn.
  Missions missions{core, rewards};
  NpcCard npcCard{core};
  // Must precede the merchants, gifts, theft, houses and talk, which all take it.
  Interaction interaction{core};
  ItemOffers itemOffers{core, descriptions};
  Merchants merchants{core, interaction, itemOffers};
  GiftGiving giftGiving{core, interaction, itemOffers};
  Theft theft{core, interaction, itemOffers};
  Houses houses{core, travel, interaction};
  Talk talk{core, interaction, houses};
  EndHandler endHandler{core, travel, missions};
  FlowCommands flowCommands{core, missions};
  LocalServices localServices{core, travel};

  // Battle
  QuickPlay quickPlay{core};
  // Shared by the starters, the arena and, among the online services, the dungeon.
  Battle battle{core, descriptions, quickPlay};
  BattleStarters starters{core, battle};
  Arena arena{core, battle};

  // Online services
  Cloud cloud{core.platform, core.frames};
  // Used by the login, the auction and the network gate.
  NetworkTime networkTime{core};
  // The online features below are given this one object rather than `cloud` itself.
  Calls calls{cloud, core.feedback};
  Account account{core, calls};
  Login login{core, calls, account, networkTime};
  DeviceBan deviceBan{core, calls};
  Profile profile{core, calls, account, saves};
  Leaderboard leaderboard{core, calls, account};
  Chat chat{core, calls, account};
  Auction auction{core, calls, account, descriptions, networkTime, saves};
  Mailbox mailbox{core, calls, account};
  NoticeBoard noticeBoard{core, calls, account};
  TreasureHouse treasureHouse{core, calls, account, saves};
  Dungeon dungeon{core, calls, account, battle, rewards, saves};
  GearExchange gearExchange{core, calls, account, saves};
  FameExchange fameExchange{core};
  HouseSpots houseSpots{core};
  Videos videos{core, houseSpots};

  // Daily life
  Bounties bounties{core};
  // After missions and bounties, which it is given along with saves.
  DayRollover rollover{core, saves, missions, bounties};
  Rumours rumours{core};
  Market market{core};
  // Stands before idle training and sign-in, which share it.
  NetworkGate networkGate{core, networkTime};
  IdleTraining idleTraining{core, networkGate};
  SignIn signIn{core, networkGate};
  Forge forge{core, generator};
  Workshops workshops{core};
  Casino casino{core};
  HerbCards herbCards{core};
  Angler angler{core};
  TreasureHunt treasureHunt{core};
  CardPacks cardPacks{core};

  // The scene as a whole
  Exits exits{core};
  Menu menu{core};
  NewGame newGame{core};
  // The constructor calls it after all connections are made.
  Loader loader{core, travel, newGame, saves};
#ifdef VANTRELL_DEVELOPER_TOOLS
  Tester tester{core, missions};
#endif

 private:
  // In connections.cpp.
  void ConnectFeatures();
  void ConnectStory();
  void ConnectBattle();
  void ConnectOnline();
  void ConnectDailyLife();
  void BuildMenus();

  /// The frame tick.
  void dskfj(float seconds, bool back);
};

}  // namespace vantrell
