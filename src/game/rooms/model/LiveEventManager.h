// Keeps what the lounge reports about live-event tournaments and the player's results in them.
#pragma once

#include "base/Tracked.h"
#include "protocol/lounge/LiveEventRecords.h"

namespace quorvel {

class LiveEventTournamentInfo {
public:
    struct CostForPlaying {
        int m_nEntryFee;
        std::int16_t m_nEntryFeeCurrencyID;
        int m_nStreak;

        bool operator==(const CostForPlaying&) const = default;
    };

    /// The times of an announcement count seconds from the moment it arrives.
    explicit LiveEventTournamentInfo(TournamentRecord announcement);

    const TournamentRecord& terms() const { return m_terms; }
    bool isOpen() const;
    bool isUpcoming() const;
    /// A negative streak is a first play, zero a restart; continuing a streak is free.
    CostForPlaying getCostForPlaying(int streak) const;

private:
    TournamentRecord m_terms;
    /// In game time.
    double m_nOpenTimestamp;
    double m_nCloseTimestamp;
};

struct LeaderboardInboxData {
    std::int64_t m_nUserProfileID = 0;
    TournamentResultRecord result;
    bool m_bClaimed = false;
};

class LiveEventManager : public Tracked {
public:
    using Tournament = std::shared_ptr<const LiveEventTournamentInfo>;

    static LiveEventManager& getLiveEventManager();
    LiveEventManager();

    /// Each gives the latest announced tournament of its kind, or null.
    Tournament getEvent() const;
    Tournament getCurrentLiveEventTournamentInfo() const;
    Tournament getUpcomingLiveEventTournamentInfo() const;

    bool hasEventInbox() const { return !m_cInbox.empty(); }
    /// The oldest result, or null.
    const LeaderboardInboxData* getEventInboxData() const { return hasEventInbox() ? &m_cInbox.front() : nullptr; }

    int getRankFromServer() const { return m_nRankFromServer; }
    int getStreak() const { return m_nCurrentStreak; }
    void setStreak(int streak) { m_nCurrentStreak = streak; }
    int getRankBeforePlay() const { return m_nRankBeforePlay; }
    void setRankBeforePlay(int rank) { m_nRankBeforePlay = rank; }
    Tournament getCurrentPlayedEvent() const { return m_cCurrentPlayedEvent; }
    void setCurrentPlayedEvent(Tournament tournament) { m_cCurrentPlayedEvent = std::move(tournament); }
    bool isReplay() const { return m_bReplay; }
    void setReplay(bool replay) { m_bReplay = replay; }
    int getEntryFee() const { return m_nEntryFee; }
    void setEntryFee(int entryFee) { m_nEntryFee = entryFee; }

private:
    void liveEventTournamentInfo(const TournamentRecord& announcement);
    void liveEventTournamentInfoRemoved() { m_cEvents.clear(); }
    void liveEventTournamentInbox(const std::vector<TournamentResultRecord>& results);
    void ladderScoreAndRank(const LadderStandingRecord& standing);
    Tournament latest(bool (LiveEventTournamentInfo::*test)() const) const;

    std::vector<Tournament> m_cEvents;
    std::vector<LeaderboardInboxData> m_cInbox;
    Tournament m_cCurrentPlayedEvent;
    bool m_bReplay = false;
    int m_nCurrentStreak = 0;
    int m_nEntryFee = 0;
    int m_nRankBeforePlay = 0;
    int m_nRankFromServer = 0;
};

} // namespace quorvel
