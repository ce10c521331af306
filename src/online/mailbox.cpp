#include "online/mailbox.h"

#include "online/foreign_text.h"
#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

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
      letter(core.screen, "online/Mail") {}

void Mailbox::Open() {
  if (!account.RequireRecord()) return;
  for (const wire::Row& entry : marks.Entries()) Mark(entry, {"确认上次的邮件中", kUpdateFailed});
  const auto loaded = [this](const std::vector<EmailTable>& rows) {
    emails = rows;
    std::erase_if(emails, [](const EmailTable& mail) { return !mail.objectId; });
    ShowInbox();
  };
  calls.cloud.Query<EmailTable>(
      "EmailTable", {.where = {{"account", account.Name()}}},
      calls.Await({"获取邮件数据中", kQueryFailed, "获取失败！"}, loaded));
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

  EmailTable read = mail;
  read.isnew.emplace("0");
  Mark(marks.EntryFor(read), {"更新邮件数据中", kUpdateFailed});
}

void Mailbox::Mark(const wire::Row& entry, CallTexts texts) {
  const std::string key = entry.Text("key");
  const EmailTable read = KeptMail(entry);
  if (!marks.Send(key)) return;
  // An answer that comes after the session has ended is left for the next one to ask again.
  const auto marked = [this, key, read] {
    marks.Answered(key);
    if (!account.IsSignedIn()) return;
    marks.Forget(key);
    Collect(read);
    account.UpdateUserOther();
    std::ranges::replace(emails, read.objectId, read, &EmailTable::objectId);
    ShowInbox();
    letter.remove.SetEnabled(true);
    Open();
  };
  const auto failed = [this, key](const CloudFailure& failure) {
    marks.Answered(key);
    if (!account.IsSignedIn()) return;
    if (failure.LeavesOutcomeOpen()) {
      if (failure.MayHaveActed())
        calls.TellUnsure("网络中断，不知邮件是否已领取。再打开邮件即可知晓！");
      return;
    }
    marks.Forget(key);
    core.feedback.InfoShow("更新失败！");
  };
  calls.cloud.Update("EmailTable", *read.objectId, read, calls.Await(texts, marked, failed), key);
}

void Mailbox::Collect(const EmailTable& mail) {
  if (!mail.itemname || !mail.itemnum) return;
  for (std::size_t i = 0; i < std::min(mail.itemname->size(), mail.itemnum->size()); ++i) {
    const std::string& count = (*mail.itemnum)[i];
    if ((*mail.itemname)[i] != "武林币" || Amount(count) <= 0) continue;
    AddAmount(account.userother.wulin, Amount(count));
    core.feedback.InfoShow(fmt::format("获得{}武林币", Trim(count)));
  }
}

void Mailbox::Delete(const std::string& id) {
  calls.cloud.Delete("EmailTable", id,
                     calls.Await({"删除邮件中", kUpdateFailed, "删除失败！"}, [this] {
                       letter.Hide();
                       Open();
                     }));
}

}  // namespace vantrell
