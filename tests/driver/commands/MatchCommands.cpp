// Plays a match as a player would: the computer opponent's search chooses each shot, and the pointer makes it.
#include "base/Clock.h"
#include "driver/Command.h"
#include "engine/app/Screen.h"
#include "game/match/GameScript.h"
#include "game/match/computer/TutorialBreak.h"
#include "game/match/controls/AngleControl.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/DraggableNotch.h"
#include "game/match/controls/HandScript.h"
#include "game/match/controls/PrecisionController.h"
#include "game/match/table/TableState.h"
#include "game/model/cues/Inventory.h"
#include "game/tutorial/FTUEModule.h"
#include "simulation/bot/PoolBot.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace drive {

using quorvel::CueScript;
using quorvel::GameScript;
using quorvel::MatchState;
using quorvel::TableState;
using tindral::Vec2;

namespace {

/// A turn of the computer, a time-out or the server's judgement can keep the player waiting this long.
constexpr double turnPatience = 150;
/// Long enough for any game of either rule set.
constexpr double matchPatience = 1800;
constexpr int bestLevel = 10;
constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;
/// What a shot travels on from the cue's own angle, in degrees.
constexpr float quarterTurn = 90;
/// The wheel's aim is exact to about a pixel; the table's only to a few degrees.
constexpr float wheelTolerance = 0.004F;
constexpr float tableTolerance = 2.5F;
constexpr float powerTolerance = 0.002F;
constexpr int attempts = 8;
/// How far from the cue ball a finger turns the cue, in canvas units.
constexpr float aimingRadius = 240;
constexpr double strokeSeconds = 0.3;
/// A skill meter swings at least once in this time.
constexpr double longestSwing = 3;

/// The shot that the driver means to make.
struct Plan {
    /// The cue's angle in degrees, as `CueScript` holds it.
    float aim = 0;
    /// Of the notch's travel, 0 to 1.
    float power = 0;
    /// Where a ball in hand goes, in centimetres.
    std::optional<pool::fixedpoint::Vector2> cueBall;
};

tindral::Ref<GameScript> controller() {
    return tindral::findComponent<GameScript>();
}

std::string stateName() {
    const auto script = controller();
    return script ? std::string(GameScript::nameOf(script->state())) : "no match";
}

bool isOver(MatchState state) {
    using enum MatchState;
    static constexpr std::array over{RUNNING_GAME_OVER_EFFECT,
                                     GAME_OVER_AWAITING_WANNA_PLAY_AGAIN,
                                     WANNA_PLAY_AGAIN,
                                     OPPONENT_DONT_WANT_TO_PLAY_AGAIN,
                                     LOGIN_DENIED,
                                     QUCIKPLAY_BOT_GAME_DENIED,
                                     QUICKPLAY_BOT_GAME_RUNNING_GAME_OVER_EFFECT,
                                     QUICKPLAY_BOT_GAME_GAME_OVER,
                                     FTUE_RUNNING_GAME_OVER_EFFECT,
                                     FTUE_GAME_OVER,
                                     ARCADE_PRE_GAME_OVER,
                                     ARCADE_GAME_OVER};
    return std::ranges::find(over, state) != over.end();
}

bool isMatchOver() {
    const auto script = controller();
    return script && isOver(script->state());
}

/// From the release of the notch until the balls are at rest and judged.
bool isShotUnderWay() {
    const auto script = controller();
    if (!script)
        return false;
    const std::string_view name = GameScript::nameOf(script->state());
    return name.find("ANIMATE") != std::string_view::npos || name.find("RUNNING_SHOT") != std::string_view::npos;
}

bool mayShoot() {
    const auto script = controller();
    return script && script->mayShoot() && TableState::Instance().cueBall();
}

float normalDegrees(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

/// The canvas point of a point in the table layer's own units.
Vec2 onCanvas(const tindral::Ref<tindral::SceneObject>& layer, Vec2 local) {
    return Driver::fromWorld(layer->localToWorld(local));
}

Vec2 cueBallOnCanvas(const CueScript& cue) {
    const TableState& table = TableState::Instance();
    return onCanvas(cue.object(), table.toVisual(table.cueBall()->getPosition()));
}

/// Searches on the live table as the computer does, and puts back a cue ball that the search placed.
Plan choose(int turn) {
    const TableState& state = TableState::Instance();
    pool::logic::Table& table = *state.m_cTable;
    pool::logic::Rules_i& rules = *state.m_cRuleset;
    pool::logic::LogicalBall& cueBall = *table.getCueBall();
    const double x = cueBall.getXPosition();
    const double y = cueBall.getYPosition();

    std::minstd_rand dice(static_cast<std::uint32_t>(turn) + 1);
    std::uniform_real_distribution<float> uniform;
    // One draw a statement, because compilers evaluate arguments in different orders; the last is drawn first, as
    // g++ has always drawn them here.
    const float third = uniform(dice);
    const float second = uniform(dice);
    const float first = uniform(dice);
    pool::logic::PoolBot bot;
    bot.StartSimulation(rules.getTableUpdate(), table, rules, {}, first, second, third, bestLevel, nullptr);
    const pool::logic::BotShotResult shot = bot.getSolution().value_or(pool::logic::PoolBot::getRandomSolution());

    Plan plan;
    if (bot.m_bHasCueballBeenRespotted) {
        plan.cueBall = pool::fixedpoint::Vector2{bot.m_vCueBallRespotX, bot.m_vCueBallRespotY};
        table.respotBall(cueBall, x, y, pool::logic::Table::nRESPOT_RULE_ACCEPT_COLLISION);
    }
    plan.aim = shot.m_vAngle * degreesPerRadian - quarterTurn;
    const auto cuePower = static_cast<float>(quorvel::Inventory::getInventory().getEquippedCue()->getPower());
    const auto fullPower = static_cast<float>(pool::logic::PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER);
    plan.power = std::clamp(shot.m_vPower * fullPower / cuePower, 0.05F, 1.0F);
    return plan;
}

/// Takes the hand and carries the cue ball to its spot.
void placeCueBall(Driver& driver, pool::fixedpoint::Vector2 spot) {
    const auto hand = tindral::findComponent<quorvel::HandScript>();
    if (!hand)
        throw Failure("the cue ball is in hand, but there is no hand");
    const Vec2 from = driver.reach("Hand");
    const Vec2 to =
        onCanvas(hand->object()->parent(), TableState::Instance().toVisual(spot) + quorvel::HandScript::offset);
    driver.press(from);
    driver.glideTo(to, strokeSeconds * 2);
    driver.seconds(0.1);
    driver.release();
    const auto placed = TableState::Instance().cueBall()->getPosition();
    if ((placed - spot).getLength() > 1)
        throw Failure(fmt::format("the hand put the cue ball at {:.1f}, {:.1f}, not at {:.1f}, {:.1f}", placed.m_nX,
                                  placed.m_nY, spot.m_nX, spot.m_nY));
}

/// A point on the table's touch area that nothing covers, this far from the cue ball in this canvas direction.
std::optional<Vec2> freeTablePoint(Vec2 centre, float radius, float degrees) {
    const Sight sight;
    const auto found = sight.find("TableTouchArea");
    if (found.empty())
        return std::nullopt;
    const Vec2 point =
        centre + Vec2{std::cos(degrees / degreesPerRadian), -std::sin(degrees / degreesPerRadian)} * radius;
    if (!sight[found.front()].area.contains(point) || sight.coverAt(found.front(), point))
        return std::nullopt;
    return point;
}

/// Turns the cue with a finger circling the cue ball, which turns it as far as the finger goes round.
void aimOnTable(Driver& driver, CueScript& cue, float aim) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const float turn = normalDegrees(aim - cue.getFinalAngle());
        if (std::abs(turn) < tableTolerance)
            return;
        const Vec2 centre = cueBallOnCanvas(cue);
        std::optional<Vec2> start;
        float startDegrees = 0;
        for (int step = 0; step < 24 && !start; ++step) {
            startDegrees = static_cast<float>(step) * 15 + static_cast<float>(attempt) * 7;
            start = freeTablePoint(centre, aimingRadius, startDegrees);
        }
        if (!start)
            throw Failure("there is no room around the cue ball to aim");
        driver.press(*start);
        const int steps = std::max(4, static_cast<int>(std::abs(turn) / 4));
        for (int step = 1; step <= steps; ++step) {
            const float degrees = startDegrees + turn * static_cast<float>(step) / static_cast<float>(steps);
            driver.moveTo(centre + Vec2{std::cos(degrees / degreesPerRadian), -std::sin(degrees / degreesPerRadian)} *
                                       aimingRadius);
        }
        driver.release();
    }
}

