#pragma once

#include <deque>
#include <map>

#include "core/core.h"
#include "online/calls.h"

namespace vantrell {

// The values of `GameUser::isblock`.
inline constexpr const char* kInGoodStanding = "0";
inline constexpr const char* kBanned = "1";
inline constexpr const char* kMuted = "2";

inline constexpr int kDailyEnergy = 300;
/// What the player is told when a change to the record has not reached the backend.
inline constexpr std::string_view kPushFailed = "数据上传失败！";

/// The number in a decimal column; 0 when it holds none.
int Amount(const CloudText& column);
void AddAmount(CloudText& column, int change);

/// What is added to the counts of the record, and a score to add to its list.
struct RecordChange {
  int wulin = 0;
  int trade = 0;
  int point = 0;
  int energy = 0;
  std::string score;  // unless the list has it already
};

/// The change as a request carries it, for the backend to add to the record that it holds.
wire::Row ChangeRow(const RecordChange& change);

/// Who is signed in, and that account's record of currencies. Both last as long as the scene,
/// unless the backend ends the session first.
class Account {
 public:
  Account(Core& core, Calls& calls);

  /// Takes the row of a login that has succeeded, and asks for the account's record.
  void Admit(GameUser row);

  bool IsSignedIn() const { return isLogin; }
  /// Grows at each sign-out, so that what an account asked for is told from what the next asks.
  int Session() const { return session; }
  /// Toasts when nobody is signed in.
  bool RequireLogin();
  /// The same for a feature that uses `userother`, which arrives a little after the login. Asks
  /// for it again when it has failed to.
  bool RequireRecord();

  /// The change of a kept trade, whose journal holds its price meanwhile, sent under its `key` for
  /// the backend to add to the record that it holds, so that what another device did stands.
  /// Changes go one at a time, and one sent again under its key counts once. `userother` takes it
  /// only from the record as the backend has it once it is there. `heard` takes the outcome, a
  /// failure that leaves it open where it may have been carried out. `toast` is said on failure.
  void ChangeKept(RecordChange change, std::string key, Cloud::Done heard,
                  std::string_view toast = kPushFailed);
  /// For a trade whose own request made the change, or was refused it (not `made`): `userother`
  /// takes the columns that it touches from the record as the backend has it now. `read` runs
  /// then.
  void ReadBack(RecordChange change, std::function<void()> read, bool made = true);
  /// `userother` takes the coins, points, energy and trades of the record as the backend has it
  /// now, after the changes under way, but for those that a kept trade holds. `read` runs then,
  /// whether or not it could be read.
  void ReadRecord(std::function<void()> read);
  /// What a request carries of the change: with it the device's day, on which the backend renews
  /// the record first where its date is older.
  wire::Row Carried(const RecordChange& change) const;
  /// Renews the record as it is shown once the device's day has passed its date, for a game that
  /// stays signed in over midnight.
  void Tick();
  /// Sends the whole user row.
  void UpdateUser(
      std::function<void()> stored = [] {}, Calls::Failed failed = {});

  std::string Name() const { return user.username.value_or(""); }
  /// The coins, points, energy and daily trades that can be spent: those of trades under way are
  /// held aside.
  int Coins() const { return std::max(Amount(userother.wulin) - Held(&RecordChange::wulin), 0); }
  int Points() const { return std::max(Amount(userother.point) - Held(&RecordChange::point), 0); }
  int Energy() const { return std::max(Amount(userother.energy) - Held(&RecordChange::energy), 0); }
  /// The same for the trades left today.
  int Trades() const { return std::max(Amount(userother.trade) - Held(&RecordChange::trade), 0); }
  /// Holds aside what the trades that `kind` keeps may take, in place of what it held before.
  void Hold(const std::string& kind, const RecordChange& held) { holds[kind] = held; }
  /// The label that every place to spend coins has.
  std::string CoinsText() const { return fmt::format("武林币：{}", Coins()); }

  GameUser user;
  GameTable userother;
  Signal<> signedIn;
  /// The session has ended, and the player has been told.
  Signal<> signedOut;

 private:
  enum class Record { kMissing, kAskedFor, kHere };

  struct Pending {
    RecordChange change;
    std::string key;
    bool isSent;   // as a request of its own, else only read back
    bool isMade;   // by the backend, unless it refused it
    bool isWhole;  // takes every count of the record, not only those that the change touches
    std::string_view toast;
    Cloud::Done heard;
  };

  int Held(int RecordChange::*column) const;
  void Queue(Pending change);

  CloudQuery OwnRow() const { return {.where = {{"username", Name()}}}; }
  void FetchRecord();
  void CreateRecord();
  void AdoptRecord(GameTable row);
  bool IsRenewalDue() const;
  void Renew();
  void RenewIfDue();
  void SendChange();
  void ReadChange();
  /// Ends the change under way, learning from `record` what the backend holds, and sends the
  /// next.
  void ChangeDone(const CloudError& outcome, const GameTable* record);
  void SignOut();

  Core& core;
  Calls& calls;
  bool isLogin = false;
  bool isFirstLogin = false;
  Record record = Record::kMissing;
  std::deque<Pending> changes;                // the first is under way
  std::map<std::string, RecordChange> holds;  // by the kind of trade that holds them
  int session = 0;  // grows at each sign-out, which drops the changes left
};

}  // namespace vantrell
