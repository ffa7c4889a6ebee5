#include "standin/model/League.h"

#include "standin/model/SavedFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {

namespace {

constexpr Id rivalIdsPerDivision = 1000;
constexpr Millis day = Millis{24} * 60 * 60 * 1000;

enum class Trait { Avatar, Strength, Form, Sessions, Games, WinRate, Streak };

/// A number in [0, 1) that looks random but depends only on its arguments.
double roll(Id rival, Trait trait, int cycle = 0) {
    auto bits = static_cast<std::uint64_t>((rival * 16 + static_cast<int>(trait)) * 100'003 + cycle);
    for (const std::uint64_t factor : {0xbf58476d1ce4e5b9U, 0x94d049bb133111ebU, 0x9e3779b97f4a7c15U})
        bits = (bits ^ (bits >> 31)) * factor;
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

int rollBetween(Id rival, Trait trait, int low, int high) {
    return low + static_cast<int>(roll(rival, trait) * (high - low + 1));
}

} // namespace

League::League(const Content& content, const AccountStore& accounts, const std::filesystem::path& dataDir)
    : m_content(content), m_accounts(accounts) {
    // In the order of the file, since nothing has been added yet. Every board and every login looks the division up,
    // and a wager is looked for from the highest division down, one division at a time.
    for (std::size_t index = 0; index < accounts.all().size(); ++index) {
        const Account& account = accounts.all()[index];
        for (const auto& [field, division] :
             {std::pair{"division", account.division}, std::pair{"highestDivision", account.highestDivision}})
            if (!content.findDivision(division))
                throw std::runtime_error(
                    fmt::format("Cannot read {}: /{}/{} is {}, and the league has divisions 1 to {}",
                                accounts.file().string(), index, field, division, content.league.divisions.size()));
    }
    if (dataDir.empty())
        return;
    // It holds one number.
    constexpr std::size_t leagueFileBound = std::size_t{1} << 20;
    m_file = SavedFile(dataDir / "league.json", leagueFileBound);
    const std::optional<nlohmann::json> saved = m_file.read();
    if (!saved)
        return;
    const std::string file = m_file.path().string();
    if (!saved->is_object() || !saved->contains("ahead"))
        throw std::runtime_error(fmt::format("Cannot read {}: it has no \"ahead\"", file));
    // Checked as the file gives it: a number that the field cannot hold would be read as another one.
    const nlohmann::json& ahead = saved->at("ahead");
    constexpr Millis thousandYears = Millis{1000} * 366 * day;
    const bool fits = ahead.is_number_unsigned() ? ahead.get<std::uint64_t>() <= std::uint64_t{thousandYears}
                                                 : ahead.is_number_integer() && ahead.get<Millis>() >= 0 &&
                                                       ahead.get<Millis>() <= thousandYears;
    if (!fits)
        throw std::runtime_error(fmt::format(
            "Cannot read {}: /ahead holds {}, and may hold a whole number of ms from 0 to {}, a thousand years", file,
            ahead.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), thousandYears));
    m_ahead = ahead.get<Millis>();
}

int League::cycleAt(Millis time) const {
    const LeagueRules& rules = m_content.league;
    return static_cast<int>(std::max<Millis>(time + m_ahead - rules.firstCycleStart, 0) / rules.cycleLength) + 1;
}

Millis League::startOfCycle(int cycle) const {
    // A cycle of a hand-edited account or of a request may be any number: one beyond a range that holds every cycle
    // until long after the year 3000, at an hour each, begins where the range ends, so that no start overflows.
    constexpr Millis farthest = Millis{1} << 26;
    const Millis number = std::clamp<Millis>(cycle, -farthest, farthest);
    return m_content.league.firstCycleStart + (number - 1) * m_content.league.cycleLength - m_ahead;
}

void League::endCycle(Millis now) {
    m_ahead += startOfCycle(cycleAt(now) + 1) - now;
    if (m_file.keeps())
        m_file.replace(nlohmann::json{{"ahead", m_ahead}}.dump());
}

void League::save() {
    if (m_file.keeps() && (m_file.changedBehind() || m_file.failing()))
        m_file.replace(nlohmann::json{{"ahead", m_ahead}}.dump());
}

std::string League::boardName(const Account& account) const {
    const Division& division = m_content.division(account.division);
    return division.isBracketed() ? fmt::format("{}-{}-1", division.prefix, account.cycle) : division.prefix;
}

Standing League::rival(const Division& division, int seat, int cycle, Millis now) const {
    const Id id = firstRivalId + division.id * rivalIdsPerDivision + seat;

    // While the two lists have lengths without a common factor, no name comes up twice in the whole league.
    const RivalLooks& looks = m_content.rivals;
    const auto number = static_cast<std::size_t>(division.id * m_content.league.bracketSize + seat);
    const std::string name = fmt::format(fmt::runtime(looks.styles.at(number % looks.styles.size())),
                                         looks.names.at(number % looks.names.size()));

    // Scores rise in jumps, a sitting at a time, and a few strong players lead a long tail.
    const double elapsed = std::clamp(
        static_cast<double>(now - startOfCycle(cycle)) / static_cast<double>(m_content.league.cycleLength), 0.0, 1.0);
    const int sittings = rollBetween(id, Trait::Sessions, 12, 90);
    const double played = std::floor((0.1 + 0.9 * elapsed) * sittings) / sittings;
    const double strength = std::pow(roll(id, Trait::Strength), 1.7);

    double score = 0;
    if (division.isBracketed()) {
        const double form = 0.6 + 0.4 * roll(id, Trait::Form, cycle);
        score = static_cast<double>(division.bestRivalScore) * (0.02 + 0.98 * strength) * form * played;
    } else {
        const auto span = static_cast<double>(m_content.division(division.id + 1).requirement - division.requirement);
        score = static_cast<double>(division.requirement) + span * (0.05 + 0.94 * strength) * (0.8 + 0.2 * played);
    }
    constexpr std::int64_t smallestCoin = 5;
    return {id, name, rollBetween(id, Trait::Avatar, 0, looks.avatars - 1), division.id,
            static_cast<std::int64_t>(score) / smallestCoin * smallestCoin};
}

std::vector<Standing> League::board(Id divisionId, int cycle, Millis now) const {
    const Division& division = m_content.division(divisionId);
    std::vector<Standing> board;
    for (const Account& account : m_accounts.all())
        if (account.division == divisionId && (!division.isBracketed() || account.cycle == cycle))
            board.push_back({account.id, account.name, account.avatar, divisionId,
                             division.isBracketed() ? account.cycleScore : account.goldWon});
    for (int seat = 0; std::ssize(board) < m_content.league.bracketSize; ++seat)
        board.push_back(rival(division, seat, cycle, now));
    std::ranges::stable_sort(board, std::greater{}, &Standing::score);
    return board;
}

int League::rankOf(const Account& account, Millis now) const {
    const std::vector<Standing> standings = board(account.division, account.cycle, now);
    return static_cast<int>(std::ranges::find(standings, account.id, &Standing::player) - standings.begin()) + 1;
}

std::int64_t& League::scoreOf(Account& account) const {
    return m_content.division(account.division).isBracketed() ? account.cycleScore : account.goldWon;
}

std::optional<Account> League::findRival(Id id, Millis now) const {
    if (id < firstRivalId)
        return std::nullopt;
    const Division* division = m_content.findDivision((id - firstRivalId) / rivalIdsPerDivision);
    const auto seat = static_cast<int>(id % rivalIdsPerDivision);
    if (!division || seat >= m_content.league.bracketSize)
        return std::nullopt;

    const Standing standing = rival(*division, seat, cycleAt(now), now);
    const auto tier = static_cast<int>(division->id);
    const int games = rollBetween(id, Trait::Games, 6, 14) * tier * tier;
    const auto record = [id](int played, int ballsPerGame) {
        const int won = played * rollBetween(id, Trait::WinRate, 44, 63) / 100;
        return GameRecord{won, played - won, std::min(won, rollBetween(id, Trait::Streak, 0, 5)), played * ballsPerGame,
                          std::min(played, rollBetween(id, Trait::Streak, 3, 8))};
    };
    Account account;
    account.id = id;
    account.name = standing.name;
    account.avatar = standing.avatar;
    account.created = now - (1 + games / 4) * day;
    account.lastLogin = account.lastPlayed = now - day / rollBetween(id, Trait::Sessions, 1, 48);
    account.division = account.highestDivision = division->id;
    account.goldWon = standing.score + (division->isBracketed() ? division->requirement : 0);
    account.goldSpentOnCues = account.goldWon / 10;
    account.eightBall = record(games, 6);
    account.nineBall = record(games / 8, 4);
    return account;
}

Movement League::move(Account& account, Id to) const {
    Movement movement{account.division, to, 0, std::nullopt};
    if (to > account.highestDivision) {
        account.highestDivision = to;
        movement.prize = m_content.division(to).prize;
    }
    account.division = to;
    return movement;
}

std::vector<Movement> League::promoteByWinnings(Account& account) const {
    std::vector<Movement> movements;
    while (!m_content.division(account.division).isBracketed() &&
           account.goldWon >= m_content.division(account.division + 1).requirement)
        movements.push_back(move(account, account.division + 1));
    return movements;
}

std::optional<Movement> League::closeCycle(Account& account, Millis now) const {
    const LeagueRules& rules = m_content.league;
    const Id division = account.division;
    const bool idle = account.cycleScore <= 0;
    const int rank = rankOf(account, now);
    account.cycle = cycleAt(now);
    account.cycleScore = 0;

    if (!m_content.division(division).isBracketed())
        return std::nullopt;
    if (idle || rank > rules.bracketSize - rules.demoted) {
        // Nobody falls out of the brackets again.
        if (m_content.division(division - 1).isBracketed())
            return move(account, division - 1);
    } else if (m_content.findDivision(division + 1)) {
        if (rank <= rules.promoted)
            return move(account, division + 1);
    } else if (rank <= std::ssize(rules.podium)) {
        return Movement{division, division, rank, rules.podium.at(static_cast<std::size_t>(rank - 1))};
    }
    return std::nullopt;
}

} // namespace standin