/// Closes in on the aim with the wheel, which turns the cue by small angles.
void aimWithWheel(Driver& driver, CueScript& cue, float aim) {
    const float canvasPerDegree = tindral::Screen::canvasSize().y / quorvel::AngleControl::degreesPerScreen;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const float turn = normalDegrees(aim - cue.getFinalAngle());
        if (std::abs(turn) < wheelTolerance)
            return;
        driver.press(driver.reach("AngleWheel"));
        const float before = cue.getFinalAngle();
        // The wheel measures from where the drag begins, which is one step past the press.
        driver.moveTo(driver.pointer() - Vec2{0, turn > 0 ? 1.0F : -1.0F});
        // A drag upwards turns the cue counter-clockwise.
        driver.glideTo(driver.pointer() - Vec2{0, turn * canvasPerDegree}, strokeSeconds);
        if (std::abs(normalDegrees(aim - cue.getFinalAngle())) > std::abs(turn) &&
            std::abs(normalDegrees(cue.getFinalAngle() - before)) > wheelTolerance)
            throw Failure("the angle wheel turns the cue the wrong way");
        driver.release();
    }
}

/// Pulls the notch to the power and holds it there, not yet letting go.
void pullNotch(Driver& driver, float power) {
    // The tutorial shows the notch only once it has taught the aim.
    driver.waitUntil([] { return bool(tindral::findComponent<quorvel::DraggableNotch>()); }, "the power notch");
    const auto notch = tindral::findComponent<quorvel::DraggableNotch>();
    driver.press(driver.reach("PowerNotch"));
    constexpr float probe = 60;
    driver.glideTo(driver.pointer() + Vec2{0, probe}, strokeSeconds);
    const float perUnit = notch->getPower() / probe;
    if (perUnit <= 0)
        throw Failure("pulling the notch gives no power");
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const float missing = power - notch->getPower();
        if (std::abs(missing) < powerTolerance || (power >= 1 && notch->getPower() >= 1))
            return;
        driver.glideTo(driver.pointer() + Vec2{0, missing / perUnit + (power >= 1 ? probe : 0)}, strokeSeconds / 2);
    }
}

