/*
 * Connects the sessions of the dispatcher with the services that answer requests. An arriving
 * request passes through requested, which records it and applies a planned mishap, then through
 * handle, which logs in, ends the session or routes. Replies come back through send, which lets
 * them out only to players in m_loggedIn, so a login has to enter the player there before it sends
 * anything. Regular calls to step release delayed requests and held replies, advance the
 * matchmaker, and save the accounts if anything happened.
 */
#include "standin/lounge/Lounge.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;

// The services send through the callback, which uses members declared after them, such as
// m_loggedIn. A service must therefore not send from its constructor. The newcomer and the
// maintenance time are kept as references: both must outlive this object, and later changes to
// them take effect.
Lounge::Lounge(const Content& content, AccountStore& accounts, League& league, tindral::Random& random,
               const Account& newcomer, const std::optional<Millis>& maintenanceAt)
    : m_newcomer(newcomer),
      m_maintenanceAt(maintenanceAt),
      m_world{content, accounts, random,
              [this](const Account& account, const Bytes& message) { send(account, message); }, league} {}

void Lounge::send(const Account& account, const Bytes& message) {
    // Set before the login test, since the account may have changed even if its player cannot be
    // told.
    m_unsaved = true;
    if (!m_loggedIn.contains(account.id))
        return;
    // A planned loss is used up by the first message that matches it. Messages to players who are
    // not logged in have returned above and do not use it up.
    const auto lost = std::ranges::find_if(m_losses, [&](const auto& loss) {
        return loss.first == messageId(message) && (loss.second == 0 || loss.second == account.id);
    });
    if (lost == m_losses.end())
        m_dispatcher.send(account.id, message);
    else
        m_losses.erase(lost);
}

std::optional<Id> Lounge::identify(const Caller& caller) {
    if (const Account* known = m_world.accounts.findByToken(caller.tokenHash))
        return known->id;
    Account account = m_newcomer;
    account.tokenHash = caller.tokenHash;
    account.name = caller.displayName;
    account.created = Clock::utcMillis();
    // A preset may have taken its day's reward already, at the moment the account is made.
    if (account.dailyClaimed < 0)
        account.dailyClaimed = account.created;
    // Starting in the current cycle keeps the first login from closing cycles in which the account
    // did not exist yet.
    account.cycle = m_world.league.cycleAt(account.created);
    if (const Account* added = m_world.accounts.add(std::move(account)))
        return added->id;
    return std::nullopt;
}

Bytes Lounge::heard(std::int16_t request) const {
    const auto found = m_heard.find(request);
    return found == m_heard.end() ? Bytes{} : found->second;
}

std::int64_t Lounge::heardCount(std::int16_t request) const {
    const auto found = m_heardCount.find(request);
    return found == m_heardCount.end() ? 0 : found->second;
}

void Lounge::requested(Id player, const Bytes& message) {
    // Recorded before any mishap, so a request that is dropped or delayed still counts as heard,
    // and counts once.
    if (const auto id = messageId(message)) {
        m_heard[*id] = message;
        ++m_heardCount[*id];
    }
    const auto planned = std::ranges::find_if(m_mishaps, [&](const Mishap& mishap) {
        return mishap.request == messageId(message) && (mishap.player == 0 || mishap.player == player);
    });
    Mishap mishap;
    // Copied before the erase, which destroys the planned one. With no plan the default mishap
    // passes the request straight on.
    if (planned != m_mishaps.end()) {
        mishap = *planned;
        m_mishaps.erase(planned);
    }
    // A delay is looked at before a drop. A delay of 200 at time 1,000 makes the request due at
    // 1,200, for step to handle.
    if (mishap.delay > 0)
        m_delayed.push_back({player, message, Clock::utcMillis() + mishap.delay});
    else if (!mishap.dropped)
        handle(player, message, mishap.refusal);
}

void Lounge::handle(Id player, const Bytes& message, Refusal forced) {
    m_unsaved = true;
    // The player must have an account already, as identify ensures. The request refers to that
    // account itself, so the services change the stored one.
    const Request request{*m_world.accounts.find(player), forced};
    try {
        // Read inside the try, so that a malformed message ends this player's session, whether the
        // fault shows here or in a decoder further down.
        const std::int16_t id = network::util::BinaryMessageRebuilder(message).getNextShort();
        // Login and exit are taken in any state. Other requests from a player who is not logged in
        // are ignored without a reply.
        if (id == request::Login.id)
            logIn(request, message);
        else if (id == request::Exit.id)
            m_dispatcher.end(player);
        else if (m_loggedIn.contains(player))
            m_router.route(id, request, message);
    } catch (const network::util::BinaryMessageRebuilderException& error) {
        tindral::Log::warning(fmt::format("Player {} sent a malformed request: {}", player, error.what()));
        m_dispatcher.end(player);
    }
}

