/*
 * Opening the chat needs a login and loads the lines at once; after that, ticks move the clocks
 * and, when no load is under way, start the next one once the interval has passed. A load replaces
 * the displayed rows just when the text differs. A post passes three checks, goes out as a new
 * row, and on success triggers a load that brings it back into the list.
 */
#include "online/chat.h"

#include "online/foreign_text.h"
#include "platform/log.h"

namespace vantrell {

Chat::Chat(Core& core, Calls& calls, Account& account)
    : core(core), calls(calls), account(account), PanelChat(core.screen, "online/Chat") {
  PanelChat.send.OnTap([this] { CloudChatConfim(); });
}

void Chat::CloudChat() {
  if (!account.RequireLogin()) return;
  PanelChat.Show();
  CloudChatUpdate();
}

void Chat::Tick(float seconds) {
  if (!PanelChat.IsShown()) return;
  if (chattime < settings.chatlimit) chattime += seconds;
  // Behind a silent server, overlapping polls would keep the busy dialog up for good.
  if (polls > 0) return;
  if (chatupdate < settings.chatupdatelimit) {
    chatupdate += seconds;
  } else {
    chatupdate = 0;
    CloudChatUpdate();
  }
}

void Chat::CloudChatUpdate() {
  // Opening and posting load without looking at this count, so it can exceed one. Both callbacks
  // lower it, as a failure left counted would stop the polling in Tick.
  ++polls;
  calls.Query<MyGameTable>(
      {.descending = "num", .limit = settings.chatline}, {"获取聊天数据中……", kQueryFailed},
      [this](const auto& rows) {
        --polls;
        Show(rows);
      },
      [this](const CloudFailure&) { --polls; });
}

void Chat::Show(const std::vector<MyGameTable>& newestFirst) {
  std::vector<std::string> lines;
  // The rows come with the highest num first, so walking them backwards puts the newest line at
  // the bottom.
  for (auto row = newestFirst.rbegin(); row != newestFirst.rend(); ++row) {
    if (!row->Password) continue;
    lines.push_back(fmt::format("<color=cyan>{}：</color>{}", OneLine(row->Account.value_or("")),
                                OneLine(*row->Password)));
  }
  if (lines == shown) return;  // a player who has scrolled back stays there
  shown = std::move(lines);
  PanelChat.lines.Clear();
  for (const std::string& line : shown) PanelChat.lines.Add().SetText(line);
}

void Chat::CloudChatConfim() {
  Feedback& feedback = core.feedback;
  if (PanelChat.chatinput.Text().empty()) return feedback.InfoShow("请输入聊天内容！");
  if (chattime < settings.chatlimit) {
    return feedback.InfoShow("聊天时间冷却中，还有" + General(settings.chatlimit - chattime) +
                             "秒！");
  }
  if (account.user.isblock == kMuted) return feedback.InfoShow("该账号已被禁言！");

  const std::string name = account.user.name.value_or("");
  MyGameTable line;
  line.Account = name.empty() ? "无名氏" : name;
  line.Password = PanelChat.chatinput.Text();
  line.ZhangHao = account.Name();
  const auto posted = [this](const std::string& createdAt) {
    core.feedback.InfoShow("发送成功！");
    CloudChatUpdate();
    PanelChat.chatinput.SetText("");
    LogInfo("保存成功, @{}", createdAt);
  };
  calls.cloud.Create(MyGameTable::TABLENAME, line,
                     calls.Await({.prefix = kSaveFailed, .toast = "发送失败！"}, posted));
  // Reset on sending, before the outcome is known, so a failed post waits out the cooldown too.
  chattime = 0;
}

}  // namespace vantrell
