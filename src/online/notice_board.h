/*
 * Declares a panel with a single announcement label and the class that fills it from the backend
 * each time `NoticeOpen` is called and its query succeeds.
 */
#pragma once

#include "online/account.h"

namespace vantrell {

struct NoticeBoardPanel : ui::Panel {
  using Panel::Panel;
  ui::Label announcement{this, "announcement"};
  ui::CloseButton close{this};
};

/// What the backend's operator has to say.
class NoticeBoard {
 public:
  NoticeBoard(Core& core, Calls& calls, Account& account)
      : calls(calls), account(account), PanelNotice(core.screen, "online/NoticeBoard") {}

  void NoticeOpen();

 private:
  Calls& calls;
  Account& account;
  NoticeBoardPanel PanelNotice;
};

}  // namespace vantrell