void Lounge::logIn(const Request& request, const Bytes& message) {
    Account& account = request.account;
    // A client sends an unconfirmed login again, ahead of its new one.
    if (m_loggedIn.contains(account.id))
        return;
    const bool current = std::get<0>(request::Login.decode(message)) == LoungeProtocol_i::nPROTOCOL_VERSION;
    if (const Refusal refusal = request.refusal(current ? 0 : LoungeProtocol_i::nLOGIN_DENIED_WRONG_PROTOCOL_VERSION)) {
        // Goes directly to the dispatcher, because send would discard a message to a player who is
        // not logged in.
        m_dispatcher.send(account.id, reply::LoungeLoginFailed(refusal));
        return m_dispatcher.turnAway(account.id);
    }
    // Has to come before welcome, whose messages would otherwise all be discarded.
    m_loggedIn.insert(account.id);
    welcome(account);
}

void Lounge::welcome(Account& account) {
    const Millis now = Clock::utcMillis();
    const League& league = m_world.league;
    // Closed before the first reply is built, as that reply carries the division, the board's name
    // and the cycle. An account already in the current cycle is left alone.
    const std::optional<Movement> movement =
        account.cycle < league.cycleAt(now) ? league.closeCycle(account, now) : std::nullopt;
    account.lastLogin = now;
    // A hand-edited time may be any number: one before 1970 is taken as then.
    const Millis created = std::max<Millis>(account.created, 0);

    // Both times are relative to now. An account made 60,500 ms ago gives 60 seconds, and a free
    // case that was due in the past gives 0, not a negative wait.
    m_world.send(account, reply::LoungeLoginOK({.displayName = account.name,
                                                .botPlayerMaxEntryFee = INT32_MAX,
                                                .secondsSinceCreated = static_cast<int>((now - created) / 1000),
                                                .millisUntilFreeCueCase = std::max(account.nextFreeCase, now) - now,
                                                .completedFtue = account.tutorialDone,
                                                .divisionID = account.division,
                                                .leaderboardName = league.boardName(account),
                                                .leagueCycleCounter = account.cycle,
                                                .allTimeHighestDivision = account.highestDivision}));
    m_world.sendWallet(account);
    m_cues.sendCues(account);
    m_league.sendDivisions(account);
    m_league.sendDivision(account);
    m_rooms.sendRooms(account);
    m_shop.sendOffers(account);
    m_cues.sendCases(account);
    m_daily.send(account);
    if (m_maintenanceAt && *m_maintenanceAt > now)
        m_world.send(account, reply::ScheduledMaintenance(*m_maintenanceAt - now));
    // Last, so that neither the wallet nor the list of cases holds the prize already.
    if (movement)
        m_league.announce(account, *movement);
}

void Lounge::closeCycle(Account& account) {
    // Time for the client to ask for its new board and take the division from it.
    constexpr Millis boardTime = 500;
    const Millis now = Clock::utcMillis();
    const std::optional<Movement> movement = m_world.league.closeCycle(account, now);
    m_league.sendDivision(account);
    // The client's countdown has not run out, so it is told that a new cycle runs from now.
    m_league.sendDivisions(account);
    // The prize is credited here, at once; only the messages wait. With now at 10,000 they are due
    // at 10,500.
    if (movement)
        for (Bytes& message : m_league.settle(account, *movement))
            m_held.push_back({account.id, std::move(message), now + boardTime});
}

void Lounge::resumed(Id player) {
    m_matchmaker.resumed(*m_world.accounts.find(player));
}

void Lounge::ended(Id player) {
    // Removed first, so that whatever leaving the game sends to this player is discarded.
    m_loggedIn.erase(player);
    std::erase_if(m_delayed, [player](const Delayed& delayed) { return delayed.player == player; });
    // What was held is paid already: the next login's wallet and list of cases carry it.
    std::erase_if(m_held, [player](const Delayed& held) { return held.player == player; });
    m_matchmaker.leave(*m_world.accounts.find(player));
}

void Lounge::step() {
    // One at a time, as handling one can end a session and take its others away.
    const auto nextDue = [](std::vector<Delayed>& waiting) {
        return std::ranges::find_if(waiting, [](const Delayed& delayed) { return delayed.due <= Clock::utcMillis(); });
    };
    // The search starts afresh after each request, because ended may have erased entries and left
    // an iterator invalid. The entry is moved out and erased before it is handled, for the same
    // reason.
    for (auto due = nextDue(m_delayed); due != m_delayed.end(); due = nextDue(m_delayed)) {
        const Delayed delayed = std::move(*due);
        m_delayed.erase(due);
        // Calls handle and not requested, so the request is neither counted again nor met by
        // another mishap.
        handle(delayed.player, delayed.message, 0);
    }
    for (auto due = nextDue(m_held); due != m_held.end(); due = nextDue(m_held)) {
        const Delayed held = std::move(*due);
        m_held.erase(due);
        send(*m_world.accounts.find(held.player), held.message);
    }
    m_dispatcher.step();
    m_matchmaker.step();
    // Comes last, so that one save covers the changes of the whole step.
    if (std::exchange(m_unsaved, false))
        m_world.accounts.save();
}

} // namespace standin
