#pragma once

#include "online/account.h"

namespace vantrell {

/// Mail that pays a seller. It is kept on the device until the backend has it, and carries a key,
/// so that it is stored once however often it is sent.
class Outbox {
 public:
  Outbox(Core& core, Calls& calls, Account& account);

  void Send(const EmailTable& mail, const std::string& key, CallTexts texts,
            std::function<void()> stored);
  /// Quietly, all that is left from earlier tries.
  void SendAgain();

 private:
  void Deliver(const wire::Row& kept, CallTexts texts, std::function<void()> stored);
  /// A key holds for one account on one backend, so each has a preference of its own.
  std::string Preference() const;
  wire::Rows Unsent() const;
  void Keep(const wire::Rows& unsent);

  Platform& platform;
  Calls& calls;
  Account& account;
};

}  // namespace vantrell
