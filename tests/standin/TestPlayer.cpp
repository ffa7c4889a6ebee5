/*
 * Plays one side of an online match through a client while simulating the same match on a local
 * table. Call join first, because send addresses each message with the server id and matching key
 * that join stores. From then on follow drains the arrived match messages into handle, which sets
 * up the rack, applies ball updates and replays shots that the server relays. A shot of its own
 * starts in shoot; both kinds end in play, which runs the table to rest and reports the outcome.
 */
#include "TestPlayer.h"

#include "base/Random.h"
#include "simulation/bot/PoolBot.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/racks/BallProperties8Ball.h"
#include "simulation/table/racks/BallProperties9Ball.h"

namespace standin {

using namespace pool::logic;

void TestPlayer::join() {
    match = client.one(reply::LaunchQuickPlay);
    send(match_request::JoinGame(1, 301));
}

void TestPlayer::send(const Bytes& message) {
    client.send(request::MessageToGameServer(match.gameServerID, match.matchingKey, message));
}

bool TestPlayer::follow() {
    bool any = false;
    // The ids are counted anew on each pass, so a message that comes in while another is handled
    // is taken too.
    for (; std::ranges::count(client.ids(), reply::MessageFromGameServer.id) > 0; any = true)
        handle(std::get<1>(client.take(reply::MessageFromGameServer)));
    return any;
}

std::vector<int> TestPlayer::seen() {
    std::vector<int> ids;
    for (const Bytes& message : std::exchange(log, {}))
        ids.push_back(messageId(message).value());
    return ids;
}

void TestPlayer::handle(const Bytes& message) {
    // Logged before the switch, so seen also reports messages that have no case here.
    log.push_back(message);
    switch (messageId(message).value()) {
    case match_reply::GameJoined.id: {
        const auto [participants] = match_reply::GameJoined.decode(message);
        // The order matters: the rules' player indexes, for the turn and for the winner, look up
        // ids in this list.
        players = {participants.at(0).getUserID(), participants.at(1).getUserID()};
        break;
    }
    case match_reply::RackTable.id: {
        const auto [breaker, gameTime, breakTime, update] = match_reply::RackTable.decode(message);
        EXPECT_EQ(players.at(update.getPlayerInTurn()), breaker);
        rack(update);
        inTurn = breaker == client.id;
        break;
    }
    case match_reply::TakeShot.id: {
        const auto [time, player] = match_reply::TakeShot.decode(message);
        EXPECT_EQ(players.at(rules->getPlayerInTurn()), player);
        inTurn = player == client.id;
        m_breaking = false;
        // This snapshot, or the one from the rack, is what a later timeout hands back to the
        // rules.
        m_lastGood = rules->getTableUpdate();
        break;
    }
    case match_reply::TakeShotTimeout.id:
        return rules->timeout(m_lastGood);
    case match_reply::ShotTaken.id:
        return play(std::get<0>(match_reply::ShotTaken.decode(message)));
    case match_reply::ServerSimulationOutcome.id:
        return rules->updateBallsFromServer(std::get<1>(match_reply::ServerSimulationOutcome.decode(message)));
    case match_reply::ResyncTableUpdate.id:
        return rules->updateBallsFromServer(std::get<0>(match_reply::ResyncTableUpdate.decode(message)));
    case match_reply::GameOver.id:
        winner = std::get<0>(match_reply::GameOver.decode(message)).at(0);
        inTurn = false;
        break;
    default:
        break;
    }
}

void TestPlayer::rack(const TableUpdate& update) {
    std::shared_ptr<BallProperties_i> balls = std::make_shared<BallProperties8Ball>();
    if (update.getRulesetID() == Rules_i::nRULES_NINE_BALL)
        balls = std::make_shared<BallProperties9Ball>();
    // The old rules were made on the old table, so they must go before the next line destroys it.
    rules.reset();
    table = std::make_unique<Table>(std::make_shared<EightByFourTableProperty>(), balls);
    rules = makeRules(update.getRulesetID(), *table);
    rules->newGame(2);
    rules->rackBalls();
    // Comes after the local rack so that the server's positions have the last word.
    rules->updateBallsFromServer(update);
    m_lastGood = update;
    m_breaking = true;
    winner = 0;
}

void TestPlayer::shoot() {
    tindral::Random& random = tindral::Random::shared();
    // Braces fix the order of the three draws, which plain function arguments would not, so a seed
    // gives repeatable dice.
    const std::array dice{random.value(), random.value(), random.value()};
    PoolBot bot;
    bot.StartSimulation(rules->getTableUpdate(), *table, *rules, {}, dice[0], dice[1], dice[2], 8, nullptr);
    const BotShotResult choice = bot.getSolution().value_or(PoolBot::getRandomSolution());

    const LogicalBall& cueBall = *table->getCueBall();
    // Power is scaled by 1000, so a choice of 0.5 is sent as 500. Spin is not set and keeps the
    // record's defaults.
    const ShotRecord shot{.cueBallX = bot.m_bHasCueballBeenRespotted ? bot.m_vCueBallRespotX : cueBall.getXPosition(),
                          .cueBallY = bot.m_bHasCueballBeenRespotted ? bot.m_vCueBallRespotY : cueBall.getYPosition(),
                          .angle = choice.m_vAngle,
                          .actualPower = choice.m_vPower * 1000,
                          .cueID = 301};
    // Cleared before sending; only a later RackTable or TakeShot that names this client sets it
    // again.
    inTurn = false;
    send(match_request::ShotTaken(shot));
    play(shot);
}

void TestPlayer::play(const ShotRecord& shot) {
    table->respotBall(*table->getCueBall(), shot.cueBallX, shot.cueBallY, Table::nRESPOT_RULE_FIND_BEST_FIT);
    table->takeShot(shot.actualPower, shot.angle, shot.actualEnglishX, shot.actualEnglishY);
    table->runToRest();

    OutcomeRecord outcome;
    if (rules->endsGame(rules->wasShotLegal())) {
        outcome.type = NineBallProtocol_i::nOUTCOME_TYPE_GAME_OVER;
        outcome.winnerIDs.push_back(players.at(rules->getWinnerIndex()));
    } else {
        outcome.nextTurnOwner = static_cast<std::uint8_t>(rules->getPlayerInTurn());
        outcome.table = rules->getTableUpdate();
        // The flag is spent on one report, and a shot that ends the game leaves it set. The
        // shifted ball is also applied locally, so this table agrees with its own wrong report.
        if (std::exchange(slips, false)) {
            outcome.table.m_acBallUpdates.at(0).m_nX += 0.001;
            rules->updateBallsFromServer(outcome.table);
        }
    }
    // Outcomes count as the break from the rack until the next TakeShot.
    send(m_breaking ? match_request::BreakOutcome(outcome) : match_request::ShotOutcome(outcome));
}

} // namespace standin
