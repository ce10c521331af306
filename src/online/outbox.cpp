#include "online/outbox.h"

namespace vantrell {

Outbox::Outbox(Core& core, Calls& calls, Account& account)
    : feedback(core.feedback),
      calls(calls),
      account(account),
      unsent(core.platform, account, "outbox") {
  account.signedIn.Connect([this] { SendAgain(); });
}

void Outbox::Send(const EmailTable& mail, const std::string& key, CallTexts texts,
                  std::function<void()> stored) {
  wire::Row kept = {{"key", key}};
  mail.write(kept, false);
  unsent.Keep(kept);
  Deliver(kept, texts, std::move(stored));
}

void Outbox::SendAgain() {
  for (const wire::Row& kept : unsent.Entries()) Deliver(kept, {.prefix = kSaveFailed}, [] {});
}

void Outbox::Deliver(const wire::Row& kept, CallTexts texts, std::function<void()> stored) {
  const std::string key = kept.Text("key");
  // An answer that comes after the session has ended is left for the next one to ask again.
  const auto delivered = [this, key, stored](const std::string&) {
    if (!account.IsSignedIn()) return;
    unsent.Forget(key);
    stored();
  };
  // A mail that the backend refuses would be refused again. One that may have been stored is not
  // said to have failed.
  const auto failed = [this, key, refused = texts.toast](const CloudFailure& failure) {
    if (!account.IsSignedIn()) return;
    if (failure.LeavesOutcomeOpen()) {
      if (failure.MayHaveActed() && !refused.empty()) {
        calls.TellUnsure("网络中断，不知货款是否已寄给卖家。再打开拍卖行即可知晓！");
      }
      return;
    }
    unsent.Forget(key);
    if (!refused.empty()) feedback.InfoShow(std::string(refused));
  };
  EmailTable mail;
  mail.readFields(kept);
  calls.cloud.Create("EmailTable", mail, calls.Await({texts.busy, texts.prefix}, delivered, failed),
                     key);
}

}  // namespace vantrell
