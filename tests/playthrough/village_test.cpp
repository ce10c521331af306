#include "playthrough/run.h"
#include "support/game_test.h"

namespace vantrell::playthrough {

namespace {

// The whole story is played by vantrell-playthrough; this much of it also runs under the
// sanitizers.
TEST(PlaythroughTest, ANewHeroFinishesTheVillageByTappingAlone) {
  LogCapture log;
  playthrough::Run run(1);
  run.Begin(Careers().front());
  run.Follow(VillageStart());
  EXPECT_TRUE(run.session.core().lookups.IsMissComplete("教训张冲"));
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace

}  // namespace vantrell::playthrough
