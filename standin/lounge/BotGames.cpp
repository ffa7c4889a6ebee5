#include "standin/lounge/BotGames.h"

#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"
#include "simulation/rules/Rules_i.h"

namespace standin {

using namespace quorvel;
using Codes = LoungeProtocol_i;

namespace {

// The client plays the tutorial's game against the computer at eight-ball, whichever room it counts for.
constexpr int tutorialRules = pool::logic::Rules_i::nRULES_EIGHT_BALL;

/// `wager` is the room's offer of that amount to the player's division.
Refusal check(const Account& account, const Room* room, const Wager* wager, int amount) {
    if (!room)
        return Codes::nBOT_GAME_DENIED_REASON_UNKNOWN_ROOM_ID;
    if (account.division < room->division)
        return Codes::nBOT_GAME_DENIED_REASON_UNLOCK_REQUIRED_DIVISION;
    if (!wager || account.gold < amount)
        return Codes::nBOT_GAME_DENIED_REASON_UNKNOWN_WAGER;
    return 0;
}

} // namespace

BotGames::BotGames(World& world, Router& router, Scorekeeper& scorekeeper, Matchmaker& matchmaker, CueService& cues,
                   LeagueService& league)
    : m_world(world), m_scorekeeper(scorekeeper), m_matchmaker(matchmaker), m_cues(cues), m_league(league) {
    router.on(request::RequestBotGameStart, this, &BotGames::start);
    router.on(request::BotGameCompleted, this, &BotGames::complete);
    router.on(request::SetFTUEGameCompleted, this, &BotGames::completeTutorialGame);
}

void BotGames::start(const Request& request, Id roomId, int amount) {
    Account& account = request.account;
    m_matchmaker.leave(account);
    const Room* room = m_world.findRoom(roomId);
    // The client shows an entry fee in the practice room, but nobody pays it.
    if (room && room->isPractice())
        amount = room->wagers.front().amount;
    const Wager* wager = room ? m_world.content.findWager(*room, account.division, amount) : nullptr;
    Refusal found = check(account, room, wager, amount);
    if (!found && !m_matchmaker.mayPlayComputer(account, *wager))
        found = Codes::nBOT_GAME_DENIED_REASON_UNKNOWN_WAGER;
    if (const Refusal refusal = request.refusal(found))
        return m_world.send(account, reply::BotGameStartDenied(refusal));

    account.botGameRoom = roomId;
    account.botGameWager = amount;
    m_world.pay(account, Currency::Gold, -amount, "stake");
    m_world.send(account, reply::BotGameStartOK(wager->winnings(), wager->rake, room->botLevel));
}

void BotGames::complete(const Request& request, bool won, Id /*bot*/, std::int16_t ballsPocketed,
                        std::int16_t potStreak, Id /*cue*/) {
    Account& account = request.account;
    const Room* room = m_world.findRoom(std::exchange(account.botGameRoom, 0));
    const Wager* wager =
        room ? m_world.content.findWager(*room, account.highestDivision, account.botGameWager) : nullptr;
    if (wager)
        m_scorekeeper.book(account, *room, *wager, {won, room->rules, ballsPocketed, potStreak});
    else if (won)
        m_league.addWinnings(account, 0);
}

// The client shows the tutorial match as won whoever won it, and then a case whose contents it does not credit.
void BotGames::completeTutorialGame(const Request& request) {
    Account& account = request.account;
    const auto practice = std::ranges::find_if(m_world.content.rooms, &Room::isPractice);
    if (account.tutorialDone || account.tutorialRewarded || practice == m_world.content.rooms.end())
        return m_league.addWinnings(account, 0);

    const TutorialReward& reward = m_world.content.tutorialReward;
    account.tutorialRewarded = true;
    m_cues.giveCards(account, reward.cue, reward.cards, "tutorial reward");
    const Wager prize{.housePrize = practice->wagers.front().winnings() + reward.gold};
    m_scorekeeper.book(account, *practice, prize, {.won = true, .rules = tutorialRules});
}

} // namespace standin
