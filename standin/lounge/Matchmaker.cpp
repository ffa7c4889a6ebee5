/*
 * Pairs players who want the same room and share a bet, and connects each pair to a game slot. A
 * request to play first takes the player out of any earlier queue or game, is then checked, and
 * either launches a game with someone waiting or joins the queue. From then on the slot gets the
 * players' messages through forward, which matches them by the key both were given. Accounts are
 * held and compared by address, so they must stay where they are while their players wait or play.
 */
#include "standin/lounge/Matchmaker.h"

#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"
#include "protocol/match/MatchMessages.h"
#include "standin/match/GameSlot.h"

namespace standin {

using namespace quorvel;
using Codes = LoungeProtocol_i;

namespace {

constexpr Id gameServerId = 2;

} // namespace

Matchmaker::Matchmaker(World& world, Router& router, Scorekeeper& scorekeeper)
    : m_world(world), m_scorekeeper(scorekeeper) {
    router.on(request::RequestQuickPlay, this, &Matchmaker::seek);
    router.on(request::CancelQuickPlay, this, &Matchmaker::cancel);
    router.on(request::MessageToGameServer, this, &Matchmaker::forward);
    // Each stake is read and set to zero in one step, so it cannot be paid back twice: a stake of
    // 500 adds 500 gold and leaves 0.
    for (Account& account : world.accounts.all())
        account.books.book("stake returned", {.gold = account.add(Currency::Gold, std::exchange(account.stake, 0))});
}

// Defined here because destroying the slots needs the full GameSlot type, which the header only
// declares.
Matchmaker::~Matchmaker() = default;

Refusal Matchmaker::check(const Seeker& seeker) const {
    // The room has to be tested first, as the checks below read from it. The first check that
    // fails decides the refusal, and 0 means that the request may go on.
    if (!seeker.room)
        return Codes::nQUICK_PLAY_FAILED_UNKNOWN_ROOM;
    if (seeker.account->division < seeker.room->division)
        return Codes::nQUICK_UNLOCK_REQUIRED_DIVISION_FIRST;
    // Bets are alternatives, so each is compared with the gold by itself: 500 gold covers bets of
    // 200 and 400 together. A single illegal one refuses the whole request.
    const auto legal = [&](int bet) {
        const Wager* wager = m_world.content.findWager(*seeker.room, seeker.account->division, bet);
        return bet <= seeker.account->gold && wager && passesGates(*seeker.account, seeker.cue, *wager);
    };
    if (!seeker.room->isSolo() && (seeker.bets.empty() || !std::ranges::all_of(seeker.bets, legal)))
        return Codes::nQUICK_PLAY_FAILED_ILLEGAL_BETS;
    return 0;
}

bool Matchmaker::passesGates(const Account& account, Id cueId, const Wager& wager) const {
    const Cue* cue = m_world.content.findCue(cueId);
    const auto owned = std::ranges::find(account.cues, cueId, &OwnedCue::id);
    // A wager without gates passes with any cue, even an unknown one. With gates, the cue must
    // exist and be owned before its level is read, and every gate must admit it.
    return std::ranges::all_of(wager.gates, [&](const Gate& gate) {
        return cue && owned != account.cues.end() && gate.admits(cue->id, cue->family, cue->rarity, owned->level);
    });
}

bool Matchmaker::mayPlayComputer(const Account& account, const Wager& wager) const {
    const auto cue = m_lastCue.find(account.id);
    // A player who has not asked for a game since the start is judged with cue 0.
    return passesGates(account, cue == m_lastCue.end() ? 0 : cue->second, wager);
}

void Matchmaker::seek(const Request& request, Id roomId, const std::vector<std::int32_t>& bets, Id cue) {
    // Keeps a player from waiting twice or being paired with themselves. It also gives up a game
    // that is still running.
    leave(request.account);
    // Noted before the check, so it holds the cue of a denied request too, and it stays after the
    // player leaves the queue.
    m_lastCue[request.account.id] = cue;
    const Seeker seeker{&request.account, m_world.findRoom(roomId), bets, cue};
    if (const Refusal refusal = request.refusal(check(seeker)))
        return m_world.send(request.account, reply::QuickPlayDenied(refusal));
    // A valid request for a solo room gets neither a reply nor a place in the queue.
    if (seeker.room->isSolo())
        return;

    // The longest waiting player with any common wager is taken, even if a later one would share a
    // higher bet. The erase comes after the launch, which still reads the entry, and the return
    // follows because the iterator is then invalid.
    for (auto waiting = m_queue.begin(); waiting != m_queue.end(); ++waiting) {
        if (const Wager* wager = bestCommonWager(*waiting, seeker)) {
            launch(*waiting, seeker, *wager);
            m_queue.erase(waiting);
            return;
        }
    }
    m_queue.push_back(seeker);
}

const Wager* Matchmaker::bestCommonWager(const Seeker& first, const Seeker& second) const {
    if (first.room != second.room)
        return nullptr;
    // Bets of 100, 500 and 1,000 against 500, 1,000 and 2,500 give 1,000. With none in common, -1
    // goes to the lookup, which must find no wager for it.
    int best = -1;
    for (const int bet : first.bets)
        if (std::ranges::count(second.bets, bet) > 0)
            best = std::max(best, bet);
    return m_world.content.findWager(*second.room, second.account->division, best);
}

void Matchmaker::launch(const Seeker& first, const Seeker& second, const Wager& wager) {
    const std::string key = fmt::format("{:016x}", m_world.random.next());
    // The slot exists before either player hears of it, so a join that follows the introduction
    // can find it.
    m_slots.push_back(std::make_unique<GameSlot>(m_world, m_scorekeeper, key, *first.room, wager,
                                                 GameSlot::Entrant{first.account, first.cue},
                                                 GameSlot::Entrant{second.account, second.cue}));
    const auto introduce = [&](const Seeker& player, const Seeker& opponent) {
        m_world.send(*player.account, reply::LaunchQuickPlay({.gameServerID = gameServerId,
                                                              .roomID = player.room->id,
                                                              .matchingKey = key,
                                                              .opponentID = opponent.account->id,
                                                              .opponentPlatformID = guestPlatform,
                                                              .opponentDisplayName = opponent.account->name,
                                                              .opponentLevel = opponent.account->level(),
                                                              .opponentEquippedCueID = opponent.cue,
                                                              .wager = wager.amount,
                                                              .opponentAvatarID = opponent.account->avatar,
                                                              .opponentDivisionID = opponent.account->division}));
    };
    introduce(first, second);
    introduce(second, first);
}

void Matchmaker::cancel(const Request& request, Id /*roomId*/) {
    // Once a game has been launched it is too late, and the player is not taken out, since leaving
    // would lose the game. A player who is not waiting at all is still told that the cancel
    // worked.
    const bool inTime = !slotOf(request.account) && !request.forced;
    if (inTime)
        leave(request.account);
    m_world.send(request.account, reply::CancelQuickPlayResult(inTime));
}

void Matchmaker::forward(const Request& request, Id /*server*/, const std::string& key, const Bytes& message) {
    GameSlot* slot = slotOf(request.account);
    // The key must match as well, so a message meant for an earlier game does not reach the
    // present one. Of the messages that fail this test only a join is answered; the others are
    // ignored.
    if (slot && slot->key() == key && !request.forced) {
        slot->receive(request.account, message);
    } else if (messageId(message) == match_request::JoinGame.id) {
        const Refusal refusal = request.refusal(NineBallProtocol_i::nJOIN_GAME_REJECTION_NOT_AWAITING_PLAYER_LOGIN);
        m_world.send(request.account, reply::MessageFromGameServer(key, match_reply::JoinGameRejected(refusal)));
    }
}

void Matchmaker::leave(const Account& account) {
    std::erase_if(m_queue, [&](const Seeker& seeker) { return seeker.account == &account; });
    if (GameSlot* slot = slotOf(account))
        slot->leave(account);
}

void Matchmaker::resumed(const Account& account) {
    if (GameSlot* slot = slotOf(account))
        slot->resumed(account);
}

void Matchmaker::step() {
    for (const auto& slot : m_slots)
        slot->step();
    // Slots are removed only here, after all have been stepped, so one that empties during a call
    // is not destroyed while it is still running. Pointers from slotOf should not be kept beyond
    // this point.
    std::erase_if(m_slots, [](const auto& slot) { return slot->isEmpty(); });
}

GameSlot* Matchmaker::slotOf(const Account& account) const {
    const auto found = std::ranges::find_if(m_slots, [&](const auto& slot) { return slot->seats(account); });
    return found == m_slots.end() ? nullptr : found->get();
}

} // namespace standin
