#include "Latencies.h"
#include "base/Clock.h"
#include "game/match/computer/BotTurn.h"
#include "simulation/bot/BotSearch.h"
#include "simulation/math/FastMath.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

namespace {

using namespace pool::logic;

/// A game of the computer against itself, racked again after a win or 16 shots. Every third turn after the break
/// has the cue ball in hand, whose placing is the costliest part of a search.
struct Game {
    static constexpr int shotsARack = 16;

    Game() {
        pool::fixedpoint::FastMath::seedRandom(1);
        rack();
    }

    void rack() {
        rules->rackBalls();
        rules->newGame(2);
        shots = 0;
    }

    void play(double power, double angle, double spinX, double spinY, Point2D cueBall) {
        table.getCueBall()->spot(cueBall.m_nX, cueBall.m_nY);
        table.takeShot(power, angle, spinX, spinY);
        table.runToRest();
        if (rules->endsGame(rules->wasShotLegal()) || ++shots >= shotsARack) {
            rack();
        } else if (shots % 3 == 0 && !rules->isBreak()) {
            TableUpdate position = rules->getTableUpdate();
            position.m_bBallInHand = true;
            rules->updateBallsFromServer(position);
        }
    }

    Table table{std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties8Ball>(),
                Table::Form::Fast};
    std::unique_ptr<Rules_i> rules = makeRules(Rules_i::nRULES_EIGHT_BALL, table);
    int shots = 0;
};

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double most(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

/// The computer's turn as the player sees it: from the frame it begins, through the pause in which it lines up its
/// shot while it searches on its own thread, to the frame in which it shoots. Counted are the main thread's processor
/// time in each of those frames, the frames from the turn's start to the shot (`decision_frames`), and the wall time
/// that the search took on its own thread (`search_ms`), also as frames at 60 a second: while that stays below the
/// pause of 90 frames or more, no frame waits for it. Between turns the shot is played out.
void computerTurn(benchmark::State& state) {
    tindral::Clock::useSteppedTime(0);
    Game game;
    std::optional<quorvel::BotTurn> turn;
    tindral::Latencies latencies;
    std::vector<double> decisionFrames;
    std::vector<double> searchMilliseconds;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!turn) {
            frames = 0;
            latencies.measure(state, [&] { turn.emplace(*game.rules, 10); });
            const auto start = std::chrono::steady_clock::now();
            while (!turn->hasFoundShot())
                std::this_thread::yield();
            searchMilliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            continue;
        }
        tindral::Clock::advance(tindral::Clock::frameSeconds);
        ++frames;
        std::optional<quorvel::TakeShotParameters> shot;
        latencies.measure(state, [&] { shot = turn->process(); });
        if (!shot)
            continue;
        decisionFrames.push_back(frames);
        turn.reset();
        game.play(shot->m_vActualPower, shot->m_vActualAngle, shot->m_vActualSpinX, shot->m_vActualSpinY,
                  {shot->m_vCueBallX, shot->m_vCueBallY});
    }
    latencies.report(state);
    state.counters["turns"] = static_cast<double>(decisionFrames.size());
    state.counters["decision_frames_mean"] = mean(decisionFrames);
    state.counters["decision_frames_max"] = most(decisionFrames);
    state.counters["search_ms_mean"] = mean(searchMilliseconds);
    state.counters["search_ms_max"] = most(searchMilliseconds);
    state.counters["search_frames_max"] = std::ceil(most(searchMilliseconds) / (tindral::Clock::frameSeconds * 1000));
}

BENCHMARK(computerTurn)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same searches inside one frame of the main thread, as the computer's turn began before it had a thread.
void computerSearchInOneFrame(benchmark::State& state) {
    Game game;
    tindral::Latencies latencies;
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<BotSearch> search;
        latencies.measure(state, [&] { search.emplace(*game.rules, PoolBotSettings{}, 0.5F, 0.5F, 0.5F, 10, false); });
        const PoolBot& bot = search->take(*game.rules);
        const BotShotResult shot = bot.getSolution().value_or(PoolBot::getRandomSolution());
        const LogicalBall& cueBall = *game.table.getCueBall();
        game.play(shot.m_vPower * PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER, shot.m_vAngle, shot.m_vSpinX,
                  shot.m_vSpinY,
                  bot.m_bHasCueballBeenRespotted ? Point2D{bot.m_vCueBallRespotX, bot.m_vCueBallRespotY}
                                                 : Point2D{cueBall.getXPosition(), cueBall.getYPosition()});
    }
    latencies.report(state);
}

BENCHMARK(computerSearchInOneFrame)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
