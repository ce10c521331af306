#pragma once

#include <concepts>

#include "core/feedback.h"
#include "online/cloud.h"

namespace vantrell {

// How the log line of a failed request begins.
inline constexpr std::string_view kQueryFailed = "查询失败";
inline constexpr std::string_view kSaveFailed = "保存失败";
inline constexpr std::string_view kUpdateFailed = "修改失败";

/// What is said around one request. The two texts for the player may be left out.
struct CallTexts {
  std::string_view busy;    // in the busy dialog, while it is under way
  std::string_view prefix;  // in the log, when it fails
  std::string_view toast;   // when it fails
};

/// The one way in which features wait for the backend. The busy dialog stays until the last
/// request that asked for it is answered, so that no answer frees the screen under another.
class Calls {
 public:
  using Failed = std::function<void(const CloudFailure&)>;

  Calls(Cloud& cloud, Feedback& feedback) : cloud(cloud), feedback(feedback) {}

  /// Begins the wait, and gives the request's callback. `succeeded` takes the request's result,
  /// if it has one.
  template <class Succeeded>
  auto Await(CallTexts texts, Succeeded succeeded, Failed failed = {}) {
    Begin(texts);
    if constexpr (std::invocable<Succeeded>) {
      return [=, this](const CloudError& error) {
        if (End(texts, error, failed)) succeeded();
      };
    } else {
      return [=, this](const auto& result, const CloudError& error) {
        if (End(texts, error, failed)) succeeded(result);
      };
    }
  }

  /// Asks for rows of the table that their type names.
  template <class Row>
  void Query(const CloudQuery& query, CallTexts texts,
             std::function<void(const std::vector<Row>&)> succeeded, Failed failed = {}) {
    cloud.Query<Row>(Row::TABLENAME, query, Await(texts, std::move(succeeded), std::move(failed)));
  }

  /// Tells that a request may or may not have been carried out, in a toast and in the log, where
  /// the player can read it again.
  void TellUnsure(const std::string& text);

  /// Keeps the busy dialog up with that text until `LetGo`, for a wait of several requests in a
  /// row: a tap between two of them would act on what the first left half done.
  void HoldBusy(std::string_view busy);
  void LetGo();

  Cloud& cloud;

 private:
  void Begin(const CallTexts& texts);
  /// Says whether the request succeeded.
  bool End(const CallTexts& texts, const CloudError& error, const Failed& failed);

  Feedback& feedback;
  int blocking = 0;  // requests that keep the busy dialog up
};

}  // namespace vantrell
