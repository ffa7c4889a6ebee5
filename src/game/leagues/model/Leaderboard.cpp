/*
 * Holds leaderboard rows and keeps them in score order. A row unpacks its avatar, division and
 * name from its data string once, on construction. Ranks are stored in the rows and not derived
 * from their position, so a changed score needs separate care for order and rank.
 */
#include "game/leagues/model/Leaderboard.h"

#include "base/Log.h"
#include "game/leagues/model/LeaderboardText.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {

LeaderboardEntry::LeaderboardEntry(int rank, std::int64_t userID, std::int64_t score, std::string dataString)
    : m_nRank(rank), m_nUserID(userID), m_nScore(score), m_cDataString(std::move(dataString)) {
    // Reads the member, since the parameter has already been moved from.
    if (auto data = LeaderboardDataStringUtil::unpack(m_cDataString)) {
        m_nAvatarID = data->m_nAvatarID;
        m_ndivisionID = data->m_nDivisionID;
        m_cName = std::move(data->m_cName);
    }
}

Leaderboard::Leaderboard(std::int64_t divisionID, std::vector<LeaderboardEntry> entries)
    : m_nDivisionID(divisionID), m_cEntries(std::move(entries)) {}

// The pointer leads into the vector: addEntry may invalidate it, and Sort may put another row
// there.
LeaderboardEntry* Leaderboard::findEntry(std::int64_t userID) {
    const auto found = std::ranges::find(m_cEntries, userID, &LeaderboardEntry::getUserID);
    return found == m_cEntries.end() ? nullptr : &*found;
}

void Leaderboard::addEntry(LeaderboardEntry entry) {
    // Relies on the rows being highest first. A new 70 among 90, 70 and 50 goes to index 1 with
    // rank 2, and the rows after it become 3 and 4.
    const auto place = std::ranges::find_if(
        m_cEntries, [&](const LeaderboardEntry& row) { return row.getScore() <= entry.getScore(); });
    const auto inserted = m_cEntries.insert(place, std::move(entry));
    for (auto row = inserted; row != m_cEntries.end(); ++row)
        row->setRank(static_cast<int>(row - m_cEntries.begin()) + 1);
}

void Leaderboard::Sort() {
    std::ranges::stable_sort(m_cEntries, std::ranges::greater{}, &LeaderboardEntry::getScore);
}

void Leaderboard::debug() const {
    for (const LeaderboardEntry& row : m_cEntries)
        tindral::Log::info(
            fmt::format("Rank: {} UserID: {} Score: {}", row.getRank(), row.getUserID(), row.getScore()));
}

TopLeaderboard::TopLeaderboard(int cycle, std::vector<LeaderboardEntry> entries)
    : m_cEntries(std::move(entries)), m_nCycle(cycle) {}

} // namespace quorvel
