#include "server/workers.h"

#include <gmock/gmock.h>

#include <future>

#include "support/temp_folder.h"

namespace vantrell::server {
namespace {

using ::testing::ElementsAre;
using Taken = Workers::Taken;

/// Jobs that say when they start, and end only when told to.
class WorkersTest : public ::testing::Test {
 protected:
  ~WorkersTest() override {
    for (auto& [name, end] : ends) end.set_value();
  }

  Taken Add(const std::string& name, std::vector<std::string> callers) {
    std::shared_future<void> told = ends[name].get_future().share();
    return workers.Add({std::move(callers), [this, name, told](Database&) {
                          {
                            const std::lock_guard lock(mutex);
                            started.push_back(name);
                          }
                          changed.notify_all();
                          told.wait();
                        }});
  }

  void End(const std::string& name) {
    ends.at(name).set_value();
    ends.erase(name);
  }

  /// Once `count` have started, those that have.
  std::vector<std::string> Started(std::size_t count) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started.size() >= count; });
    return started;
  }

  const TempFolder folder;
  std::map<std::string, std::promise<void>> ends;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> started;
  // Two threads, of which one caller may have one at a time. Last, so that it ends first.
  Workers workers{"sqlite:" + (folder.path / "cloud.db").string(),
                  {.threads = 2, .mostWaiting = 6, .mostWaitingEach = 3, .mostRunningEach = 1}};
};

TEST_F(WorkersTest, CallersTakeTurnsAndOneWithManyWaitingHoldsUpNobodyElse) {
  EXPECT_EQ(Add("a1", {"a"}), Taken::kYes);
  Started(1);
  for (const char* name : {"a2", "a3", "a4"}) EXPECT_EQ(Add(name, {"a"}), Taken::kYes);
  EXPECT_EQ(Add("a5", {"a"}), Taken::kOverShare);
  // The second thread was kept for whoever came next, though a's calls wait.
  EXPECT_EQ(Add("b1", {"b"}), Taken::kYes);
  EXPECT_THAT(Started(2), ElementsAre("a1", "b1"));
  for (const char* name : {"b2", "c1", "c2"})
    EXPECT_EQ(Add(name, {std::string(1, name[0])}), Taken::kYes);
  EXPECT_EQ(Add("d1", {"d"}), Taken::kFull);

  const std::vector<std::string> order = {"a1", "b1", "a2", "b2", "c1", "a3", "c2"};
  for (std::size_t next = 2; next < order.size(); ++next) {
    End(order[next - 2]);
    EXPECT_EQ(Started(next + 1).back(), order[next]);
  }
  EXPECT_EQ(Started(order.size()), order);
}

TEST_F(WorkersTest, AnAccountHasOneShareFromEveryAddress) {
  EXPECT_EQ(Add("first", {"address x", "account k"}), Taken::kYes);
  Started(1);
  EXPECT_EQ(Add("second", {"address y", "account k"}), Taken::kYes);
  EXPECT_EQ(Add("elsewhere", {"address z"}), Taken::kYes);
  EXPECT_THAT(Started(2), ElementsAre("first", "elsewhere"));
  for (const char* name : {"third", "fourth"})
    EXPECT_EQ(Add(name, {"address w", "account k"}), Taken::kYes);
  EXPECT_EQ(Add("fifth", {"address v", "account k"}), Taken::kOverShare);

  End("first");
  EXPECT_THAT(Started(3), ElementsAre("first", "elsewhere", "second"));
}

}  // namespace
}  // namespace vantrell::server
