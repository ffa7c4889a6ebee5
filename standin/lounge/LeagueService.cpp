/*
 * Builds the league messages for one player at a time: the list of divisions, the player's own
 * division, board rows, and the outcome of a move. The router brings in the three board requests,
 * while the login and the close of a cycle call the public methods directly. Winnings take one of
 * two paths: in a bracketed division they raise the score of the cycle, elsewhere they can promote
 * at once. A move goes through settle, which credits the prize before it returns the messages, so
 * its caller has to send them and must not pay again.
 */
#include "standin/lounge/LeagueService.h"

#include "base/Clock.h"
#include "base/Saturating.h"
#include "base/Strings.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;

namespace {

constexpr std::int32_t challengerType = 1;
constexpr std::int32_t bracketedType = 2;

LeaguePrizeRecord toWire(const Prize& prize) {
    return {prize.gold, prize.gems, prize.cueCase};
}

// Rows are numbered by their place in the board's order, so equal scores still get different
// ranks. The limit is tested before a row is added: with entries at 2 the ranks are 1 and 2, and
// with 0 or less the list stays empty.
List<LeagueStandingRecord> rowsOf(const League& league, Id division, int cycle, int entries) {
    List<LeagueStandingRecord> rows;
    for (const Standing& standing : league.board(division, cycle, Clock::utcMillis())) {
        if (std::ssize(rows) >= entries)
            break;
        // Carriage returns separate the fields of this text, so one inside a name is replaced;
        // otherwise the rest of the name would read as a further field.
        rows.push_back({static_cast<std::int32_t>(rows.size()) + 1, standing.player, standing.score,
                        fmt::format("2\r{}\r{}\r{}", standing.avatar, standing.division,
                                    tindral::strings::replaceAll(standing.name, "\r", "_"))});
    }
    return rows;
}

} // namespace

LeagueService::LeagueService(World& world, Router& router) : m_world(world) {
    router.on(request::GetChallengerLeaderboard, this, &LeagueService::sendChallengerBoard);
    router.on(request::GetMasterLeaderboard, this, &LeagueService::sendMasterBoard);
    router.on(request::GetTopLeaderboard, this, &LeagueService::sendTopBoard);
}

void LeagueService::sendDivisions(const Account& account) {
    const LeagueRules& rules = m_world.content.league;
    const Millis now = Clock::utcMillis();
    DivisionListRecord list{toWire(rules.podium[0]), toWire(rules.podium[1]), toWire(rules.podium[2])};
    for (const Division& division : rules.divisions)
        list.divisions.push_back({division.name, division.id, static_cast<std::int32_t>(division.id), rules.bracketSize,
                                  division.requirement, division.prefix,
                                  division.isBracketed() ? bracketedType : challengerType, toWire(division.prize),
                                  division.goldPerGem, division.freeCase});
    // The time left is measured back from the start of the next cycle: a next start at 10,000 and
    // a clock at 7,500 give 2,500.
    list.remainingTimeOnCurrentCycle = m_world.league.startOfCycle(m_world.league.cycleAt(now) + 1) - now;
    list.cycleLength = rules.cycleLength;
    m_world.send(account, reply::DivisionList(list));
}

void LeagueService::sendDivision(const Account& account) {
    m_world.send(account, reply::LeagueInfo(account.division, m_world.league.boardName(account)));
}

void LeagueService::sendBoard(const Account& account) {
    // The layout follows the player's own division, and the rows follow the cycle stored in the
    // account, which can lag behind the clock's until that cycle is closed.
    const auto& layout = m_world.content.division(account.division).isBracketed() ? reply::MasterLeaderboardOK
                                                                                  : reply::ChallengerLeaderboardOK;
    m_world.send(account, layout(account.division, rowsOf(m_world.league, account.division, account.cycle,
                                                          m_world.content.league.bracketSize)));
}

