#pragma once

#include "playthrough/session.h"

namespace vantrell::playthrough {

/// Measures the dungeon with a hero who has finished the story, ten levels at a time up to the top.
///
/// This is no honest play: the experience and money that days of idle cards and errands would earn
/// are handed over, and the battles are started without an account. The shopping and fighting are
/// done by tapping.
void TryDungeon(Session& session);

}  // namespace vantrell::playthrough
