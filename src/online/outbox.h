#pragma once

#include <map>

#include "online/journal.h"

namespace vantrell {

/// Mail that pays a seller. It is kept on the device until the backend has it, and carries a key,
/// so that it is stored once however often it is sent.
class Outbox {
 public:
  Outbox(Core& core, Calls& calls, Account& account);

  /// Keeps the mail under its key, to be sent by `Send` or by the next `SendAgain`.
  void Keep(const EmailTable& mail, const std::string& key);
  /// `texts.toast` is said if the backend refuses the mail.
  void Send(const std::string& key, CallTexts texts, std::function<void()> stored);
  /// All that is left from earlier tries; a mail that is stored is told.
  void SendAgain();

 private:
  Feedback& feedback;
  Calls& calls;
  Journal unsent;
  struct Told {
    std::string refused;  // said if the backend refuses the mail
    std::function<void()> stored;
  };
  std::map<std::string, Told> waiting;  // by key, for mail that somebody waits for
};

}  // namespace vantrell
