#pragma once

#include "online/account.h"
#include "online/network_time.h"

namespace vantrell {

struct LoginPanel : ui::Panel {
  using Panel::Panel;
  ui::Input accinput{this, "account"};
  ui::Input passinput{this, "password"};
  ui::Input emailinput{this, "email"};
  ui::Button login{this, "login", "登录"};
  ui::Button signUp{this, "signUp", "注册"};
  ui::Button reset{this, "reset", "重置密码"};
  ui::Label hint{this, "hint"};
  ui::CloseButton close{this};
};

/// Signing up, logging in and asking for a new password.
class Login {
 public:
  Login(Core& core, Calls& calls, Account& account, NetworkTime& networkTime);

  void CloudShow();

  /// The backend turns this build away, and the player has been told.
  Signal<> outdated;

 private:
  void CloudSignUp();
  void CloudLogin();
  void CloudReset();

  /// Toasts `request` when the field is empty.
  bool IsFilled(const ui::Input& field, const char* request);
  void SendLogin();
  void Enter(const GameUser& row);

  Core& core;
  Calls& calls;
  Account& account;
  NetworkTime& networkTime;
  LoginPanel PanelLogin;
  Routines routines{core.frames};
};

}  // namespace vantrell
