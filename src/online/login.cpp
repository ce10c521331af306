/*
 * Runs the account panel: signing up, logging in and asking for a new password. Each action first
 * checks that its inputs are filled, then sends a request whose outcome arrives later in a
 * callback. Logging in is a chain: `CloudLogin` compares versions, `SendLogin` sends the name and
 * password, and `Enter` turns away banned accounts before it admits the rest. A sign-out signalled
 * by `account` brings the panel back.
 */
#include "online/login.h"

#include <span>

#include "core/version.h"
#include "online/profile.h"
#include "platform/log.h"
#include "platform/text.h"
#include "ui/rich_text.h"
#include "world/story_bridge.h"

namespace vantrell {
namespace {

constexpr const char* kRememberedAccount = "account";
constexpr const char* kAskForAccount = "请输入账号！";
constexpr const char* kAskForPassword = "请输入密码！";
constexpr const char* kAskForEmail = "请输入邮箱！";
// An index, not a count: the version is compared with the second row of the answer.
constexpr std::size_t kMinimumBuildRow = 1;

struct Reason {
  std::string_view code;
  std::string_view text;
};

constexpr Reason kSignUpReasons[] = {
    {"202", "该账户名已被注册！"}, {"301", "邮箱不可用！"}, {"203", "该邮箱已被使用！"}};
constexpr Reason kLoginReasons[] = {{"101", "账户名或密码不正确！"}};

/// Toasts `headline` and the first reason whose code the failure holds.
Calls::Failed Explain(Feedback& feedback, std::string_view headline,
                      std::span<const Reason> reasons) {
  // The callback runs after `Explain` has returned. It copies the view and the span but not the
  // text and array behind them, so both must outlive the request, as the literals and constant
  // arrays used here do.
  return [=, &feedback](const CloudFailure& failure) {
    const auto reason = std::ranges::find_if(
        reasons, [&](const Reason& it) { return Contains(failure.message, it.code); });
    // For a sign-up failure that contains "202" the toast is "注册失败！该账户名已被注册！"; with no known code
    // it is the headline alone.
    feedback.InfoShow(fmt::format("{}{}", headline, reason == reasons.end() ? "" : reason->text));
  };
}

}  // namespace

Login::Login(Core& core, Calls& calls, Account& account, NetworkTime& networkTime)
    : core(core),
      calls(calls),
      account(account),
      networkTime(networkTime),
      PanelLogin(core.screen, "online/Login") {
  PanelLogin.login.OnTap([this] { CloudLogin(); });
  PanelLogin.signUp.OnTap([this] { CloudSignUp(); });
  PanelLogin.reset.OnTap([this] { CloudReset(); });
  account.signedOut.Connect([this] { CloudShow(); });
}

void Login::CloudShow() {
  const Platform& platform = core.platform;
  // With nothing remembered, the field keeps what it already holds.
  if (std::string name = platform.preferences.GetString(kRememberedAccount); !name.empty()) {
    PanelLogin.accinput.SetText(std::move(name));
  }
  PanelLogin.hint.SetText(platform.settings.cloudServer.empty()
                              ? "账号保存在本机。重置密码的信会放进存档目录下的 cloud/mail 文件夹。"
                              : "重置密码的链接会寄到注册时填写的邮箱。");
  PanelLogin.Show();
}

void Login::CloudSignUp() {
  // The tests stop at the first empty field, so the player gets one toast at a time.
  if (!IsFilled(PanelLogin.accinput, kAskForAccount) ||
      !IsFilled(PanelLogin.passinput, kAskForPassword) ||
      !IsFilled(PanelLogin.emailinput, kAskForEmail)) {
    return;
  }
  GameUser row;
  row.username = PanelLogin.accinput.Text();
  row.password = PanelLogin.passinput.Text();
  row.email = PanelLogin.emailinput.Text();
  row.name = fmt::format("江湖中人{}", core.draws.Range(0, 1000));
  TakeCounters(row, core.saveData);

  // The name is copied now, so the dialog names the account that was requested even if the field
  // is edited before the answer comes.
  const auto welcome = [this, name = ui::Literal(*row.username)](const GameUser&) {
    core.feedback.InfoShow("注册成功");
    GongJuDialog(core, "Rasketol",
                 "你的账号是" + name + "，如果忘记密码可用你注册的邮箱重置密码。");
  };
  calls.cloud.SignUp(row, calls.Await({"注册用户中", "注册失败"}, welcome,
                                      Explain(core.feedback, "注册失败！", kSignUpReasons)));
}

void Login::CloudLogin() {
  if (account.IsSignedIn()) return core.feedback.InfoShow("你已登录！");
  if (!IsFilled(PanelLogin.accinput, kAskForAccount) ||
      !IsFilled(PanelLogin.passinput, kAskForPassword)) {
    return;
  }
  routines.Start(networkTime.GetTime());
  calls.Query<ControllerTable>(
      {}, {"登录中", kQueryFailed, "登录失败！"}, [this](const auto& rows) {
        // The size is tested first because it guards the index: with 0 or 1 rows there is nothing
        // to compare, and the login goes ahead. Otherwise it goes ahead only while the row's
        // number is not above `hahahaha`.
        if (rows.size() <= kMinimumBuildRow || Amount(rows[kMinimumBuildRow].notice) <= hahahaha) {
          return SendLogin();
        }
        core.feedback.OpenCheck("请更新版本");
        // No login request is sent on this path; listeners of `outdated` take over.
        outdated.Emit();
      });
}

void Login::SendLogin() {
  calls.cloud.Login(PanelLogin.accinput.Text(), PanelLogin.passinput.Text(),
                    calls.Await(
                        {"登录中", "登录失败"}, [this](const GameUser& row) { Enter(row); },
                        Explain(core.feedback, "登录失败！", kLoginReasons)));
}

void Login::Enter(const GameUser& row) {
  core.platform.preferences.SetString(kRememberedAccount, PanelLogin.accinput.Text());
  // The backend has already accepted the password here, so a banned account's session is cleared,
  // and returning before `Admit` leaves the panel open and the account not admitted.
  if (row.isblock == kBanned) {
    calls.cloud.ClearCurrentUser();
    return core.feedback.InfoShow("该账号存在异常行为，已被封禁！");
  }
  account.Admit(row);
  PanelLogin.Hide();
  core.feedback.InfoShow("登陆成功！");
  LogInfo("登录成功, @{}({})", account.Name(), row.name.value_or(""));
}

void Login::CloudReset() {
  if (!IsFilled(PanelLogin.emailinput, kAskForEmail)) return;
  calls.cloud.ResetPassword(
      PanelLogin.emailinput.Text(),
      calls.Await({.prefix = "重置密码请求失败", .toast = "重置密码失败！"}, [] {}));
}

// Both tells the player and reports the result, so callers can chain it and simply return on
// false.
bool Login::IsFilled(const ui::Input& field, const char* request) {
  if (field.Text().empty()) core.feedback.InfoShow(request);
  return !field.Text().empty();
}

}  // namespace vantrell