/// Lets go while the skill meter's cursor is in its perfect band, so that the shot goes where the cue points.
void releaseOnTheBeat(Driver& driver) {
    const auto meter = tindral::findComponent<quorvel::PrecisionController>();
    for (double waited = 0; meter && waited < longestSwing; waited += driver.frameSeconds()) {
        if (meter->GetCursorZone() == quorvel::AccuracyZone::Green)
            break;
        driver.step();
    }
    driver.release();
}

void playTurn(Driver& driver, int turn) {
    driver.waitUntil([] { return mayShoot() || isMatchOver(); }, "the player's turn", turnPatience);
    if (isMatchOver())
        throw Failure("the match is over: " + stateName());
    // The loading screen may still cover the table.
    driver.reach("TableTouchArea");
    const auto cue = tindral::findComponent<CueScript>();
    if (!cue)
        throw Failure("there is no cue");

    // Only the power is the player's in the tutorial's break, once the cue is on the rack.
    const bool tutorialBreak =
        cue->state() == CueScript::State::FTUE_TUTORIAL || cue->state() == CueScript::State::FTUE_TUTORIAL_LOCKED;
    Plan plan = tutorialBreak ? Plan{.aim = quorvel::TutorialBreak::lockedAngle, .power = 1} : choose(turn);
    std::optional<double> placedAt;
    if (plan.cueBall && TableState::Instance().cueBall()->getMovable()) {
        placeCueBall(driver, *plan.cueBall);
        placedAt = tindral::Clock::time();
    }

    if (tutorialBreak) {
        if (cue->state() == CueScript::State::FTUE_TUTORIAL)
            aimOnTable(driver, *cue, plan.aim);
        driver.waitUntil([&] { return cue->state() == CueScript::State::FTUE_TUTORIAL_LOCKED; },
                         "the tutorial to lock the aim");
    } else {
        aimOnTable(driver, *cue, plan.aim);
        aimWithWheel(driver, *cue, plan.aim);
    }
    if (driver.options().verbose)
        tindral::Log::info(fmt::format("aiming at {:.4f} degrees for {:.4f}, power {:.3f}", cue->getFinalAngle(),
                                       plan.aim, plan.power));

    pullNotch(driver, plan.power);
    releaseOnTheBeat(driver);
    if (placedAt && driver.options().verbose)
        tindral::Log::info(fmt::format("shot {:.2f} s after placing the cue ball", tindral::Clock::time() - *placedAt));
    driver.waitUntil([] { return !mayShoot(); }, "the shot to be taken", 1);
    driver.waitUntil([] { return !isShotUnderWay(); }, "the balls to come to rest", turnPatience);
}

