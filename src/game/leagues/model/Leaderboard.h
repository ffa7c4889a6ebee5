// The standings of a division, and the best players of a finished league cycle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class LeaderboardEntry {
public:
    LeaderboardEntry(int rank, std::int64_t userID, std::int64_t score, std::string dataString);

    int getRank() const { return m_nRank; }
    void setRank(int rank) { m_nRank = rank; }
    std::int64_t getUserID() const { return m_nUserID; }
    std::int64_t getScore() const { return m_nScore; }
    void setScore(std::int64_t score) { m_nScore = score; }
    const std::string& getDataString() const { return m_cDataString; }

    /// Unpacked from the data string; 0 or empty when it does not say.
    std::int64_t getAvatarID() const { return m_nAvatarID; }
    std::int64_t getDivisionID() const { return m_ndivisionID; }
    const std::string& getName() const { return m_cName; }

private:
    int m_nRank;
    std::int64_t m_nUserID;
    std::int64_t m_nScore;
    std::string m_cDataString;
    std::int64_t m_nAvatarID = 0;
    std::int64_t m_ndivisionID = 0;
    std::string m_cName;
};

class Leaderboard {
public:
    Leaderboard(std::int64_t divisionID, std::vector<LeaderboardEntry> entries);

    std::int64_t getDivisionID() const { return m_nDivisionID; }
    const std::vector<LeaderboardEntry>& getEntries() const { return m_cEntries; }
    LeaderboardEntry* findEntry(std::int64_t userID);

    /// Inserts ahead of the first row that has no higher score, and renumbers from there down.
    void addEntry(LeaderboardEntry entry);
    /// Highest score first; every row keeps its rank.
    void Sort();
    /// Writes the rows to the log.
    void debug() const;

private:
    std::int64_t m_nDivisionID;
    std::vector<LeaderboardEntry> m_cEntries;
};

class TopLeaderboard {
public:
    TopLeaderboard(int cycle, std::vector<LeaderboardEntry> entries);

    int getCycle() const { return m_nCycle; }
    const std::vector<LeaderboardEntry>& getEntries() const { return m_cEntries; }

private:
    std::vector<LeaderboardEntry> m_cEntries;
    int m_nCycle;
};

} // namespace quorvel
