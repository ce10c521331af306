#include "online/mailbox.h"

#include "online/foreign_text.h"
#include "platform/text.h"
#include "ui/rich_text.h"

namespace vantrell {
namespace {

bool IsUnread(const EmailTable& mail) { return mail.isnew == "1"; }

}  // namespace

Mailbox::Mailbox(Core& core, Calls& calls, Account& account)
    : core(core),
      calls(calls),
      account(account),
      PanelEmail(core.screen, "online/Mailbox"),
      letter(core.screen, "online/Mail") {}

void Mailbox::Open() {
  if (!account.RequireRecord()) return;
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
  const auto marked = [this, read] {
    Collect(read);
    account.UpdateUserOther();
    std::ranges::replace(emails, read.objectId, read, &EmailTable::objectId);
    ShowInbox();
    letter.remove.SetEnabled(true);
    Open();
  };
  calls.cloud.Update("EmailTable", *mail.objectId, read,
                     calls.Await({"更新邮件数据中", kUpdateFailed, "更新失败！"}, marked));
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
