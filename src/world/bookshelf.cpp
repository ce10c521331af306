/*
 * Plays one theft from the bookshelf: a random draw picks the outcome, one message goes out, and a
 * newly stolen title is recorded in the save. `FlowSteal` draws again when it hits a title already
 * held while others remain. `BookshelfMessages` uses the same constants and `FoundMessage`, so its
 * list matches what a theft can send.
 */
#include "world/bookshelf.h"

#include "world/story_bridge.h"

namespace vantrell {
namespace {

constexpr std::string_view kCaught = "顺书被抓";
constexpr std::string_view kNothingFound = "顺书日常";
constexpr std::string_view kAllTaken = "顺书隐藏";
constexpr float kCaughtBelow = 0.2f;
constexpr float kNothingUpTo = 0.75f;

struct Shelved {
  float upTo;
  std::string_view title;
};
// Sorted by `upTo`, as the search needs: a draw of 0.8 finds 0.85, thus 拈花指. The last bound is 1,
// so a draw up to 1 finds a row.
constexpr Shelved kShelf[] = {
    {0.775f, "易筋经"}, {0.85f, "拈花指"}, {0.92f, "金瓶梅"}, {1, "西厢记"}};

std::string FoundMessage(std::string_view title) { return fmt::format("顺书{}", title); }

}  // namespace

void FlowSteal(Core& core) {
  std::vector<std::string>& stolen = core.saveData.StealBooks;
  do {
    // Inside the loop, so each redraw costs another point.
    core.grants.AddGood(-1);
    const float draw = core.draws.Fraction();
    if (draw <= kNothingUpTo)
      return FlowMessage(core, draw < kCaughtBelow ? kCaught : kNothingFound);

    const std::string_view title =
        std::ranges::lower_bound(kShelf, draw, {}, &Shelved::upTo)->title;
    if (std::ranges::count(stolen, title) == 0) {
      FlowMessage(core, FoundMessage(title));
      return stolen.push_back(std::string(title));
    }
  } while (stolen.size() < std::size(kShelf));
  FlowMessage(core, kAllTaken);
}

std::vector<std::string> BookshelfMessages() {
  std::vector<std::string> messages{std::string(kCaught), std::string(kNothingFound),
                                    std::string(kAllTaken)};
  for (const Shelved& book : kShelf) messages.push_back(FoundMessage(book.title));
  return messages;
}

}  // namespace vantrell
