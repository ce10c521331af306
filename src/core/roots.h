#pragma once

#include "core/character.h"
#include "core/records.h"

// The two root records. A save holds its own copies of whatever it takes from the catalogue, so
// the catalogue stays as it was read.
namespace vantrell {

/// The catalogue.
struct GameData {
  std::vector<vantrell::Map> Map;
  std::vector<vantrell::Npc> Npc;
  std::vector<vantrell::Mission> Mission;
  std::vector<LimitNum> Goods;  // trade goods with their base prices
  std::vector<vantrell::Book> Book;
  std::vector<vantrell::Skill> Skill;
  std::vector<vantrell::Equip> Equip;
  std::vector<vantrell::Item> Item;
  vantrell::Character Character;  // the hero template
};

/// The entries of `SaveData::SaveNum`; the last two of its six are stored but never read.
enum SaveCounter { kBetsToday, kVideosShown, kVideosWatched, kEnergy };
inline constexpr std::array kStartingSaveNum = {0, 0, 0, 200, 0, 100};

inline constexpr IntLimits kDepotCapacity{.most = 1100};

/// The running game: the content of one save slot.
class SaveData {
 public:
  static constexpr int kFirstHour = 8;  // of a day, as the rollover counts them

  int Time() const { return m_time; }
  /// Set the day first: this is what notices a day that has not been settled.
  void SetTime(int hour) {
    m_time = hour;
    clockSet.Emit();
    if (m_time >= kFirstHour && m_day > Saveday) dayBegan.Emit();
  }

  int Day() const { return m_day; }
  void SetDay(int day) {
    m_day = day;
    clockSet.Emit();
  }

  int Saveday = 0;  // the last day whose rollover has run
  Bounded<kDepotCapacity> Depotnum;
  std::vector<vantrell::Map> Map;
  std::vector<vantrell::Npc> Npc;
  std::vector<vantrell::Mission> Mission;  // story messages name a mission by its index here
  std::vector<LimitNum> MarketGoods;
  std::vector<vantrell::DepotGoods> DepotGoods;
  std::vector<vantrell::Book> Book;
  std::vector<vantrell::Skill> Skill;
  std::vector<vantrell::Equip> Equip;
  std::vector<vantrell::Item> Item;
  vantrell::Character Character;
  std::vector<GuajiSlot> Guajis;
  std::vector<std::string> Libaos;  // gift codes redeemed
  std::string Mapname;              // where the hero stands
  int Update = 0;                   // stored, never read
  std::vector<std::string> StealBooks;
  Tally Newsnum;                             // rumours left today
  std::vector<vantrell::Mission> Xuanshang;  // today's bounties
  DateTime Qiandao = kNever;                 // the last daily sign-in
  int Qiandaotimes = 0;
  Tally Arena;  // wins
  std::vector<int> SaveNum;
  std::vector<BattleSkill> MyHouse;
  std::vector<std::string> SaveName;  // no rule reads it; it carries the hero's mark

  // A record that is being read has no listeners, so reading a slot never starts a day.
  Signal<> clockSet;
  Signal<> dayBegan;

 private:
  int m_time = 0;
  int m_day = 0;
};

}  // namespace vantrell
