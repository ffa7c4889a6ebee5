/*
 * Describes a match configuration: which game is played, for how long, at what fee and for what
 * prize. Code names a configuration by one of the id constants and passes the id to the static
 * lookup, which returns a read-only row. The getters then read that row's fields without further
 * computation.
 */
#pragma once

#include "game/model/config/GameIDs.h"
#include "game/model/player/CurrencyType.h"

namespace quorvel {

/// One row of the built-in table of match configurations, one of which every match is launched with.
struct Head2HeadConfiguration {
    // The ids are keys, not positions in the table: they have gaps and follow no single order, so
    // a row is found by comparing ids. A new id also needs a row in the table, or the lookup
    // returns null for it.
    static constexpr int n9BALL_HEAD2HEAD_FREE = 1;
    static constexpr int n9BALL_HEAD2HEAD_TIER1 = 2;
    static constexpr int n9BALL_TOURNAMENT_FREE = 3;
    static constexpr int n9BALL_TOURNAMENT_1K = 4;
    static constexpr int n9BALL_CHALLENGE = 998;
    static constexpr int n8BALL_HEAD2HEAD_FREE = 20;
    static constexpr int n8BALL_HEAD2HEAD_TIER1 = 21;
    static constexpr int n8BALL_TOURNAMENT_FREE = 22;
    static constexpr int n8BALL_TOURNAMENT_1K = 23;
    static constexpr int n8BALL_HEAD2HEAD_25 = 30;
    static constexpr int n8BALL_HEAD2HEAD_100 = 31;
    static constexpr int n8BALL_HEAD2HEAD_500 = 32;
    static constexpr int n8BALL_HEAD2HEAD_2500 = 33;
    static constexpr int n8BALL_HEAD2HEAD_10K = 34;
    static constexpr int n8BALL_HEAD2HEAD_50K = 35;
    static constexpr int n8BALL_HEAD2HEAD_100K = 36;
    static constexpr int n8BALL_HEAD2HEAD_250K = 37;
    static constexpr int n8BALL_HEAD2HEAD_500K = 38;
    static constexpr int n8BALL_HEAD2HEAD_1M = 39;
    static constexpr int n8BALL_CHALLENGE = 999;
    static constexpr int n8BALL_CHALLENGE_OPTION1 = 100;
    static constexpr int n8BALL_CHALLENGE_OPTION2 = 101;
    static constexpr int n8BALL_CHALLENGE_OPTION3 = 102;
    static constexpr int n8BALL_CHALLENGE_OPTION4 = 103;
    static constexpr int n9BALL_CHALLENGE_OPTION1 = 110;
    static constexpr int n9BALL_CHALLENGE_OPTION2 = 111;
    static constexpr int n9BALL_CHALLENGE_OPTION3 = 112;
    static constexpr int n9BALL_CHALLENGE_OPTION4 = 113;
    static constexpr int nQUEST_FREE = 1001;
    static constexpr int nLIVE_EVENT_8BALL = 200;
    // Marks a row that has no legendary tournament. It is no row's id, so looking it up gives
    // null.
    static constexpr int nNO_LEGENDARY_TOURNAMENT_CONFIG_ID = -1;

    /// Null, with a log line, for an id outside the table.
    static const Head2HeadConfiguration* getHead2HeadConfiguration(int configID);

    // The table fills these fields by position, so a change to their order must be matched in its
    // row helper.
    int m_nConfigID;
    std::int64_t m_nGameID;
    /// The time limit of the match in milliseconds.
    std::int64_t m_nGameTimer;
    CurrencyType m_cCurrencyID;
    int m_nEntryFee;
    // 0 in every row of the table, so no configuration there demands a level.
    int m_nMinRequiredLevel;
    int m_nWinnerAmount;
    int m_nLegendaryTournamentConfigID;

    int getConfigID() const { return m_nConfigID; }
    std::int64_t getGameID() const { return m_nGameID; }
    std::int64_t getGameTimer() const { return m_nGameTimer; }
    CurrencyType getCurrencyID() const { return m_cCurrencyID; }
    int getEntryFee() const { return m_nEntryFee; }
    int getMinRequiredLevel() const { return m_nMinRequiredLevel; }
    int getWinnerAmount() const { return m_nWinnerAmount; }
    int getLegendaryTournametConfigID() const { return m_nLegendaryTournamentConfigID; }
    // Decided by the id alone; the game id of that row is plain 8-ball.
    bool isLiveEventTournament() const { return m_nConfigID == nLIVE_EVENT_8BALL; }
};

} // namespace quorvel
