/*
 * Lists an account's mails and collects the coins of an unread one when it is opened. `Open`
 * resumes unfinished marks and queries the rows into `emails`, from which `ShowInbox` builds the
 * list. A tap leads to `EmailConfim`, which shows the mail and, if it is unread, begins an entry
 * in the `marks` journal. The steps that the constructor sets up send that entry together with its
 * coin change; once it is done, they update `emails` and load the mailbox afresh.
 */
#include "online/mailbox.h"

#include "online/foreign_text.h"
#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

// A mail with another value, or with none, counts as read: opening it collects nothing, and it can
// be deleted.
bool IsUnread(const EmailTable& mail) { return mail.isnew == "1"; }

EmailTable KeptMail(const wire::Row& entry) {
  EmailTable mail;
  mail.readFields(entry);
  return mail;
}

}  // namespace

Mailbox::Mailbox(Core& core, Calls& calls, Account& account)
    : core(core),
      calls(calls),
      account(account),
      PanelEmail(core.screen, "online/Mailbox"),
      letter(core.screen, "online/Mail") {
  DefineMarks();
}

void Mailbox::Open() {
  if (!account.RequireRecord()) return;
  marks.Resume({"确认上次的邮件中", kUpdateFailed});
  const auto loaded = [this](const std::vector<EmailTable>& rows) {
    emails = rows;
    // A mail without an id must not get further: `EmailConfim` dereferences the id, and updating
    // or deleting the row needs it.
    std::erase_if(emails, [](const EmailTable& mail) { return !mail.objectId; });
    ShowInbox();
  };
  calls.cloud.Query<EmailTable>(
      "EmailTable", {.where = {{"account", account.Name()}}},
      calls.Await({"获取邮件数据中", kQueryFailed, "获取失败！"}, loaded));
  // What another device of the account has collected meanwhile is known.
  account.ReadRecord([] {});
}

void Mailbox::ShowInbox() {
  PanelEmail.mails.Clear();
  for (const EmailTable& mail : emails) {
    GoodsRow& row = PanelEmail.mails.Add();
    row.icon.SetPicture(IsUnread(mail) ? "Mail未读" : "Mail已读",
                        IsUnread(mail) ? "orange" : "white");
    row.title.SetText(Heading(mail.title.value_or("")));
    row.price.SetText(OneLine(mail.time.value_or("")));
    row.detail.SetText(IsUnread(mail) ? "<color=red>未读</color>" : "已读");
    // The handler holds its own copy of the mail, so a tap does not depend on `emails`, which a
    // later query replaces.
    row.OnTap([this, mail] { EmailConfim(mail); });
  }
  PanelEmail.Show();
}

void Mailbox::EmailConfim(const EmailTable& mail) {
  letter.title.SetText(Heading(mail.title.value_or("")));
  letter.body.SetText(ui::Literal(mail.content.value_or("")));
  letter.remove.SetEnabled(!IsUnread(mail));  // or its coins would go with it
  letter.remove.OnTap([this, id = *mail.objectId] { Delete(id); });
  letter.Show();
  if (!IsUnread(mail)) return;

  // The entry is made from the mail as it shall be stored, already marked read, so `send` can
  // write it back as it was kept.
  EmailTable read = mail;
  read.isnew.emplace("0");
  marks.Begin(marks.EntryFor(read), {"更新邮件数据中", kUpdateFailed});
}

void Mailbox::DefineMarks() {
  TradeSteps& steps = marks.steps;
  steps.isWhole = [](const wire::Row& entry) { return KeptMail(entry).objectId.has_value(); };
  // Marking the mail read adds its coins to the record, as the backend stores the mark.
  steps.change = [](const wire::Row& entry) {
    int coins = 0;
    for (const std::string& count : Coins(KeptMail(entry))) coins = Sum(coins, Amount(count));
    return RecordChange{.wulin = coins};
  };
  steps.send = [this](const wire::Row& entry, const std::string& key, const wire::Row& change,
                      Cloud::Done heard) {
    const EmailTable read = KeptMail(entry);
    calls.cloud.Update("EmailTable", *read.objectId, read, heard, key, change);
  };
  steps.tellDone = [this](const wire::Row& entry) {
    const EmailTable read = KeptMail(entry);
    for (const std::string& count : Coins(read)) {
      core.feedback.InfoShow(fmt::format("获得{}武林币", Trim(count)));
    }
    // Puts the read mail in place of the unread one by id, so the list is right at once, before
    // the query in `Open` answers.
    std::ranges::replace(emails, read.objectId, read, &EmailTable::objectId);
    ShowInbox();
    letter.remove.SetEnabled(true);
    Open();
  };
  steps.tellRefused = [this](const wire::Row&, wire::Code) {
    core.feedback.InfoShow("更新失败！");
  };
  steps.tellOpen = [this](const wire::Row&, const CloudFailure& failure) {
    if (failure.MayHaveActed()) {
      calls.TellUnsure("网络中断，不知邮件是否已领取。再打开邮件即可知晓！");
    }
  };
}

// Pairs names and counts by position, as far as the shorter list goes; a mail lacking either list
// has no coins. Names {武林币, 刀} with counts {50, 1} give {50}. Counts that are not above zero are
// left out, so they are neither added nor toasted.
std::vector<std::string> Mailbox::Coins(const EmailTable& mail) {
  std::vector<std::string> counts;
  if (!mail.itemname || !mail.itemnum) return counts;
  for (std::size_t i = 0; i < std::min(mail.itemname->size(), mail.itemnum->size()); ++i) {
    const std::string& count = (*mail.itemnum)[i];
    if ((*mail.itemname)[i] == "武林币" && Amount(count) > 0) counts.push_back(count);
  }
  return counts;
}

void Mailbox::Delete(const std::string& id) {
  calls.cloud.Delete("EmailTable", id,
                     calls.Await({"删除邮件中", kUpdateFailed, "删除失败！"}, [this] {
                       letter.Hide();
                       Open();
                     }));
}

}  // namespace vantrell
