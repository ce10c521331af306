#include "online/account.h"

#include <memory>

#include "platform/log.h"

namespace vantrell {
namespace {

constexpr const char* kDailyTrades = "20";
constexpr std::size_t kMostScores = 10;
constexpr std::size_t kScoresKept = 9;  // of a list that has grown beyond that

std::string DateText(DateTime moment) {
  const std::string text = DateTimeText(moment);
  return text.substr(0, text.find(' '));
}

void GrantAllowances(GameTable& record, DateTime now) {
  record.dateTime = DateText(now);
  record.trade = record.sell = kDailyTrades;
  record.energy = std::to_string(kDailyEnergy);
}

/// A count of the record, and what a change adds to it.
struct Count {
  CloudText GameTable::*column;
  int RecordChange::*amount;
};

constexpr Count kCounts[] = {{&GameTable::wulin, &RecordChange::wulin},
                             {&GameTable::trade, &RecordChange::trade},
                             {&GameTable::point, &RecordChange::point},
                             {&GameTable::energy, &RecordChange::energy}};

/// As the backend adds it, which takes no count below 0.
void AddCount(CloudText& column, int amount) {
  column = std::to_string(std::max(Sum(Amount(column), amount), 0));
}

void AddScore(GameTable& record, const std::string& score) {
  if (score.empty()) return;
  if (!record.score) record.score.emplace();
  if (record.score->size() > kMostScores) record.score->resize(kScoresKept);  // as a login does
  if (std::ranges::count(*record.score, score) == 0) record.score->push_back(score);
}

void Apply(const RecordChange& change, GameTable& record) {
  for (const Count& count : kCounts) AddCount(record.*count.column, change.*count.amount);
  AddScore(record, change.score);
}

}  // namespace

wire::Row ChangeRow(const RecordChange& change) {
  static constexpr std::pair<const char*, int RecordChange::*> kNames[] = {
      {"wulin", &RecordChange::wulin},
      {"trade", &RecordChange::trade},
      {"point", &RecordChange::point},
      {"energy", &RecordChange::energy}};
  wire::Row row;
  for (const auto& [name, amount] : kNames) {
    if (change.*amount != 0) row.Put(name, change.*amount);
  }
  if (!change.score.empty()) row.Put("score", change.score);
  return row;
}

int Amount(const CloudText& column) { return ParseInt(column.value_or("")).value_or(0); }

void AddAmount(CloudText& column, int change) {
  column = std::to_string(Sum(Amount(column), change));
}

Account::Account(Core& core, Calls& calls) : core(core), calls(calls) {
  calls.cloud.sessionEnded.Connect([this] { SignOut(); });
}

void Account::Admit(GameUser row) {
  user = std::move(row);
  isFirstLogin = !user.isblock;
  if (isFirstLogin) user.isblock = kInGoodStanding;
  isLogin = true;
  FetchRecord();
  signedIn.Emit();
}

bool Account::RequireLogin() {
  if (!isLogin) core.feedback.InfoShow("你还未登录，请在游戏设置里登录！");
  return isLogin;
}

bool Account::RequireRecord() {
  if (!RequireLogin()) return false;
  if (record == Record::kHere) return true;
  core.feedback.InfoShow("正在获取账号数据，请稍后再试！");
  if (record == Record::kMissing) FetchRecord();
  return false;
}

void Account::ChangeKept(RecordChange change, std::string key, Cloud::Done heard,
                         std::string_view toast) {
  Queue({std::move(change), std::move(key), true, true, false, toast, std::move(heard)});
}

void Account::ReadBack(RecordChange change, std::function<void()> read, bool made) {
  Queue({std::move(change), "", false, made, false, "",
         [read = std::move(read)](const CloudError&) { read(); }});
}

// A read of the whole record, in its turn after the changes under way. A record that the
// backend has not renewed on this day yet is renewed here, and there by the next change, so that
// a read stores nothing.
void Account::ReadRecord(std::function<void()> read) {
  Queue({{}, "", false, false, true, "", [read = std::move(read)](const CloudError&) { read(); }});
}

wire::Row Account::Carried(const RecordChange& change) const {
  wire::Row row = ChangeRow(change);
  row.Put("renew", DateText(core.platform.clock.Now()));
  return row;
}

void Account::Tick() {
  if (record == Record::kHere && IsRenewalDue()) Renew();
}

void Account::Queue(Pending change) {
  changes.push_back(std::move(change));
  if (changes.size() == 1) SendChange();
}

int Account::Held(int RecordChange::*column) const {
  int held = 0;
  for (const auto& [kind, change] : holds) held = Sum(held, change.*column);
  return held;
}

void Account::SendChange() {
  if (!changes.front().isSent) return ReadChange();
  const int asked = session;
  const Pending& next = changes.front();
  const auto await = calls.Await(
      {.prefix = kUpdateFailed, .toast = next.toast},
      [this, asked](const GameTable& stored) {
        if (asked == session) ChangeDone(std::nullopt, &stored);
      },
      [this, asked](const CloudFailure& failure) {
        if (asked != session) return;
        if (failure.LeavesOutcomeOpen()) return ChangeDone(failure, nullptr);
        // Refused: what the backend holds is learnt, which another device may have spent.
        calls.Query<GameTable>(
            OwnRow(), {.prefix = kQueryFailed},
            [this, asked, failure](const auto& stored) {
              if (asked == session) ChangeDone(failure, stored.empty() ? nullptr : &stored.front());
            },
            [this, asked, failure](const CloudFailure&) {
              if (asked == session) ChangeDone(failure, nullptr);
            });
      });
  calls.cloud.ChangeRecord(Carried(next.change), next.key,
                           [this, asked, await](const GameTable& stored, const CloudError& error) {
                             // A key kept from before changes were sent as changes came with the
                             // columns as they were then: the backend takes it for another request,
                             // which says that it was carried out.
                             if (error && error->code == wire::Code::kKeyReused) {
                               if (asked == session) ReadChange();
                               return;
                             }
                             await(stored, error);
                           });
}

void Account::ReadChange() {
  const int asked = session;
  calls.Query<GameTable>(
      OwnRow(), {.prefix = kQueryFailed},
      [this, asked](const auto& stored) {
        if (asked == session) ChangeDone(std::nullopt, stored.empty() ? nullptr : &stored.front());
      },
      [this, asked](const CloudFailure&) {
        if (asked == session) ChangeDone(std::nullopt, nullptr);
      });
}

void Account::ChangeDone(const CloudError& outcome, const GameTable* record) {
  const Pending done = std::move(changes.front());
  changes.pop_front();
  // The backend has the change, but the record could not be read after it: it is shown as it
  // would be, until the next read.
  if (!outcome && !record && done.isMade) Apply(done.change, userother);
  if (record) {
    // The record as the backend has it now, in the columns that the change touches, or in all
    // of a read of the whole record but for a count that a trade under way holds: that is
    // learnt as the trade finishes, which reads it again, since until then the record may or
    // may not have the trade in it.
    for (const Count& count : kCounts) {
      if (done.isWhole ? Held(count.amount) == 0 : done.change.*count.amount != 0)
        userother.*count.column = record->*count.column;
    }
    if (done.isWhole || !done.change.score.empty()) userother.score = record->score;
    if (!userother.score) userother.score.emplace();
    if (done.isWhole) {
      const bool renewed = !IsRenewalDue();
      userother.sell = record->sell;
      userother.dateTime = record->dateTime;
      // This device has renewed on this day, and the backend renews with its next change: the
      // record is shown so meanwhile, and the save's counter is not renewed again.
      if (renewed && IsRenewalDue()) GrantAllowances(userother, core.platform.clock.Now());
    }
  }
  if (!changes.empty()) SendChange();
  done.heard(outcome);
}

void Account::UpdateUser(std::function<void()> stored, Calls::Failed failed) {
  calls.cloud.UpdateUser(
      user.objectId.value_or(""), user, user.sessionToken.value_or(""),
      calls.Await({.prefix = kSaveFailed, .toast = "上传失败！"}, stored, failed));
}

void Account::FetchRecord() {
  record = Record::kAskedFor;
  calls.Query<GameTable>(
      OwnRow(), {.prefix = kQueryFailed},
      [this](const auto& rows) { rows.empty() ? CreateRecord() : AdoptRecord(rows.front()); },
      [this](const CloudFailure&) { record = Record::kMissing; });
}

void Account::CreateRecord() {
  GameTable row;
  row.username = Name();
  row.point = "0";
  row.wulin = "10";
  GrantAllowances(row, core.platform.clock.Now());
  const auto created = [this, row](const std::string& createdAt) {
    LogInfo("保存成功, @{}", createdAt);
    AdoptRecord(row);
  };
  calls.cloud.Create(GameTable::TABLENAME, row,
                     calls.Await({.prefix = kSaveFailed}, created,
                                 [this](const CloudFailure&) { record = Record::kMissing; }));
}

void Account::AdoptRecord(GameTable row) {
  userother = std::move(row);
  record = Record::kHere;
  if (!userother.score) userother.score.emplace();
  if (!userother.energy) userother.energy = std::to_string(kDailyEnergy);
  if (userother.score->size() > kMostScores) userother.score->resize(kScoresKept);
  RenewIfDue();
  if (isFirstLogin) UpdateUser();
}

void Account::SignOut() {
  if (!isLogin) return;
  isLogin = isFirstLogin = false;
  record = Record::kMissing;
  user = {};
  userother = {};
  ++session;
  // Those that wait for a change learn that it may not have reached the record.
  for (const Pending& dropped : std::exchange(changes, {})) {
    dropped.heard(CloudFailure{wire::Code::kSignedOut, "code 401: the session has ended"});
  }
  core.feedback.InfoShow("登录已失效，请重新登录！");
  signedOut.Emit();
}

bool Account::IsRenewalDue() const {
  const DateTime renewed =
      ParseDateTime(userother.dateTime.value_or("") + " 00:00:00").value_or(kNever);
  return core.platform.clock.Now() - renewed >= std::chrono::days(1);
}

// The save's counter is this device's, and the record's allowances are shown at once. The
// backend renews the record with the next change that this device sends, unless another device
// has renewed it on this day already.
void Account::Renew() {
  core.saveData.SaveNum.at(kEnergy) = kStartingSaveNum[kEnergy];
  GrantAllowances(userother, core.platform.clock.Now());
}

// At login, the backend is asked to renew at once: a change of nothing, which it answers with
// the record.
void Account::RenewIfDue() {
  if (!IsRenewalDue()) return;
  Renew();
  Queue({{}, NewRequestKey(), true, false, true, "", [](const CloudError&) {}});
}

}  // namespace vantrell
