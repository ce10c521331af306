#include "online/outbox.h"

namespace vantrell {

Outbox::Outbox(Core& core, Calls& calls, Account& account)
    : calls(calls), account(account), unsent(core.platform, account, "outbox") {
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
  // A mail that the backend refuses would be refused again, unless it came from a session over.
  const auto failed = [this, key](const CloudFailure& failure) {
    if (account.IsSignedIn() && !failure.MayHaveActed() && failure.code != wire::Code::kSignedOut)
      unsent.Forget(key);
  };
  EmailTable mail;
  mail.readFields(kept);
  calls.cloud.Create("EmailTable", mail, calls.Await(texts, delivered, failed), key);
}

}  // namespace vantrell
