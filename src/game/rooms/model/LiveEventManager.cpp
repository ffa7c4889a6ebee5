/*
 * Collects tournament announcements, results and ladder standings from the message hub and answers
 * which tournament is open or upcoming. Each announcement is stored as an object with its own
 * absolute times and is followed by a request for the player's rank and streak. Events are kept in
 * order of arrival, so the getters search from the back. Removal of the tournaments clears that
 * list but leaves the inbox and the current played event alone.
 */
#include "game/rooms/model/LiveEventManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/Saturating.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {

// The times are computed from m_terms because the argument has been moved from by then; this needs
// m_terms to stay declared before them. An openTimestamp of 60 that arrives at game time 1000
// opens at 1060.
LiveEventTournamentInfo::LiveEventTournamentInfo(TournamentRecord announcement)
    : m_terms(std::move(announcement)),
      m_nOpenTimestamp(Clock::time() + static_cast<double>(m_terms.openTimestamp)),
      m_nCloseTimestamp(Clock::time() + static_cast<double>(m_terms.closeTimestamp)) {}

// Both bounds are exclusive, so at the exact opening time the tournament is neither open nor
// upcoming.
bool LiveEventTournamentInfo::isOpen() const {
    return m_nOpenTimestamp < Clock::time() && Clock::time() < m_nCloseTimestamp;
}

bool LiveEventTournamentInfo::isUpcoming() const {
    return m_nOpenTimestamp > Clock::time();
}

LiveEventTournamentInfo::CostForPlaying LiveEventTournamentInfo::getCostForPlaying(int streak) const {
    // Starts out free in the entry currency, which is what a continued streak keeps. Negative
    // streaks are folded into -1: a streak of -5 is reported as -1 and pays the entry fee.
    CostForPlaying cost{0, m_terms.entryFeeCurrencyID, std::max(streak, -1)};
    if (streak < 0) {
        QuorvelLogger::Log("This is the first play in this tournament!");
        cost.m_nEntryFee = m_terms.entryFee;
    } else if (streak > 0) {
        QuorvelLogger::Log("It's a continued play game!");
    } else {
        QuorvelLogger::Log("It's a restart game!");
        cost.m_nEntryFee = m_terms.restartEntryFee;
        cost.m_nEntryFeeCurrencyID = m_terms.restartCurrencyID;
    }
    QuorvelLogger::Log(
        fmt::format("LiveEventTournamentInfo.getCostForPlaying( {}): nCost={}, nCurrencyID={} and nStreak={}", streak,
                    cost.m_nEntryFee, cost.m_nEntryFeeCurrencyID, cost.m_nStreak));
    return cost;
}

LiveEventManager& LiveEventManager::getLiveEventManager() {
    return instanceOf<LiveEventManager>();
}

LiveEventManager::LiveEventManager() {
    using Hub = MessagePropegator2;
    Hub::LiveEventTournamentInfo.add(this, &LiveEventManager::liveEventTournamentInfo);
    Hub::LiveEventTournamentInbox.add(this, &LiveEventManager::liveEventTournamentInbox);
    Hub::LiveEventTournamentInfoRemoved.add(this, &LiveEventManager::liveEventTournamentInfoRemoved);
    Hub::LadderScoreAndRank.add(this, &LiveEventManager::ladderScoreAndRank);
}

void LiveEventManager::liveEventTournamentInfo(const TournamentRecord& announcement) {
    // A repeated announcement replaces the one with the same ladder name and moves to the back,
    // where it counts as the latest.
    std::erase_if(m_cEvents, [&](const Tournament& old) { return old->terms().ladderName == announcement.ladderName; });
    m_cEvents.push_back(std::make_shared<LiveEventTournamentInfo>(announcement));
    QuorvelLogger::Log("publish time: {} open: {} close: {}", announcement.publishTimestamp, announcement.openTimestamp,
                       announcement.closeTimestamp);

    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->sendGetLadderScoreAndRank(announcement.ladderName,
                                          UserProfileManager::getUserProfileManager().getUserProfileID());
}

void LiveEventManager::liveEventTournamentInbox(const std::vector<TournamentResultRecord>& results) {
    // Results are appended, so the front stays the oldest, and each is stamped with the profile id
    // in use on arrival.
    for (const TournamentResultRecord& result : results)
        m_cInbox.push_back({UserProfileManager::getUserProfileManager().getUserProfileID(), result});
}

void LiveEventManager::ladderScoreAndRank(const LadderStandingRecord& standing) {
    m_nCurrentStreak = standing.streak;
    // Shifts the reported rank up by one, so 0 becomes 1; the saturating sum stops at the limit
    // instead of overflowing.
    m_nRankFromServer = addSaturating(standing.rank, 1);
}

LiveEventManager::Tournament LiveEventManager::getEvent() const {
    return m_cEvents.empty() ? nullptr : m_cEvents.back();
}

LiveEventManager::Tournament LiveEventManager::getCurrentLiveEventTournamentInfo() const {
    return latest(&LiveEventTournamentInfo::isOpen);
}

LiveEventManager::Tournament LiveEventManager::getUpcomingLiveEventTournamentInfo() const {
    return latest(&LiveEventTournamentInfo::isUpcoming);
}

LiveEventManager::Tournament LiveEventManager::latest(bool (LiveEventTournamentInfo::*test)() const) const {
    // Walks from the newest announcement to the oldest, so of several overlapping tournaments the
    // last announced is returned.
    const auto found = std::ranges::find_if(m_cEvents.rbegin(), m_cEvents.rend(), test);
    return found == m_cEvents.rend() ? nullptr : *found;
}

} // namespace quorvel
