#include "online/account.h"

#include "platform/log.h"

namespace vantrell {
namespace {

constexpr const char* kDailyTrades = "20";
constexpr std::size_t kMostScores = 10;
constexpr std::size_t kScoresKept = 9;  // of a list that has grown beyond that
constexpr std::string_view kPushFailed = "数据上传失败！";

std::string DateText(DateTime moment) {
  const std::string text = DateTimeText(moment);
  return text.substr(0, text.find(' '));
}

void GrantAllowances(GameTable& record, DateTime now) {
  record.dateTime = DateText(now);
  record.trade = record.sell = kDailyTrades;
  record.energy = std::to_string(kDailyEnergy);
}

}  // namespace

int Amount(const CloudText& column) { return ParseInt(column.value_or("")).value_or(0); }

void AddAmount(CloudText& column, int change) {
  column = std::to_string(Sum(Amount(column), change));
}

void Spend(CloudText& column, int cost) {
  column = std::to_string(std::max(Sum(Amount(column), Negated(cost)), 0));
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

void Account::UpdateUserOther() {
  if (!RequireRecord()) return;
  calls.Query<GameTable>(
      OwnRow(), {.prefix = kQueryFailed, .toast = kPushFailed}, [this](const auto& rows) {
        if (rows.empty()) return core.feedback.InfoShow(std::string(kPushFailed));
        calls.cloud.Update(GameTable::TABLENAME, rows.front().objectId.value_or(""), userother,
                           calls.Await({.prefix = kUpdateFailed, .toast = kPushFailed}, [] {}));
      });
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
  core.feedback.InfoShow("登录已失效，请重新登录！");
  signedOut.Emit();
}

void Account::RenewIfDue() {
  const DateTime now = core.platform.clock.Now();
  const DateTime renewed =
      ParseDateTime(userother.dateTime.value_or("") + " 00:00:00").value_or(kNever);
  if (now - renewed < std::chrono::days(1)) return;
  core.saveData.SaveNum.at(kEnergy) = kStartingSaveNum[kEnergy];
  GrantAllowances(userother, now);
  UpdateUserOther();
}

}  // namespace vantrell