std::vector<pool::fixedpoint::Vector2> ballPositions() {
    std::vector<pool::fixedpoint::Vector2> positions;
    for (const pool::logic::LogicalBall& ball : TableState::Instance().m_cTable->getBalls())
        positions.push_back(ball.getPosition());
    return positions;
}

/// Aims about without shooting until the turn runs out; then the opponent must have the cue ball in hand on the table
/// that the turn began with.
void idleTurn(Driver& driver) {
    driver.waitUntil([] { return mayShoot() || isMatchOver(); }, "the player's turn", turnPatience);
    if (isMatchOver())
        throw Failure("the match is over: " + stateName());
    const auto before = ballPositions();
    const auto cue = tindral::findComponent<CueScript>();
    for (int turn = 0; mayShoot() && turn < 4; ++turn)
        aimOnTable(driver, *cue, cue->getFinalAngle() + 30);
    driver.waitUntil([] { return !mayShoot(); }, "the turn to run out", turnPatience);
    driver.waitUntil([] { return controller()->state() == MatchState::OPPONENT_CONTROLS_CUE || isMatchOver(); },
                     "the opponent's turn", turnPatience);
    if (isMatchOver())
        throw Failure("the match is over: " + stateName());
    if (!TableState::Instance().cueBall()->getMovable())
        throw Failure("the opponent has not got the cue ball in hand");
    if (ballPositions() != before)
        throw Failure("the table is not the one that the turn began with");
}

int& turnsPlayed() {
    static int turns = 0;
    return turns;
}

} // namespace

DRIVER_COMMAND(PlayTurn, "play-turn", "wait for the player's turn, and make the best shot with the pointer") {
    playTurn(driver, turnsPlayed()++);
}

DRIVER_COMMAND(IdleTurn, "idle-turn",
               "let the player's turn run out while aiming; the opponent gets ball in hand on the same table") {
    idleTurn(driver);
}

DRIVER_COMMAND(PlayMatch, "play-match [SECONDS]",
               "play turns until the match is over; gives up after 30 minutes of game time") {
    const double end = tindral::Clock::time() + arguments.numberOr(matchPatience);
    int turns = 0;
    while (!isMatchOver()) {
        if (tindral::Clock::time() >= end)
            throw Failure(fmt::format("the match is not over after {} turns, but in {}", turns, stateName()));
        driver.waitUntil([] { return mayShoot() || isMatchOver(); }, "the player's turn", turnPatience);
        if (!isMatchOver()) {
            playTurn(driver, turnsPlayed()++);
            ++turns;
        }
    }
    if (driver.options().verbose) {
        const auto& rules = TableState::Instance().m_cRuleset;
        tindral::Log::info(fmt::format("the match is over in {} after {} turns of the player; the winner is player {}",
                                       stateName(), turns, rules ? rules->getWinnerIndex() : -1));
    }
}

/// The arcade's menu comes back with the score of the game on the HUD, which the lounge must have been given.
void expectArcadeResult(Driver& driver, double limit) {
    driver.waitUntil([] { return !Sight().find("GameOverArcadeOverlay/ArcadePlayAgain").empty(); }, "the arcade's menu",
                     limit);
    const Sight sight;
    const auto score = sight.find("ArcadeHud/Score");
    if (score.empty())
        throw Failure("the arcade's score is not shown");
    std::string shown = sight.textOf(score.front());
    std::erase_if(shown, [](char letter) { return !std::isdigit(static_cast<unsigned char>(letter)); });
    const std::string registered = driver.server("get arcadeBest");
    if (shown.empty() || shown == "0" || shown != registered)
        throw Failure(fmt::format("the HUD shows a score of {}, the lounge has {}", shown, registered));
}

