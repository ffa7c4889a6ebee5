#include "standin/Command.h"

#include "base/Clock.h"
#include "base/Strings.h"
#include "protocol/lounge/Replies.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace standin {

using tindral::Clock;

namespace {

constexpr std::int64_t maxAmount = 1'000'000'000;

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> text, Values&&... values) {
    throw std::runtime_error(fmt::format(text, std::forward<Values>(values)...));
}

/// A message as its tags and values read: "01 00B6 04 0000000000000001"; what follows an array or a text is given
/// byte by byte.
std::string spelled(const Bytes& message) {
    static constexpr std::size_t widths[]{1, 2, 2, 4, 8, 4, 8};
    std::string text;
    std::size_t at = 0;
    bool scalars = true;
    while (at < message.size()) {
        const std::uint8_t tag = message[at];
        std::size_t width = 1;
        if (scalars && tag < std::size(widths) && at + 1 + widths[tag] <= message.size()) {
            text += fmt::format("{:02X} ", tag);
            ++at;
            width = widths[tag];
        } else {
            scalars = false;
        }
        for (std::size_t end = at + width; at < end; ++at)
            text += fmt::format("{:02X}", message[at]);
        text += ' ';
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

std::string Command::run() {
    static const std::map<std::string_view, void (Command::*)()> verbs{{"cut", &Command::cut},
                                                                       {"disconnect", &Command::disconnect},
                                                                       {"delay", &Command::delay},
                                                                       {"drop", &Command::drop},
                                                                       {"lose", &Command::lose},
                                                                       {"renumber", &Command::renumber},
                                                                       {"refuse", &Command::refuse},
                                                                       {"maintenance", &Command::maintenance},
                                                                       {"stop", &Command::stop},
                                                                       {"start", &Command::start},
                                                                       {"restart", &Command::restart},
                                                                       {"preset", &Command::preset},
                                                                       {"set", &Command::set},
                                                                       {"give", &Command::give},
                                                                       {"end-cycle", &Command::endCycle},
                                                                       {"get", &Command::get},
                                                                       {"books", &Command::books},
                                                                       {"absurd", &Command::absurd},
                                                                       {"hostile", &Command::hostile}};

    if (hasMore() && m_words.peek() == '@') {
        m_words.ignore();
        auto& accounts = m_host.accounts.all();
        m_chosen = &accounts.at(static_cast<std::size_t>(number(1, std::ssize(accounts)) - 1));
    }
    const std::string verb = word();
    const auto found = verbs.find(verb);
    if (found == verbs.end())
        fail("The stand-in has no command '{}'", verb);
    (this->*found->second)();
    if (hasMore())
        fail("'{}' is more than {} takes", word(), verb);
    m_host.accounts.save();
    return m_answer;
}

void Command::cut() {
    for (const Account* account : players())
        lounge().dispatcher().cut(account->id);
}

void Command::disconnect() {
    const auto reason = static_cast<std::uint8_t>(number(0, UINT8_MAX));
    for (const Account* account : players())
        lounge().dispatcher().end(account->id, reason);
}

void Command::delay() {
    plan({.request = static_cast<std::int16_t>(number(INT16_MIN, INT16_MAX)), .delay = number(1, maxAmount)});
}

void Command::drop() {
    plan({.request = static_cast<std::int16_t>(number(INT16_MIN, INT16_MAX)), .dropped = true});
}

void Command::lose() {
    lounge().lose(static_cast<std::int16_t>(number(INT16_MIN, INT16_MAX)), m_chosen ? m_chosen->id : 0);
}

void Command::renumber() {
    const auto from = static_cast<std::int32_t>(number(INT32_MIN, INT32_MAX));
    const bool once = hasMore();
    if (once && word() != "once")
        fail("A renumbering is for good or 'once'");
    for (const Account* account : players())
        lounge().dispatcher().renumber(account->id, from, once);
}

void Command::refuse() {
    plan({.request = static_cast<std::int16_t>(number(INT16_MIN, INT16_MAX)),
          .refusal = static_cast<Refusal>(hasMore() ? number(1, UINT8_MAX) : 1)});
}

void Command::plan(Mishap mishap) {
    mishap.player = m_chosen ? m_chosen->id : 0;
    lounge().plan(mishap);
}

void Command::maintenance() {
    const std::string state = word();
    if (state == "in") {
        const Millis wait = number(0, maxAmount) * 1000;
        World& world = lounge().world();
        m_host.announceMaintenance(Clock::utcMillis() + wait);
        for (const Account* account : players())
            world.send(*account, quorvel::reply::ScheduledMaintenance(wait));
    } else if (state == "on") {
        std::string notice(Host::defaultMaintenance);
        if (hasMore())
            std::getline(m_words, notice);
        m_host.setMaintenance(notice);
    } else if (state == "off") {
        m_host.setMaintenance(std::nullopt);
    } else {
        fail("Maintenance is in, on or off, not '{}'", state);
    }
}

void Command::restart() {
    m_host.stop();
    m_host.start();
}

void Command::set() {
    const std::string what = word();
    const std::int64_t value = number(0, maxAmount);
    World& world = lounge().world();
    for (Account* account : players()) {
        if (what == "gold" || what == "gems") {
            std::int64_t& balance = account->balance(what == "gold" ? Currency::Gold : Currency::Gems);
            const std::int64_t change = value - std::exchange(balance, value);
            account->books.book("command", what == "gold" ? Holdings{.gold = change} : Holdings{.gems = change});
            world.sendWallet(*account);
        } else if (what == "division") {
            setDivision(*account, value);
        } else if (what == "won") {
            // The total winnings, which promote at the next game's end.
            account->goldWon = value;
        } else if (what == "score") {
            world.league.scoreOf(*account) = value;
            lounge().league().sendBoard(*account);
        } else if (what == "rank") {
            setRank(*account, static_cast<int>(value));
        } else if (what == "freecase") {
            // Seconds until the next free case; the client hears of it at its next login or claim.
            account->nextFreeCase = Clock::utcMillis() + value * 1000;
        } else if (what == "daily") {
            lounge().daily().setNext(*account, static_cast<int>(value) - 1, 0);
        } else if (what == "daily-wait") {
            lounge().daily().setWait(*account, value);
        } else if (what == "daily-interval") {
            lounge().daily().setInterval(value);
        } else {
            fail("Cannot set '{}'", what);
        }
    }
}

void Command::setDivision(Account& account, Id division) {
    if (!m_host.content.findDivision(division))
        fail("There is no division {}", division);
    account.division = account.highestDivision = division;
    account.goldWon = m_host.content.division(division).requirement;
    account.cycleScore = 0;
    lounge().league().sendDivision(account);
}

void Command::setRank(Account& account, int rank) {
    const League& league = lounge().world().league;
    std::vector<Standing> others = league.board(account.division, account.cycle, Clock::utcMillis());
    if (std::erase_if(others, [&](const Standing& standing) { return standing.player == account.id; }) == 0)
        fail("Only a player who has logged in has a rank");
    if (rank < 1 || rank > std::ssize(others) + 1)
        fail("There is no rank {}", rank);
    // On a board of one seat the player is first, and last, whatever they score.
    std::int64_t& score = league.scoreOf(account);
    if (rank <= std::ssize(others))
        score = others.at(static_cast<std::size_t>(rank - 1)).score + 1;
    else if (!others.empty())
        score = others.back().score - 1;
    lounge().league().sendBoard(account);
}

void Command::give() {
    const std::string what = word();
    if (what == "promotion")
        return givePromotion();
    const Id id = number(0, maxAmount);
    const auto amount = static_cast<int>(what == "case" ? 1 : number(0, maxAmount));
    const Content& content = m_host.content;
    for (Account* account : players()) {
        if (what == "case" && content.findCase(id))
            lounge().cues().giveCase(*account, id, "command");
        else if (what == "cards" && content.findCue(id))
            lounge().cues().giveCards(*account, id, amount, "command");
        else if (const Room* room = what == "progress" ? lounge().world().findRoom(id) : nullptr)
            lounge().rooms().addProgress(*account, *room, amount);
        else
            fail("Cannot give {} {}", what, id);
    }
}

// A promotion reward as the league would send it, with any prize; the client shows it and credits what it credits.
void Command::givePromotion() {
    const Id division = number(1, maxAmount);
    const auto gold = static_cast<int>(number(0, maxAmount));
    const auto gems = static_cast<int>(number(0, maxAmount));
    const Id cueCase = number(-1, maxAmount);
    if (!m_host.content.findDivision(division) || (cueCase > 0 && !m_host.content.findCase(cueCase)))
        fail("There is no division {} or no case {}", division, cueCase);
    for (Account* account : players()) {
        // Of gems and gold the client credits only the gems.
        const std::int64_t paid = account->add(gems > 0 ? Currency::Gems : Currency::Gold, gems > 0 ? gems : gold);
        if (cueCase > 0)
            account->cases.push_back(cueCase);
        account->books.book("command",
                            {.gold = gems > 0 ? 0 : paid, .gems = gems > 0 ? paid : 0, .cases = cueCase > 0 ? 1 : 0});
        lounge().world().send(*account, quorvel::reply::DivisionPromotionReward(division, gold, gems, cueCase));
        if (cueCase > 0)
            lounge().league().sendPrizeCase(*account, division, cueCase);
    }
}

void Command::endCycle() {
    lounge().world().league.endCycle(Clock::utcMillis());
    // The others learn of it at their next login, as they would at the end of a week.
    for (Account* account : players())
        if (lounge().isLoggedIn(account->id))
            lounge().closeCycle(*account);
}

void Command::get() {
    const std::string field = word();
    const Account& account = *players().front();
    if (field == "faults") {
        m_answer = m_host.hostility.tally();
    } else if (field == "corrections") {
        m_answer = std::to_string(lounge().world().corrections);
    } else if (field == "rank") {
        m_answer = std::to_string(lounge().world().league.rankOf(account, Clock::utcMillis()));
    } else if (field.starts_with("count/")) {
        const auto request = tindral::strings::parse<std::int16_t>(field.substr(6));
        if (!request)
            fail("'{}' names no request", field);
        m_answer = std::to_string(lounge().heardCount(*request));
    } else if (field.starts_with("heard/")) {
        const auto request = tindral::strings::parse<std::int16_t>(field.substr(6));
        if (!request)
            fail("'{}' names no request", field);
        const Bytes message = lounge().heard(*request);
        m_answer = message.empty() ? "nothing" : spelled(message);
    } else if (field == "eightBall/played" || field == "nineBall/played") {
        const GameRecord& record = field.starts_with("nine") ? account.nineBall : account.eightBall;
        m_answer = std::to_string(std::int64_t{record.won} + record.lost);
    } else {
        const nlohmann::json fields = account;
        const nlohmann::json::json_pointer path("/" + field);
        if (!fields.contains(path))
            fail("An account has no '{}'", field);
        const nlohmann::json& value = fields.at(path);
        m_answer = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

// Every account's holdings against its books: "balanced", or what differs.
void Command::books() {
    std::vector<std::string> unbalanced;
    for (const Account& account : m_host.accounts.all())
        if (m_chosen == nullptr || m_chosen == &account)
            if (const auto difference = account.books.audit(account))
                unbalanced.push_back(*difference);
    m_answer = unbalanced.empty() ? "balanced" : fmt::format("{}", fmt::join(unbalanced, "; "));
}

// "hostile RATE [seed N] [only KIND,KIND]" or "hostile off".
void Command::hostile() {
    const std::string rate = word();
    if (rate == "off")
        return m_host.hostility.off();
    const auto fraction = tindral::strings::parse<double>(rate);
    if (!fraction || !(*fraction > 0 && *fraction <= 1))
        fail("The share of frames to harm is above 0 and at most 1, not '{}'", rate);
    std::uint64_t seed = 1;
    Hostility::Kinds kinds{};
    while (hasMore()) {
        const std::string option = word();
        if (option == "seed") {
            seed = static_cast<std::uint64_t>(number(0, INT64_MAX));
        } else if (option == "only") {
            for (const std::string& name : tindral::strings::split(word(), ',')) {
                const std::optional<Fault> fault = faultNamed(name);
                if (!fault)
                    fail("There is no fault '{}'", name);
                kinds.at(static_cast<std::size_t>(*fault)) = true;
            }
        } else {
            fail("'hostile' takes seed and only, not '{}'", option);
        }
    }
    m_host.hostility.configure(*fraction, seed, kinds);
}

bool Command::hasMore() {
    return (m_words >> std::ws).good();
}

std::string Command::word() {
    std::string word;
    if (!(m_words >> word))
        fail("The command '{}' is cut short", m_words.str());
    return word;
}

std::int64_t Command::number(std::int64_t least, std::int64_t most) {
    const std::string text = word();
    const auto value = tindral::strings::parse<std::int64_t>(text);
    if (!value || *value < least || *value > most)
        fail("Expected a number from {} to {}, not '{}'", least, most, text);
    return *value;
}

Lounge& Command::lounge() const {
    if (!m_host.lounge())
        fail("The stand-in is stopped");
    return *m_host.lounge();
}

std::vector<Account*> Command::players() const {
    if (m_chosen)
        return {m_chosen};
    std::vector<Account*> players;
    for (Account& account : m_host.accounts.all())
        players.push_back(&account);
    return players.empty() ? std::vector{&m_host.newcomer} : players;
}

} // namespace standin
