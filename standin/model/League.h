// The league: its weekly cycles, the invented rivals who fill its boards, and who moves up or down.
#pragma once

#include "standin/model/AccountStore.h"
#include "standin/model/Content.h"
#include "standin/model/SavedFile.h"

#include <optional>

namespace standin {

struct Standing {
    Id player = 0;
    std::string name;
    Id avatar = 0;
    Id division = 0;
    std::int64_t score = 0;
};

/// A change of division, or a place on the podium of the highest one.
struct Movement {
    Id from = 0;
    Id to = 0;
    /// 1 to 3, or 0 when the player is not on the podium.
    int podiumRank = 0;
    /// Only the first promotion into a division carries one.
    std::optional<Prize> prize;
};

/// Below the bracketed divisions a player's score is their total winnings, which also promote them at once. From
/// there on it is the winnings of the running cycle, and the rank at its end decides. Rivals are a function of
/// division, seat and time, so nothing about them is stored.
class League {
public:
    /// With a `dataDir`, a cycle that was ended early stays ended when the stand-in starts again. Throws rather than
    /// forget a file it cannot read, or start with an account in a division that the league does not have.
    League(const Content& content, const AccountStore& accounts, const std::filesystem::path& dataDir = {});

    int cycleAt(Millis time) const;
    Millis startOfCycle(int cycle) const;
    /// The running cycle ends now and the next one begins, to run its full length; each player's is judged at their
    /// next login unless it is closed sooner.
    void endCycle(Millis now);
    std::string boardName(const Account& account) const;
    /// Writes the file again if it was changed or removed behind the stand-in's back, so that how far the cycles were
    /// moved is not lost; at the stop, as the accounts are.
    void save();

    /// Best first: the players of a division, and rivals in the seats that are left.
    std::vector<Standing> board(Id division, int cycle, Millis now) const;
    int rankOf(const Account& account, Millis now) const;
    std::int64_t& scoreOf(Account& account) const;
    std::optional<Account> findRival(Id id, Millis now) const;

    /// Moves the player up as far as their total winnings reach.
    std::vector<Movement> promoteByWinnings(Account& account) const;
    /// Judges the player's cycle by its final board and enters them into the running one.
    std::optional<Movement> closeCycle(Account& account, Millis now) const;

private:
    Standing rival(const Division& division, int seat, int cycle, Millis now) const;
    Movement move(Account& account, Id to) const;

    const Content& m_content;
    const AccountStore& m_accounts;
    /// How far the cycles run ahead of the calendar, after those that were ended early.
    Millis m_ahead = 0;
    SavedFile m_file;
};

} // namespace standin
