// The game knows its default cue by its id, the stand-in by the mark in its content: the two must name one cue, or
// the stand-in would hand out cards of a cue whose card shows none, and hold back those of one that counts them.
#include "StandInContent.h"
#include "game/model/player/Settings.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

TEST(DefaultCue, TheStandInMarksTheCueThatThePlayerStartsWith) {
    std::vector<std::int64_t> marked;
    for (const standin::Cue& cue : standInContent().cues)
        if (cue.isDefault)
            marked.push_back(cue.id);
    EXPECT_THAT(marked, testing::ElementsAre(Settings::defaultCueID));
}

} // namespace
} // namespace quorvel
