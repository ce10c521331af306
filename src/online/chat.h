#pragma once

#include "online/account.h"

namespace vantrell {

struct ChatPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<ui::LabelRow> lines{this, "lines"};
  ui::Input chatinput{this, "message"};
  ui::Button send{this, "send", "发送"};
  ui::CloseButton close{this};
};

/// The world chat: polls for the newest lines while it is open, and posts the player's.
class Chat {
 public:
  Chat(Core& core, Calls& calls, Account& account);

  void CloudChat();
  void Tick(float seconds);

 private:
  void CloudChatUpdate();
  void CloudChatConfim();
  void Show(const std::vector<MyGameTable>& newestFirst);

  Core& core;
  Calls& calls;
  Account& account;
  const ChatSettings& settings = core.platform.settings.chat;
  ChatPanel PanelChat;
  std::vector<std::string> shown;
  // Both count only while the panel is shown.
  float chattime = 0;    // seconds since the last post
  float chatupdate = 0;  // seconds since the last periodic poll
  int polls = 0;         // under way
};

}  // namespace vantrell
