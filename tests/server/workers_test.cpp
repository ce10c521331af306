#include "server/workers.h"

#include <gmock/gmock.h>

#include <future>

#include "support/temp_folder.h"

namespace vantrell::server {
namespace {

using ::testing::ElementsAre;
using Taken = Workers::Taken;

using ::testing::Pair;

/// Jobs that say when they start, and end only when told to.
class WorkersTest : public ::testing::Test {
 protected:
  // Two threads, of which one caller may have one at a time.
  explicit WorkersTest(
      Shares shares = {.threads = 2, .mostWaiting = 6, .mostWaitingEach = 3, .mostRunningEach = 1})
      : workers("sqlite:" + (folder.path / "cloud.db").string(), shares) {}

  ~WorkersTest() override {
    for (auto& [name, end] : ends) end.set_value();
  }

  Taken Add(const std::string& name, std::vector<std::string> callers) {
    std::shared_future<void> told = ends[name].get_future().share();
    return workers.Add({std::move(callers),
                        [this, name, told](Database&) {
                          {
                            const std::lock_guard lock(mutex);
                            started.push_back(name);
                          }
                          changed.notify_all();
                          told.wait();
                        },
                        [] {}, [this, name](Taken why) { pushedOut.emplace_back(name, why); }});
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
  std::vector<std::pair<std::string, Taken>> pushedOut;  // told on the adding thread
  Workers workers;                                       // last, so that it ends first
};

/// One thread, and room enough unless a test says otherwise.
class OneWorkerTest : public WorkersTest {
 protected:
  explicit OneWorkerTest(ByPlace each = 100, std::size_t all = 100)
      : WorkersTest({.threads = 1, .mostWaiting = all, .mostWaitingEach = std::move(each)}) {}

  /// Ends the job under way and each that follows, and gives the order that they started in.
  std::vector<std::string> EndAll(std::size_t count) {
    for (std::size_t next = 1; next < count; ++next) {
      End(Started(next).back());
      Started(next + 1);
    }
    return Started(count);
  }
};

class FullWorkersTest : public OneWorkerTest {
 protected:
  FullWorkersTest() : OneWorkerTest(3, 3) {}
};

class CrowdedWorkersTest : public OneWorkerTest {
 protected:
  // A network holds 4, an address in it 3.
  CrowdedWorkersTest() : OneWorkerTest({4, 3}) {}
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
  // The pool is full: a newcomer takes the place of the newest of a's, who has the most waiting.
  EXPECT_EQ(Add("d1", {"d"}), Taken::kYes);
  // Of a and c, with two each, a has asked the most.
  EXPECT_EQ(Add("e1", {"e"}), Taken::kYes);
  EXPECT_THAT(pushedOut, ElementsAre(Pair("a4", Taken::kFull), Pair("a3", Taken::kFull)));

  const std::vector<std::string> order = {"a1", "b1", "a2", "b2", "c1", "d1", "e1", "c2"};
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

// A crowd of addresses in one network is one caller in the turns, whose addresses take turns
// among themselves.
TEST_F(OneWorkerTest, NetworksTakeTurnsAndInEachItsAddresses) {
  Add("first", {"network 0", "address 0"});
  Started(1);
  for (const char* name : {"a1", "a2", "b1", "b2", "c1", "c2"})
    Add(name, {"network 1", std::string("address ") + name[0]});
  for (const char* name : {"d1", "d2"}) Add(name, {"network 2", "address d"});
  EXPECT_THAT(EndAll(9), ElementsAre("first", "a1", "d1", "b1", "d2", "c1", "a2", "b2", "c2"));
}

// Strangers who each have as many waiting as a player who comes new do not push the player out,
// however often they ask again: of callers with as many, the one that asked the most loses.
TEST_F(FullWorkersTest, ACallerWithNothingWaitingAlwaysFindsAPlaceAndKeepsIt) {
  Add("first", {"w"});
  Started(1);
  for (const char* name : {"x1", "y1", "z1"}) EXPECT_EQ(Add(name, {{name[0]}}), Taken::kYes);
  EXPECT_EQ(Add("x2", {"x"}), Taken::kFull);  // as many as anyone, and its own
  EXPECT_EQ(Add("h1", {"h"}), Taken::kYes);
  EXPECT_THAT(pushedOut, ElementsAre(Pair("x1", Taken::kFull)));
  for (const char* name : {"y2", "y3", "z2"}) EXPECT_EQ(Add(name, {{name[0]}}), Taken::kFull);
  EXPECT_EQ(Add("x3", {"x"}), Taken::kYes);
  EXPECT_THAT(pushedOut, ElementsAre(Pair("x1", Taken::kFull), Pair("y1", Taken::kFull)));
  EXPECT_THAT(EndAll(4), ElementsAre("first", "z1", "h1", "x3"));
}

// An address of a network gets as many places as another that fills the network's share.
TEST_F(CrowdedWorkersTest, WhereANetworksShareIsFullItsFattestAddressGivesWay) {
  Add("first", {"network 0", "address 0"});
  Started(1);
  const auto add = [&](const char* name) {
    return Add(name, {"network n", std::string("address ") + name[0]});
  };
  for (const char* name : {"f1", "f2", "f3"}) EXPECT_EQ(add(name), Taken::kYes);
  EXPECT_EQ(add("f4"), Taken::kOverShare);
  for (const char* name : {"s1", "s2"}) EXPECT_EQ(add(name), Taken::kYes);
  EXPECT_THAT(pushedOut, ElementsAre(Pair("f3", Taken::kOverShare)));
  EXPECT_EQ(add("s3"), Taken::kOverShare);  // as many as the other, and its own
  EXPECT_EQ(Add("elsewhere", {"network m", "address m"}), Taken::kYes);
  EXPECT_THAT(EndAll(6), ElementsAre("first", "f1", "elsewhere", "s1", "f2", "s2"));
}

}  // namespace
}  // namespace vantrell::server
