#include "online/calls.h"

#include "platform/log.h"

namespace vantrell {

void Calls::Begin(const CallTexts& texts) {
  if (texts.busy.empty()) return;
  ++blocking;
  feedback.OpenCheck(std::string(texts.busy));
}

bool Calls::End(const CallTexts& texts, const CloudError& error, const Failed& failed) {
  if (!texts.busy.empty() && --blocking == 0) feedback.CloseCheck();
  if (!error) return true;

  LogInfo("{}, 失败原因为： {}", texts.prefix, error->message);
  if (!texts.toast.empty()) feedback.InfoShow(std::string(texts.toast));
  if (failed) failed(*error);
  return false;
}

void Calls::TellUnsure(const std::string& text) {
  feedback.InfoShow(text);
  feedback.MessageShow(text);
}

}  // namespace vantrell
