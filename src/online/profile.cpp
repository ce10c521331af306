/*
 * Shows the signed-in user's row and uploads changes to it. `CloudMyUser` fills the panel from
 * `account.user`; `CloudUpdate` writes the typed name and fresh counters into that same row before
 * sending it, and shows the panel again on success. `CloudSave` works in two calls: the slot's
 * file goes up first, then the row that refers to it.
 */
#include "online/profile.h"

#include "online/foreign_text.h"
#include "platform/log.h"

namespace vantrell {
namespace {

void Fill(ui::Rows<ui::LabelRow>& rows, std::initializer_list<std::string> lines) {
  rows.Clear();
  for (const std::string& line : lines) rows.Add().SetText(line);
}

}  // namespace

// The fraction is cut off only after the sum, so the shortfall can cost a point: an Attack of 10
// with the rest zero makes 12.9999995, hence 12 and not 13.
int Power(const Character& hero) {
  // Widened from single precision, the two odd factors fall just short of 1.3 and 0.9.
  return Truncate(hero.Hplimit * 0.5 + hero.Mplimit * 0.5 + hero.Attack * double{1.3f} +
                  hero.Defend * double{0.9f} + hero.Speed * 10.0);
}

void TakeCounters(GameUser& user, const SaveData& save) {
  user.money = save.Character.Money();
  user.booknum = static_cast<int>(save.Book.size());
  user.skillnum = static_cast<int>(save.Skill.size());
  user.zhanli = Power(save.Character);
  user.leitai = static_cast<int>(save.Arena);
}

std::string CounterText(CloudNumber counter) { return counter ? std::to_string(*counter) : ""; }

Profile::Profile(Core& core, Calls& calls, Account& account, const SaveSlots& saves)
    : core(core),
      calls(calls),
      account(account),
      saves(saves),
      PanelUser(core.screen, "online/Profile") {
  PanelUser.upload.OnTap([this] { CloudUpdate(); });
  PanelUser.cloudSave.OnTap([this] { CloudSave(); });
}

void Profile::CloudMyUser() {
  if (!account.RequireLogin()) return;
  const GameUser& user = account.user;
  Fill(PanelUser.identity, {"账户名（用于登录和聊天）：\n" + OneLine(account.Name()),
                            "邮箱（用于重置密码）：\n" + OneLine(user.email.value_or("")),
                            "姓名（用于排行榜）：\n" + OneLine(user.name.value_or(""))});
  Fill(PanelUser.counters,
       {"金钱：" + CounterText(user.money), "秘籍数量：" + CounterText(user.booknum),
        "武功数量：" + CounterText(user.skillnum), "战力：" + CounterText(user.zhanli),
        "擂台获胜数：" + CounterText(user.leitai)});
  PanelUser.Show();
}

void Profile::CloudUpdate() {
  if (!account.IsSignedIn()) return core.feedback.InfoShow("你还未登录！");
  if (PanelUser.userinput.Text().empty()) return core.feedback.InfoShow("请输入名字！");
  // Taken before the row is overwritten, so that `refused` can put the old name back.
  const CloudText shown = account.user.name;
  account.user.name = PanelUser.userinput.Text();
  TakeCounters(account.user, core.saveData);
  // A name that the backend has refused, another account's say, is not kept: every later change of
  // the row, and every chat line, would carry it and be refused too. The counters stay.
  const auto refused = [this, shown, tried = account.user.name](const CloudFailure& failure) {
    // A failure that may have acted could have stored the name, so it stays. It also stays if the
    // row's name has changed since this call, or a late refusal would undo a newer one.
    if (!failure.MayHaveActed() && account.user.name == tried) account.user.name = shown;
  };
  account.UpdateUser(
      [this] {
        core.feedback.InfoShow("上传成功！");
        CloudMyUser();
      },
      refused);
}

void Profile::CloudSave() {
  if (!account.RequireLogin()) return;
  // An upload needs a slot that was really chosen: both an empty choice and one that is no slot
  // name end here, before a file is looked up.
  if (saves.Chosen().empty() || !IsSlotName(saves.Chosen())) {
    return core.feedback.InfoShow("请先在存档读档里选择一个存档！");
  }
  const auto remember = [this](const CloudFile& file) {
    LogInfo("上传成功，返回数据： {}", file.reference);
    // The row gets the file only after the upload has succeeded, so it does not refer to one that
    // never arrived. Success is toasted once the row is stored too.
    account.user.File = file;
    account.UpdateUser([this] { core.feedback.InfoShow("上传成功！"); });
  };
  calls.cloud.Upload(SlotFile(core.platform, saves.Chosen()),
                     calls.Await({.prefix = "上传失败", .toast = "上传失败！"}, remember));
}

}  // namespace vantrell
