#pragma once

#include "core/core.h"
#include "online/calls.h"

namespace vantrell {

// The values of `GameUser::isblock`.
inline constexpr const char* kInGoodStanding = "0";
inline constexpr const char* kBanned = "1";
inline constexpr const char* kMuted = "2";

inline constexpr int kDailyEnergy = 300;

/// The number in a decimal column; 0 when it holds none.
int Amount(const CloudText& column);
void AddAmount(CloudText& column, int change);
/// Lowers the number by `cost`, down to 0: the backend takes no count below that, and a trade whose
/// outcome came late may find its coins or trades spent meanwhile.
void Spend(CloudText& column, int cost);

/// Who is signed in, and that account's record of currencies. Both last as long as the scene,
/// unless the backend ends the session first.
class Account {
 public:
  Account(Core& core, Calls& calls);

  /// Takes the row of a login that has succeeded, and asks for the account's record.
  void Admit(GameUser row);

  bool IsSignedIn() const { return isLogin; }
  /// Toasts when nobody is signed in.
  bool RequireLogin();
  /// The same for a feature that uses `userother`, which arrives a little after the login. Asks
  /// for it again when it has failed to.
  bool RequireRecord();

  /// Sends the whole record, as it is once its row has been found.
  void UpdateUserOther();
  /// Sends the whole user row.
  void UpdateUser(
      std::function<void()> stored = [] {}, Calls::Failed failed = {});

  std::string Name() const { return user.username.value_or(""); }
  /// The label that every place to spend coins has.
  std::string CoinsText() const { return fmt::format("武林币：{}", Amount(userother.wulin)); }

  GameUser user;
  GameTable userother;
  Signal<> signedIn;
  /// The session has ended, and the player has been told.
  Signal<> signedOut;

 private:
  enum class Record { kMissing, kAskedFor, kHere };

  CloudQuery OwnRow() const { return {.where = {{"username", Name()}}}; }
  void FetchRecord();
  void CreateRecord();
  void AdoptRecord(GameTable row);
  void RenewIfDue();
  void SignOut();

  Core& core;
  Calls& calls;
  bool isLogin = false;
  bool isFirstLogin = false;
  Record record = Record::kMissing;
};

}  // namespace vantrell
