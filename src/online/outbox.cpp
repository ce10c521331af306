#include "online/outbox.h"

namespace vantrell {

Outbox::Outbox(Core& core, Calls& calls, Account& account)
    : feedback(core.feedback), calls(calls), unsent(core, calls, account, "outbox") {
  unsent.steps.isWhole = [](const wire::Row& kept) { return !kept.Text("account").empty(); };
  unsent.steps.send = [this](const wire::Row& kept, const std::string& key, const wire::Row&,
                             Cloud::Done heard) {
    EmailTable mail;
    mail.readFields(kept);
    this->calls.cloud.Create(
        "EmailTable", mail, [heard](const std::string&, const CloudError& error) { heard(error); },
        key);
  };
  unsent.steps.tellDone = [this](const wire::Row& kept) {
    const auto told = waiting.extract(kept.Text("key"));
    if (told) told.mapped().stored();
  };
  // A mail that the backend refuses would be refused again.
  unsent.steps.tellRefused = [this](const wire::Row& kept, wire::Code) {
    const auto told = waiting.extract(kept.Text("key"));
    if (told && !told.mapped().refused.empty()) feedback.InfoShow(told.mapped().refused);
  };
  // One that may have been stored is not said to have failed.
  unsent.steps.tellOpen = [this](const wire::Row& kept, const CloudFailure& failure) {
    const auto told = waiting.extract(kept.Text("key"));
    if (told && failure.MayHaveActed()) {
      this->calls.TellUnsure("网络中断，不知货款是否已寄给卖家。再打开拍卖行即可知晓！");
    }
  };
  // However it comes to be sent again, the player who was told to wait is told where it stands.
  account.signedIn.Connect([this] { SendAgain(); });
}

void Outbox::Keep(const EmailTable& mail, const std::string& key) {
  wire::Row kept = {{"key", key}};
  mail.write(kept, false);
  unsent.Keep(kept);
}

void Outbox::Send(const std::string& key, CallTexts texts, std::function<void()> stored) {
  for (const wire::Row& kept : unsent.Entries()) {
    if (kept.Text("key") != key) continue;
    waiting[key] = {std::string(texts.toast), std::move(stored)};
    unsent.TakeAsideAndSend(kept, {texts.busy, texts.prefix});
  }
}

void Outbox::SendAgain() {
  for (const wire::Row& kept : unsent.Entries()) {
    waiting.try_emplace(kept.Text("key"),
                        Told{{}, [this] { feedback.InfoShow("货款已寄给卖家！"); }});
  }
  unsent.Resume({.prefix = kSaveFailed});
}

}  // namespace vantrell