DRIVER_COMMAND(MatchResult, "match-result [SECONDS]",
               "wait for the result, whose verdict must be that of the rules, or the arcade's menu with its score") {
    const auto script = controller();
    const auto& rules = TableState::Instance().m_cRuleset;
    if (!script || !rules || !isMatchOver())
        throw Failure("no match is over, the state is " + stateName());
    const double limit = arguments.numberOr(Driver::patience);
    if (GameScript::gameMode() == GameScript::GameMode::ARCADE)
        return expectArcadeResult(driver, limit);
    // Finishing the tutorial's match counts as a win, whoever took it.
    const bool won = GameScript::gameMode() == GameScript::GameMode::FTUE_SINGLEPLAYER ||
                     rules->getWinnerIndex() == script->getPlayerIndex();
    const std::string expected = won ? "GameOverOverlay/WinVerdict" : "GameOverOverlay/LoseVerdict";
    const std::string wrong = won ? "GameOverOverlay/LoseVerdict" : "GameOverOverlay/WinVerdict";
    driver.waitUntil([&] { return !Sight().find(expected).empty(); }, expected, limit);
    if (!Sight().find(wrong).empty())
        throw Failure("the overlay shows both verdicts");
}

DRIVER_COMMAND(StartTutorialMatch, "start-tutorial-match",
               "start the tutorial's match with the equipped cue, as the first daily reward does") {
    quorvel::FTUEModule::GetInstance().ProcessStartFTUEGame(0);
}

DRIVER_COMMAND(MatchBalls, "match-balls N [SECONDS]",
               "wait until the match's table holds N balls, the cue ball and those pocketed among them") {
    const auto count = static_cast<std::size_t>(arguments.number());
    const auto held = [] {
        const auto& table = TableState::Instance().m_cTable;
        return table ? table->getBalls().size() : 0;
    };
    try {
        driver.waitUntil([&] { return held() == count; }, fmt::format("a table of {} balls", count),
                         arguments.numberOr(Driver::patience));
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}; it holds {}", failure.what(), held()));
    }
}

DRIVER_COMMAND(MatchState, "match-state NAME [SECONDS]", "wait until the match controller is in that state") {
    const std::string name = arguments.text();
    driver.waitUntil([&] { return matchesPattern(stateName(), name); }, "the match to be in " + name,
                     arguments.numberOr(Driver::patience));
}

namespace {

/// The Play of the first room on screen whose tables have a progress to a case: the arcade's, which starts no search,
/// comes first for a player who has just finished the tutorial.
std::string firstTableRoomPlay() {
    const Sight sight;
    const std::vector<std::size_t> plays = sight.find("Rooms/Play");
    const std::vector<std::size_t> progresses = sight.find("Rooms/RoomProgress");
    for (std::size_t place = 0; place < plays.size(); ++place) {
        // The room is the innermost element around its Play, and holds its progress.
        const std::size_t play = plays[place];
        std::size_t room = play;
        for (std::size_t index = 0; index < play; ++index)
            if (sight[index].end > play)
                room = index;
        const bool tables = std::ranges::any_of(
            progresses, [&](std::size_t progress) { return progress > room && progress < sight[room].end; });
        if (room != play && tables && sight.freePoint(play))
            return fmt::format("Rooms/Play#{}", place + 1);
    }
    throw Failure("no room of tables is on screen");
}

} // namespace

/// The first room on screen, with gold enough for its top wager; where that wager asks for a better cue, the cue in use
/// plays at the wager below. The search ends in a game against the computer.
DRIVER_COMMAND(ComputerMatch, "computer-match",
               "from home, a whole game against the computer in the first room on screen, by play-match, to its result "
               "and back; prints that it is over") {
    const auto shown = [](std::string_view target) { return !Sight().find(target).empty(); };
    driver.run("server set gold 1000000");
    driver.run("tap " + firstTableRoomPlay());
    driver.waitUntil([&] { return shown("MatchMakingScreen") || shown("GatedWagersDialog"); },
                     "the search or the gated wagers");
    if (shown("GatedWagersDialog"))
        driver.run("tap InUse/GatedWagerCard/Play");
    for (const std::string_view line :
         {"wait MatchMakingScreen", "play-match 1500", "match-result 60", "tap ResultHome"})
        driver.run(line);
    fmt::print("computer-match: over\n");
}

} // namespace drive
