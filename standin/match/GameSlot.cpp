/*
 * Runs one match between two players as a state machine that clients and the clock both drive.
 * Client messages come in through receive, and time through step, which has to be called regularly
 * because nothing here fires by itself. Both end in methods that move the phase on and set its
 * deadline: joining, getting ready, then aiming and reporting by turns until there is a winner,
 * then the wait for a rematch. The referee exists from the first rack on, so whatever asks whose
 * turn it is must check the phase first. A slot is finished once both seats are marked as left.
 */
#include "standin/match/GameSlot.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "protocol/lounge/Replies.h"
#include "protocol/match/MatchMessages.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;
using Codes = NineBallProtocol_i;

namespace {

constexpr int joinTime = 30'000;
constexpr int getReadyTime = 2000;
constexpr int turnTime = 30'000;
// Added to the server's deadline but not to the time the clients are told: they count down 30 s
// while the turn here ends after 32 s, so a shot made at the last moment can still arrive.
constexpr int turnGrace = 2000;
/// On top of the time that the balls roll; the watcher starts later, after the shooter's last aiming.
constexpr int reportTime = 12'000;
/// Lets a shot that was made during an outage arrive before the table is set back.
constexpr int realignDelay = 1000;
constexpr int rematchTime = 20'000;
/// The result screen comes up late and counts down on its own.
constexpr int rematchGrace = 7000;
constexpr int rematchPause = 1000;
constexpr int gameTime = 1'200'000;
// Counts turns missed in a row, since a shot sets the count back to zero.
constexpr int maxMissedTurns = 3;

} // namespace

GameSlot::GameSlot(World& world, Scorekeeper& scorekeeper, std::string key, const Room& room, const Wager& wager,
                   Entrant first, Entrant second)
    : m_world(world),
      m_scorekeeper(scorekeeper),
      m_key(std::move(key)),
      m_room(room),
      m_wager(wager),
      m_seats{Seat{first}, Seat{second}},
      m_nextBreaker(world.random.range(0, 2)) {
    // The clock starts with the slot itself, so one that is not filled within 30 s closes before
    // any stake is taken.
    enter(Phase::Joining, joinTime);
}

// Compares addresses, not ids, so an account must stay where it is in memory for as long as the
// slot holds it.
bool GameSlot::seats(const Account& account) const {
    return std::ranges::any_of(m_seats, [&](const Seat& seat) { return seat.account == &account && !seat.left; });
}

void GameSlot::receive(const Account& account, const Bytes& message) {
    Seat& seat = seatOf(account);
    const Seat& opponent = opponentOf(seat);
    const std::int16_t id = network::util::BinaryMessageRebuilder(message).getNextShort();
    // Until a seat has joined, everything but the join request is dropped, so the handlers below
    // can rely on a joined seat.
    if (!seat.joined && id != match_request::JoinGame.id)
        return;

    switch (id) {
    case match_request::JoinGame.id:
        return join(seat, message);
    case match_request::ShotTaken.id:
        return shoot(seat, std::get<0>(match_request::ShotTaken.decode(message)));
    // A client that was realigned before the break reports it as an ordinary shot.
    case match_request::BreakOutcome.id:
        return report(seat, std::get<0>(match_request::BreakOutcome.decode(message)));
    case match_request::ShotOutcome.id:
        return report(seat, std::get<0>(match_request::ShotOutcome.decode(message)));
    case match_request::PlayAgain.id:
        return answerRematch(seat,
                             std::get<0>(match_request::PlayAgain.decode(message)) == Codes::nPLAY_AGAIN_RESULT_YES);
    case match_request::ExitGame.id:
        return leave(account);
    case match_request::PackedAimEvents.id:
        // The phase is tested first because inTurn reads the referee, which does not exist before
        // the first rack.
        if (m_phase == Phase::Aiming && &seat == &inTurn())
            send(opponent, std::apply(match_reply::PackedAimEvents, match_request::PackedAimEvents.decode(message)));
        return;
    case match_request::CannedChat.id:
        return send(opponent,
                    match_reply::CannedChat(std::get<0>(match_request::CannedChat.decode(message)), account.id));
    case match_request::SetCueInUse.id:
        std::tie(seat.cue) = match_request::SetCueInUse.decode(message);
        return send(opponent, match_reply::SetCueInUse({account.id, seat.cue, account.cueLevel(seat.cue)}));
    default:
        return;
    }
}

