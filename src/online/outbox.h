#pragma once

#include "online/journal.h"

namespace vantrell {

/// Mail that pays a seller. It is kept on the device until the backend has it, and carries a key,
/// so that it is stored once however often it is sent.
class Outbox {
 public:
  Outbox(Core& core, Calls& calls, Account& account);

  /// `texts.toast` is said if the backend refuses the mail.
  void Send(const EmailTable& mail, const std::string& key, CallTexts texts,
            std::function<void()> stored);
  /// Quietly, all that is left from earlier tries.
  void SendAgain();

 private:
  void Deliver(const wire::Row& kept, CallTexts texts, std::function<void()> stored);

  Feedback& feedback;
  Calls& calls;
  const Account& account;
  Journal unsent;
};

}  // namespace vantrell
