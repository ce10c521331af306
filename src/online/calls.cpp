/*
 * Counts the busy dialog up before a request and down after it; on a failure it logs, shows the
 * toast and calls the failure callback.
 */
#include "online/calls.h"

#include "platform/log.h"

namespace vantrell {

void Calls::Begin(const CallTexts& texts) {
  if (!texts.busy.empty()) HoldBusy(texts.busy);
}

bool Calls::End(const CallTexts& texts, const CloudError& error, const Failed& failed) {
  // The same test as in Begin, so a request without a busy text leaves the count alone.
  if (!texts.busy.empty()) LetGo();
  if (!error) return true;

  LogInfo("{}, 失败原因为： {}", texts.prefix, error->message);
  if (!texts.toast.empty()) feedback.InfoShow(std::string(texts.toast));
  if (failed) failed(*error);
  return false;
}

void Calls::HoldBusy(std::string_view busy) {
  ++blocking;
  feedback.OpenCheck(std::string(busy));
}

void Calls::LetGo() {
  if (--blocking == 0) feedback.CloseCheck();
}

void Calls::TellUnsure(const std::string& text) {
  feedback.InfoShow(text);
  feedback.MessageShow(text);
}

}  // namespace vantrell
