/*
 * Picks the computer's cue at random, either from five cues tied to the current season room or
 * from the catalogue's cues of one family. Each way has a fixed cue to fall back on when there is
 * nothing to draw from.
 */
#include "game/match/computer/BotCues.h"

#include "base/Random.h"
#include "game/match/controller/MatchSkin.h"
#include "game/model/shop/ProductProvider.h"
#include "game/rooms/model/SeasonRoomManager.h"

namespace quorvel {

namespace {

constexpr std::int64_t offSeasonCue = 3;

// The list must not be empty; at() would throw.
std::int64_t drawFrom(const std::vector<std::int64_t>& cues) {
    return cues.at(Random::shared().range(0, static_cast<int>(cues.size())));
}

} // namespace

std::int64_t drawSeasonCue() {
    switch (SeasonRoomManager::Instance().GetCurrentSeasonRoomID()) {
    case SeasonRoomID::Thessamir:
        return drawFrom({401, 402, 403, 404, 405});
    case SeasonRoomID::Korvanth:
        return drawFrom({601, 602, 603, 604, 605});
    default:
        return offSeasonCue;
    }
}

std::int64_t drawSiblingCue(std::int64_t cueID) {
    const ProductProvider& catalogue = ProductProvider::getProductProvider();
    std::vector<std::int64_t> siblings;
    // A cue that the catalogue does not know leaves the list empty, just as a family of one does.
    if (const Cue* own = catalogue.getBaseCue(cueID))
        for (const Cue& cue : catalogue.getCues())
            if (cue.family == own->family && cue.cueID != cueID)
                siblings.push_back(cue.cueID);
    return siblings.empty() ? MatchSkin::nDEFAULT_CUE_ID : drawFrom(siblings);
}

} // namespace quorvel
