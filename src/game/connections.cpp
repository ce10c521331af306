// Everything that joins one feature to another from above: the signals that run against the
// order of the folders, the story's ways into the game, and the player's.

#include "game/game_manager.h"
#include "world/story_bridge.h"

namespace vantrell {

// Each handler captures `this` and runs only when its signal fires, so it may reach any feature,
// whatever their order of declaration.
void GameManager::ConnectFeatures() {
  core.grants.equipWanted.Connect(
      [this](const std::string& name, const std::string& rarity, int number) {
        // The signal carries no duration; the one set for grants is added here.
        generator.Start(name, rarity, Grants::kEquipSeconds, number);
      });
  travel.personViewed.Connect([this](const std::string& name) { npcCard.NpcDescription(name); });
  travel.personChosen.Connect([this](const std::string& name) { interaction.NpcInterect(name); });
#ifdef VANTRELL_DEVELOPER_TOOLS
  // The tester is a member only under this same macro, so the two conditions must stay alike.
  giftCodes.testPanelWanted.Connect([this] { tester.Open(); });
#endif
}

void GameManager::ConnectStory() {
  DefineStoryChecks(core);
  // A wait lasts while its function answers true. The story asks once on reaching the step, going
  // straight on at false, and then at each Tick until the answer is false.
  core.story.vocabulary.waits["progress"] = [this] { return core.feedback.IsProcessing(); };
  core.story.vocabulary.waits["reward"] = [this] { return rewards.IsShown(); };
  // Assignment replaces an entry of the same name, while the insert calls below would keep the old
  // one.
  core.story.vocabulary.commands["LiBaoOpen"] = [this] { giftCodes.LiBaoOpen(); };
}

void GameManager::ConnectBattle() {
  // The opponent is read when the signal fires, not when it is connected.
  interaction.fightWanted.Connect([this] { starters.BattleAction(interaction.CurrentNpc()); });

  // These names are what scripts write. Each function runs inside Story's Perform, in the calling
  // state, so a message it sends there starts its block at once, above the sender.
  core.story.vocabulary.commands.insert({
      {"FlowBattle", [this] { starters.FlowBattle(); }},
      {"CaveBattle", [this] { starters.CaveBattle(); }},
      {"PeiLian", [this] { starters.PeiLian(); }},
      {"OpenArena", [this] { arena.OpenArena(); }},
  });
}

void GameManager::ConnectOnline() {
  // Both handlers end in Exits::WaitQuit, which quits 1.5 seconds later.
  login.outdated.Connect([this] { exits.QuitSoon(); });
  deviceBan.banned.Connect([this] { exits.QuitSoon(); });
  saves.uploadWanted.Connect([this] { profile.CloudSave(); });
  // A plain function, not a signal, because the caller needs an answer.
  saves.isTradeKeptFor = [this](const std::string& hero) {
    return IsTradeKeptFor(core.platform.preferences, hero);
  };

  core.story.vocabulary.commands.insert({
      {"OpenDuiHuan", [this] { gearExchange.OpenDuiHuan(); }},
      {"OpenFameExchange", [this] { fameExchange.Open(); }},
  });
}

void GameManager::ConnectDailyLife() {
  core.saveData.dayBegan.Connect([this] { rollover.NewDay(); });

  // NewsNew takes the name of whoever is the current person at the moment the command runs.
  core.story.vocabulary.commands.insert({
      {"XuanShangShow", [this] { bounties.XuanShangShow(); }},
      {"NewsNew", [this] { rumours.NewsNew(interaction.CurrentNpc().Name); }},
      {"OpenMarket", [this] { market.OpenMarket(); }},
      {"GuajiOpen", [this] { idleTraining.GuajiOpen(); }},
      {"MakeWeaponOpen", [this] { forge.MakeWeaponOpen(); }},
      {"MakeEquipOpen", [this] { forge.MakeEquipOpen(); }},
      {"MedicineOpen", [this] { workshops.MedicineOpen(); }},
      {"CookOpen", [this] { workshops.CookOpen(); }},
      {"OpenCasino", [this] { casino.OpenCasino(); }},
      {"CasinoExchange", [this] { casino.CasinoExchange(); }},
      {"HerbOpenCard", [this] { herbCards.HerbOpenCard(); }},
      {"OpenFish", [this] { angler.OpenFish(); }},
  });
}

// Runs once, from the constructor: a second call would add every button and group again.
void GameManager::BuildMenus() {
  constexpr std::pair<const char*, ListPanels::Key> kBar[] = {
      {"人物", ListPanels::kCharacter}, {"物品", ListPanels::kItem},
      {"装备", ListPanels::kEquip},     {"秘籍", ListPanels::kBook},
      {"武功", ListPanels::kSkill},     {"任务", ListPanels::kMission}};
  for (const auto& entry : kBar) {
    // The key is copied into the handler, since `entry` is a reference that ends with the loop.
    core.home.bar.Add(entry.first, [this, key = entry.second] { lists.OpenPanel(key); });
  }
  core.home.bar.Add("更多", [this] { menu.Open(); });

  // The toast for a player who is not signed in sends them here, by this title.
  menu.AddGroup("游戏设置", {
                                {"存档读档", [this] { saves.SaveShow(); }},
                                {"快速存档", [this] { saves.SaveQuick(); }},
                                {"战斗设置", [this] { quickPlay.Open(); }},
                                {"账号登录", [this] { login.CloudShow(); }},
                            });
  menu.AddGroup("江湖日常", {
                                {"签到", [this] { signIn.QianDaoOpen(); }},
                                {"寻宝", [this] { treasureHunt.Open(); }},
                                {"装备卡包", [this] { cardPacks.Open(); }},
                                {"当前悬赏", [this] { bounties.XuanShangDetail(); }},
                                {"看视频", [this] { videos.Open(); }},
                            });
  menu.AddGroup("联网江湖",
                {
                    {"我的账号", [this] { profile.CloudMyUser(); }},
                    {"排行榜", [this] { leaderboard.CloudChart(Leaderboard::kZhanli); }},
                    {"世界聊天", [this] { chat.CloudChat(); }},
                    {"副本", [this] { dungeon.FubenOpen(); }},
                    {"拍卖行", [this] { auction.CloudTradeOpen(false); }},
                    {"宝库", [this] { treasureHouse.BaokuOpen(); }},
                    {"邮件", [this] { mailbox.Open(); }},
                    {"公告", [this] { noticeBoard.NoticeOpen(); }},
                });
  // BackStart only records the wish: Director replaces the scene after the tap's handler has
  // returned, so this menu is not destroyed under its own handler.
  menu.AddGroup("其他", {
                            {"关于", [this] { about.AboutOpen(); }},
                            {"返回标题", [this] { exits.BackStart(); }},
                        });
}

}  // namespace vantrell