void GameSlot::join(Seat& seat, const Bytes& message) {
    const auto [version, cue] = match_request::JoinGame.decode(message);
    if (seat.joined)
        return;
    // Set before the version check, because send drops whatever is meant for a seat that has not
    // joined, and the rejection would be lost.
    seat.joined = true;
    seat.cue = cue;
    if (version != Codes::nPROTOCOL_VERSION) {
        send(seat, match_reply::JoinGameRejected(Codes::nJOIN_GAME_REJECTION_PROTOCOL_VERSION));
        return leave(*seat.account);
    }

    // Lists both seats with their joined flags, so the first to arrive sees the opponent as not
    // there yet.
    List<Participant> participants;
    for (const Seat& each : m_seats)
        participants.emplace_back(each.account->id, each.account->name, each.account->level(), 0, each.joined,
                                  guestPlatform, "", 0, each.cue, each.account->cueLevel(each.cue));
    send(seat, match_reply::GameJoined(participants));

    // Tested before the opponent's joined flag, which stays true after they leave; otherwise
    // stakes would be taken for a game that was called off.
    if (m_phase == Phase::CalledOff)
        close();
    else if (opponentOf(seat).joined)
        takeStakes();
}

void GameSlot::shoot(Seat& seat, const ShotRecord& shot) {
    // A shot out of turn, in another phase or with impossible numbers is dropped without an
    // answer, and the turn's clock runs on.
    if (m_phase != Phase::Aiming || &seat != &inTurn() || !Referee::isPossible(shot))
        return;
    send(opponentOf(seat), match_reply::ShotTaken(shot));
    seat.missedTurns = 0;
    // The reports of the previous shot have to go first, or the first new one would be refused as
    // a repeat.
    for (Seat& each : m_seats)
        each.reportAgrees.reset();
    // The referee plays the whole shot at once and returns its rolling time: for balls that roll 5
    // s, the reports are due within 5000 + 12000 = 17000 ms.
    enter(Phase::Reporting, m_referee->play(shot) + reportTime);
}

void GameSlot::report(Seat& seat, const OutcomeRecord& outcome) {
    // The first report of a seat stands; a second one for the same shot is ignored.
    if (m_phase != Phase::Reporting || seat.reportAgrees.has_value())
        return;
    seat.reportAgrees = m_referee->confirms(outcome, {m_seats[0].account->id, m_seats[1].account->id});
    if (opponentOf(seat).reportAgrees.has_value())
        closeShot();
}

void GameSlot::answerRematch(Seat& seat, bool wanted) {
    if (m_phase != Phase::Over)
        return;
    const Seat& opponent = opponentOf(seat);
    seat.wantsRematch = wanted;
    send(opponent, match_reply::PlayAgainStatus(seat.account->id, wanted));
    // Told only now, because the news sends a client home in the middle of its result screen.
    if (wanted && opponent.left)
        send(seat, match_reply::PlayAgainStatus(opponent.account->id, false));
    // A player who left cannot bring about a rematch, because leave clears their wish.
    if (wanted && opponent.wantsRematch)
        enter(Phase::RematchAgreed, rematchPause);
}

void GameSlot::leave(const Account& account) {
    Seat& seat = seatOf(account);
    const Seat& opponent = opponentOf(seat);
    // Marked before anything is sent, so that the messages below reach the opponent alone.
    seat.left = true;
    seat.wantsRematch = false;

    switch (m_phase) {
    case Phase::Joining:
    case Phase::CalledOff:
        return callOff();
    case Phase::GettingReady:
        // A client cannot show a result without a table.
        rack();
        // By now rack has made a fresh referee, which finish needs for its tallies. In a rematch
        // the old one would still hold the last game's numbers.
        return forfeit(seat);
    case Phase::Aiming:
        return forfeit(seat);
    case Phase::Reporting:
        // If the last shot has already decided the game, that result stands, even when the winner
        // is the one who leaves.
        if (const std::optional<int> winner = m_referee->winner())
            return finish(seatAt(*winner));
        return forfeit(seat);
    case Phase::RematchAgreed:
        // The rematch is off, but the player who stays gets a few more seconds in the result phase
        // and is told through the case below.
        enter(Phase::Over, rematchGrace);
        [[fallthrough]];
    case Phase::Over:
        if (opponent.wantsRematch)
            send(opponent, match_reply::PlayAgainStatus(account.id, false));
    }
}