void LeagueService::addWinnings(Account& account, int gold) {
    // This is the running total of winnings, not the gold the player can spend. It is raised
    // before promoteByWinnings looks at the account, and it stops at the limit of its type instead
    // of wrapping round.
    account.goldWon = tindral::addSaturating<std::int64_t>(account.goldWon, gold);
    if (m_world.content.division(account.division).isBracketed()) {
        // Here the client adds the winnings to its own row, so it gets the board as it stood before them.
        sendBoard(account);
        account.cycleScore = tindral::addSaturating<std::int64_t>(account.cycleScore, gold);
        return;
    }

    // One win can bring several promotions. Each is announced in turn, with its own prize, and the
    // division is sent once after them all.
    const std::vector<Movement> promotions = m_world.league.promoteByWinnings(account);
    for (const Movement& promotion : promotions)
        announce(account, promotion);
    m_world.send(account, reply::TotalGoldWon(account.goldWon));
    if (!promotions.empty())
        sendDivision(account);
}

void LeagueService::announce(Account& account, const Movement& movement) {
    for (const Bytes& message : settle(account, movement))
        m_world.send(account, message);
}

std::vector<Bytes> LeagueService::settle(Account& account, const Movement& movement) {
    // Without a prize nothing is credited and only the direction counts: from 4 to 3 is a
    // demotion, from 3 to 4 a promotion.
    if (!movement.prize) {
        const auto& layout = movement.to < movement.from ? reply::DivisionDemotion : reply::DivisionPromotion;
        return {layout(movement.from, movement.to)};
    }

    const auto [gold, gems, cueCase] = *movement.prize;
    // The books take the amounts that account.add returns, while the messages below carry the
    // prize's own figures.
    const std::int64_t paidGold = account.add(Currency::Gold, gold);
    const std::int64_t paidGems = account.add(Currency::Gems, gems);
    if (cueCase > 0)
        account.cases.push_back(cueCase);
    account.books.book("league prize", {.gold = paidGold, .gems = paidGems, .cases = cueCase > 0 ? 1 : 0});
    // A podium prize has a message of its own, which replaces the promotion's and is not followed
    // by a separate one for the case.
    if (movement.podiumRank > 0)
        return {reply::GrandmasterDivisionReward(movement.podiumRank, gold, gems, cueCase)};
    std::vector<Bytes> messages{reply::DivisionPromotionReward(movement.to, gold, gems, cueCase)};
    if (comesToOpen(movement.to, cueCase))
        messages.push_back(reply::AddUnclaimedCueCase(cueCase));
    return messages;
}

// Only sends the message: the case has to be in the account by other means.
void LeagueService::sendPrizeCase(const Account& account, Id division, Id cueCase) {
    if (comesToOpen(division, cueCase))
        m_world.send(account, reply::AddUnclaimedCueCase(cueCase));
}

// Below the brackets the promotion dialog opens the case itself. From there on the dialog only says that the prize is
// collected, so the case comes as one to open, as a room's does.
bool LeagueService::comesToOpen(Id division, Id cueCase) const {
    return cueCase > 0 && m_world.content.division(division).isBracketed();
}

void LeagueService::sendChallengerBoard(const Request& request, Id division, int entries) {
    const Account& account = request.account;
    // A planned refusal gets the same answer as an unknown division.
    if (!m_world.content.findDivision(division) || request.forced)
        return m_world.send(account, reply::ChallengerLeaderboardFailed(division));
    m_world.send(account,
                 reply::ChallengerLeaderboardOK(division, rowsOf(m_world.league, division, account.cycle, entries)));
}

// There is one bracket, and a player stays in their cycle until their next login closes it.
void LeagueService::sendMasterBoard(const Request& request, Id division, int /*cycle*/, int /*bracket*/, int entries) {
    const Account& account = request.account;
    if (!m_world.content.findDivision(division) || request.forced)
        return m_world.send(account, reply::MasterLeaderboardFailed(division));
    m_world.send(account,
                 reply::MasterLeaderboardOK(division, rowsOf(m_world.league, division, account.cycle, entries)));
}

// The highest division is taken to be the last in the content's list, which must not be empty. The
// cycle is the one requested, not the account's, and is repeated in the reply.
void LeagueService::sendTopBoard(const Request& request, int cycle, int entries) {
    const Id highest = m_world.content.league.divisions.back().id;
    m_world.send(request.account, reply::TopLeaderboard(cycle, rowsOf(m_world.league, highest, cycle, entries)));
}

} // namespace standin
