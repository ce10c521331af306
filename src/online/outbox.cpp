#include "online/outbox.h"

#include "platform/log.h"

namespace vantrell {

Outbox::Outbox(Core& core, Calls& calls, Account& account)
    : platform(core.platform), calls(calls), account(account) {
  account.signedIn.Connect([this] { SendAgain(); });
}

void Outbox::Send(const EmailTable& mail, const std::string& key, CallTexts texts,
                  std::function<void()> stored) {
  wire::Rows unsent = Unsent();
  wire::Row& kept = unsent.emplace_back(wire::Row{{"key", key}});
  mail.write(kept, false);
  Keep(unsent);
  Deliver(kept, texts, std::move(stored));
}

void Outbox::SendAgain() {
  for (const wire::Row& kept : Unsent()) Deliver(kept, {.prefix = kSaveFailed}, [] {});
}

void Outbox::Deliver(const wire::Row& kept, CallTexts texts, std::function<void()> stored) {
  const std::string key = kept.Text("key");
  const auto forget = [this, key, stored](const std::string&) {
    wire::Rows unsent = Unsent();
    std::erase_if(unsent, [&](const wire::Row& row) { return row.Text("key") == key; });
    Keep(unsent);
    stored();
  };
  EmailTable mail;
  mail.readFields(kept);
  calls.cloud.Create("EmailTable", mail, calls.Await(texts, forget), key);
}

std::string Outbox::Preference() const {
  return fmt::format("outbox {} {}", platform.settings.cloudServer, account.Name());
}

wire::Rows Outbox::Unsent() const {
  const std::string text = platform.preferences.GetString(Preference());
  try {
    return text.empty() ? wire::Rows() : wire::ReadAnswer(text);
  } catch (const wire::Refusal& refusal) {
    LogError("The unsent mail cannot be read: {}", refusal.what());
    return {};
  }
}

void Outbox::Keep(const wire::Rows& unsent) {
  platform.preferences.SetString(Preference(), wire::Write(unsent));
}

}  // namespace vantrell
