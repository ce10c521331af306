/*
 * Signing up and logging in both fill the login panel through FillLogin, then tap its button and
 * wait until no request is queued.
 */
#include "support/signing_in.h"

namespace vantrell {

void OpenFromMenu(Player& player, std::string_view entry) {
  while (player.TopPanel() != "game/Menu") {
    player.Tap(player.TopPanel() == "core/Home" ? "更多" : "close");
  }
  TapAndWait(player, entry);
}

void TapAndWait(Player& player, std::string_view text, std::string_view row) {
  player.Tap(text, row);
  player.WaitForAnswers();
}

void FillLogin(Player& player, const std::string& name, const std::string& password) {
  OpenFromMenu(player, "账号登录");
  player.Type("account", name);
  player.Type("password", password);
  player.Type("email", name + "@example.org");
}

void SignUpAs(Player& player, const std::string& name) {
  FillLogin(player, name);
  TapAndWait(player, "注册");
  player.Skip();
}

void LogInAs(Player& player, const std::string& name) {
  FillLogin(player, name);
  TapAndWait(player, "登录");
}

void JoinAs(Player& player, const std::string& name) {
  SignUpAs(player, name);
  TapAndWait(player, "登录");
  // Time has to pass before the second wait, which sees only requests that are already queued: one
  // sent during these two seconds is then answered too.
  player.Wait(2);
  player.WaitForAnswers();
}

}  // namespace vantrell
