/*
 * Answers the two requests of a password reset in the browser. ShowResetPage gives a form while
 * the token is open, and SubmitResetPage hands the posted token and password to FinishReset.
 * Nothing is kept here between the two: the form carries the token back in a hidden field.
 */
#include "server/reset_page.h"

#include <fmt/format.h>

#include "server/accounts.h"

namespace vantrell::server {
namespace {

constexpr std::string_view kHead = R"(<!doctype html>
<html lang="zh"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Vantrell 重置密码</title>
<style>
  body { max-width: 20em; margin: 20vh auto; background: #1b1917; color: #eadfc8; font: 18px/1.6 serif }
  input, button { box-sizing: border-box; width: 100%; margin-top: .8em; padding: .5em; font: inherit }
</style>
<h1>重置密码</h1>
)";

Reply Page(int status, std::string_view content) {
  // The head goes in as an argument, not as part of the format string, since the braces of its
  // styles would be read as placeholders.
  return {status, fmt::format("{}{}</html>\n", kHead, content), "text/html; charset=utf-8"};
}

Reply Expired() { return Page(404, "<p>链接已失效，请在游戏里重新申请。</p>"); }

/// Only for a token that the database knows: that one is hexadecimal and needs no escaping.
Reply Form(int status, std::string_view prompt, const std::string& token) {
  // The input names must stay those that SubmitResetPage looks up.
  return Page(status, fmt::format(R"(<form method="post" action="reset">
<label>{}<input type="password" name="password" maxlength="{}" autocomplete="new-password" required></label>
<input type="hidden" name="token" value="{}"><button>确定</button></form>)",
                                  prompt, wire::kLongestPassword, token));
}

// A missing field reads the same as an empty one.
std::string Field(const Call& call, const std::string& name) {
  const auto found = call.fields.find(name);
  return found == call.fields.end() ? "" : found->second;
}

}  // namespace

Reply ShowResetPage(Database& database, const Call& call) {
  const std::string token = Field(call, "token");
  return IsResetOpen(database, token) ? Form(200, "请输入新密码", token) : Expired();
}

Reply SubmitResetPage(Database& database, const Call& call) {
  const std::string token = Field(call, "token");
  try {
    FinishReset(database, token, Field(call, "password"));
    return Page(200, "<p>密码已重置，请回到游戏登录。</p>");
  } catch (const wire::Refusal& refusal) {
    // Only an unknown token ends the attempt; another refusal shows the form again with the same
    // token, for a different password.
    if (refusal.code == wire::Code::kNotFound) return Expired();
    return Form(400, "这个密码不能用，请换一个", token);
  }
}

}  // namespace vantrell::server
