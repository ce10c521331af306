#pragma once

#include "inventory/goods_rows.h"
#include "online/journal.h"

namespace vantrell {

struct MailboxPanel : ui::Panel {
  using Panel::Panel;
  ui::Rows<GoodsRow> mails{this, "mails"};
  ui::CloseButton close{this};
};

struct MailPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Label body{this, "body"};
  ui::Button remove{this, "remove", "删除"};
  ui::CloseButton close{this};
};

/// The account's mail. Opening one for the first time collects the coins attached to it. A mark is
/// kept until its coins are in the record, and asked again when the mailbox next opens, so that
/// the coins arrive once.
class Mailbox {
 public:
  Mailbox(Core& core, Calls& calls, Account& account);

  void Open();

 private:
  void ShowInbox();
  void EmailConfim(const EmailTable& mail);
  void DefineMarks();
  /// The counts of the mail's coins, as they are written.
  static std::vector<std::string> Coins(const EmailTable& mail);
  void Delete(const std::string& id);

  Core& core;
  Calls& calls;
  Account& account;
  MailboxPanel PanelEmail;
  MailPanel letter;
  std::vector<EmailTable> emails;
  Journal marks{core, calls, account, "collect"};
};

}  // namespace vantrell