void GameSlot::resumed(const Account& account) {
    Seat& seat = seatOf(account);
    seat.stale = true;
    seat.realignAt = Clock::utcMillis() + realignDelay;
}

void GameSlot::step() {
    const Millis now = Clock::utcMillis();
    // Deadlines come before realignment, so a turn that starts now has already sent its table and
    // cleared the pending realignment.
    if (now >= m_deadline)
        deadlinePassed();
    for (Seat& seat : m_seats)
        if (seat.realignAt && now >= *seat.realignAt)
            realign(seat);
}

void GameSlot::deadlinePassed() {
    switch (m_phase) {
    case Phase::Joining:
    case Phase::CalledOff:
    case Phase::Over:
        return close();
    case Phase::GettingReady:
        return rack();
    case Phase::Aiming:
        return missTurn();
    case Phase::Reporting:
        return closeShot();
    case Phase::RematchAgreed:
        return getReady();
    }
}

// The slot waits for a player who is still on the way, because a client whose join is rejected does not go home.
void GameSlot::callOff() {
    // Set directly and not through enter, so that what is left of the joining time keeps running
    // for the player still on the way.
    m_phase = Phase::CalledOff;
    // With nobody left to wait for, the slot closes at once; otherwise the late player's join or
    // the deadline closes it.
    if (std::ranges::all_of(m_seats, [](const Seat& seat) { return seat.joined || seat.left; }))
        close();
}

void GameSlot::takeStakes() {
    // Both balances are checked before either player pays, so nobody is charged for a game that
    // the other cannot afford.
    if (std::ranges::any_of(m_seats, [this](const Seat& seat) { return seat.account->gold < m_wager.amount; }))
        return close();
    for (Seat& seat : m_seats) {
        seat.account->stake = m_wager.amount;
        m_world.pay(*seat.account, Currency::Gold, -m_wager.amount, "stake");
    }
    getReady();
}

void GameSlot::getReady() {
    for (Seat& seat : m_seats) {
        seat.missedTurns = 0;
        // Without this, the agreement to this game would still count as a yes when its own result
        // screen comes up.
        seat.wantsRematch = false;
    }
    sendBoth(match_reply::GetReady(getReadyTime));
    enter(Phase::GettingReady, getReadyTime);
}

void GameSlot::rack() {
    // A new referee means a new table and empty tallies, also when a missed break is racked again.
    m_referee = std::make_unique<Referee>(m_room.rules, m_nextBreaker);
    // Each rack passes the break on, for a rematch as well as after a missed break: seat 1, then
    // 0, then 1.
    m_nextBreaker = 1 - m_nextBreaker;
    for (Seat& seat : m_seats) {
        // The rack message carries the whole table, so a seat that was behind is up to date again.
        seat.stale = false;
        seat.realignAt.reset();
    }
    sendBoth(match_reply::RackTable(inTurn().account->id, gameTime, turnTime, m_referee->table()));
    enter(Phase::Aiming, turnTime + turnGrace);
}

void GameSlot::startTurn() {
    for (Seat& seat : m_seats) {
        seat.realignAt.reset();
        // The table goes out ahead of the call to shoot, so that a returning client does not aim
        // at old positions.
        if (std::exchange(seat.stale, false))
            send(seat, match_reply::ResyncTableUpdate(m_referee->table()));
    }
    sendBoth(match_reply::TakeShot(turnTime, inTurn().account->id));
    enter(Phase::Aiming, turnTime + turnGrace);
}

// The seat stays stale: if this crosses with their shot, it leaves them with the table from before it.
void GameSlot::realign(Seat& seat) {
    // Cleared even when nothing is sent below, or step would come back here on every call.
    seat.realignAt.reset();
    // Gives the client's remaining time without the grace: 12 s into a turn, 32000 - 12000 - 2000
    // = 18000 ms.
    const Millis timeLeft = m_deadline - turnGrace - Clock::utcMillis();
    if (m_phase != Phase::Aiming || timeLeft <= 0)
        return;
    send(seat, match_reply::ResyncTableUpdate(m_referee->table()));
    send(seat, match_reply::TakeShot(static_cast<int>(timeLeft), inTurn().account->id));
}

void GameSlot::missTurn() {
    Seat& seat = inTurn();
    if (++seat.missedTurns >= maxMissedTurns)
        return forfeit(seat);
    // A missed break starts over with a new rack and the other breaker. The missed turns are kept,
    // so they still add up to a forfeit.
    if (m_referee->isBreak()) {
        sendBoth(match_reply::BreakTimeout(seat.account->id));
        return rack();
    }
    sendBoth(match_reply::TakeShotTimeout(seat.account->id));
    // The rules must hear of the timeout before startTurn asks them for the table and the player
    // in turn.
    m_referee->timeOut();
    startTurn();
}

void GameSlot::closeShot() {
    // A missing report counts as a wrong one, which is how a shot closed by the deadline gets
    // corrected.
    const auto agrees = [](const Seat& seat) { return seat.reportAgrees.value_or(false); };
    if (!std::ranges::all_of(m_seats, agrees)) {
        for (const Seat& seat : m_seats)
            if (!agrees(seat))
                tindral::Log::warning(fmt::format("Correcting the table: the report of player {} is {}",
                                                  seat.account->id, seat.reportAgrees ? "wrong" : "missing"));
        const pool::logic::TableUpdate table = m_referee->table();
        sendBoth(match_reply::ServerSimulatingOutcome());
        sendBoth(match_reply::ServerSimulationOutcome(m_referee->outcome(), table));
        // The referee goes on from the same table that the clients were just sent, so all three
        // start the next shot from equal numbers.
        m_referee->adopt(table);
        ++m_world.corrections;
    }
    if (const std::optional<int> winner = m_referee->winner())
        finish(seatAt(*winner));
    else
        startTurn();
}

void GameSlot::forfeit(const Seat& loser) {
    const Seat& winner = opponentOf(loser);
    send(winner, match_reply::OpponentForfit(loser.account->id, loser.account->name, guestPlatform, ""));
    finish(winner);
}

void GameSlot::finish(const Seat& winner) {
    // The lounge's news goes first, so that it is there when the result screen looks for it.
    for (int index = 0; index < std::ssize(m_seats); ++index) {
        const Seat& seat = seatAt(index);
        // Seats and the referee's players share their index, so the tally belongs to this seat.
        const Referee::Tally& tally = m_referee->tally(index);
        seat.account->stake = 0;
        m_scorekeeper.book(*seat.account, m_room, m_wager,
                           {&seat == &winner, m_room.rules, tally.ballsPocketed, tally.bestStreak});
    }
    sendBoth(match_reply::GameOver({winner.account->id}, m_wager.winnings(), m_wager.rake));
    sendBoth(match_reply::WannaPlayAgain(rematchTime));
    // Must follow the last use of the wager above. A rematch goes straight to getReady without
    // taking stakes, so it has to be booked with an empty wager.
    m_wager = {};
    enter(Phase::Over, rematchTime + rematchGrace);
}

void GameSlot::close() {
    // Sent before the seats are marked, since send skips a seat that has left.
    sendBoth(match_reply::ClosingGameslot());
    for (Seat& seat : m_seats)
        seat.left = true;
}

void GameSlot::enter(Phase phase, Millis duration) {
    m_phase = phase;
    m_deadline = Clock::utcMillis() + duration;
}

void GameSlot::send(const Seat& seat, const Bytes& message) const {
    // Callers need not check who is present: a seat that has not joined or has left is skipped
    // here.
    if (seat.joined && !seat.left)
        m_world.send(*seat.account, reply::MessageFromGameServer(m_key, message));
}

void GameSlot::sendBoth(const Bytes& message) const {
    for (const Seat& seat : m_seats)
        send(seat, message);
}

} // namespace standin
