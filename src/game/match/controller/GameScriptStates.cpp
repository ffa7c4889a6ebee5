// The state machine as a table. The modes share their steps, and differ in which state follows.
#include "game/match/GameScript.h"

namespace quorvel {

// A state in which the player may shoot names the one that the release leads to.
#define RUN_THEN(state, step, next)                                                                                    \
    StateRow {                                                                                                         \
        State::state, #state, &GameScript::step, State::next                                                           \
    }
// Gives the state itself as its successor, so the row alone never leads out: a step that can end
// must pick the next state on its own. RUN(INIT, beginMatch) makes a row with INIT on both sides.
// Use RUN_THEN when the step has a single way out.
#define RUN(state, step) RUN_THEN(state, step, state)
// The null step marks a state that has no work of its own, such as LOAD_FAILED or ARCADE_MENU.
// Whoever runs a row has to test the step first, because calling through a null member pointer is
// undefined. The way out has to come from outside the row.
#define WAIT(state)                                                                                                    \
    StateRow {                                                                                                         \
        State::state, #state, nullptr, State::state                                                                    \
    }

// Looks the row up by using the state's numeric value as an index, so nothing is searched and the
// order of the rows matters. LOAD_FAILED, third in the table, is read at index 2. The reference
// stays valid for the whole run, since the table is static.
const GameScript::StateRow& GameScript::rowOf(State state) {
    // Built at compile time and shared by all calls. An own turn goes PRE_BREAK, BREAK,
    // PRE_ANIMATE_CUE_RELEASE, ANIMATE_CUE_RELEASE, PRE_RUNNING_SHOT, RUNNING_SHOT,
    // POST_RUNNING_SHOT, where reportShot has no successor to rely on. An opponent's shot joins at
    // ANIMATE_CUE_RELEASE, after the aim is drained, and so bypasses sendOwnShot. The computer,
    // tutorial and arcade groups repeat the animate, start and run steps with their own states,
    // and end in a judging step that must choose between going on and game over. In arcade,
    // beginNextRack loops back to ARCADE_PRE_GAME_PLAY.
    static constexpr std::array rows{
        RUN(WAIT_TWO_FRAMES, waitTwoFrames),
        RUN(INIT, beginMatch),
        WAIT(LOAD_FAILED),

        RUN(WAIT_FOR_LOGIN_RESPONSE, processMessagesFromGameServer),
        RUN(LOGIN_DENIED, goHomeShortly),
        RUN(LOGIN_OK, processMessagesFromGameServer),
        RUN(GET_READY, processMessagesFromGameServer),
        RUN_THEN(PRE_BREAK, beginOwnTurn, BREAK),
        RUN_THEN(BREAK, runOwnTurn, PRE_ANIMATE_CUE_RELEASE),
        RUN_THEN(PRE_TAKE_SHOT, beginOwnTurn, TAKE_SHOT),
        RUN_THEN(TAKE_SHOT, runOwnTurn, PRE_ANIMATE_CUE_RELEASE),
        RUN_THEN(OPPONENT_CONTROLS_CUE, watchOpponent, DRAIN_AIM_EVENT_DEPACKER),
        RUN_THEN(DRAIN_AIM_EVENT_DEPACKER, drainAim, ANIMATE_CUE_RELEASE),
        RUN_THEN(PRE_ANIMATE_CUE_RELEASE, sendOwnShot, ANIMATE_CUE_RELEASE),
        RUN_THEN(ANIMATE_CUE_RELEASE, animateCueRelease, PRE_RUNNING_SHOT),
        RUN_THEN(PRE_RUNNING_SHOT, startShot, RUNNING_SHOT),
        RUN_THEN(RUNNING_SHOT, runShot, POST_RUNNING_SHOT),
        RUN(POST_RUNNING_SHOT, reportShot),
        RUN(NONE, processMessagesFromGameServer),
        RUN(SERVER_IS_SIMULATING_OUTCOME, processMessagesFromGameServer),
        RUN_THEN(RUNNING_GAME_OVER_EFFECT, runGameOverEffect, NONE),
        RUN(GAME_OVER_AWAITING_WANNA_PLAY_AGAIN, processMessagesFromGameServer),
        RUN(WANNA_PLAY_AGAIN, processMessagesFromGameServer),
        RUN(OPPONENT_DONT_WANT_TO_PLAY_AGAIN, goHomeShortly),

        RUN_THEN(INIT_QUICKPLAY_BOT_GAME, setUpComputerGame, QUCIKPLAY_REQUEST_BOT_GAME),
        RUN_THEN(QUCIKPLAY_REQUEST_BOT_GAME, requestComputerGame, QUCIKPLAY_WAIT_BOT_GAME),
        RUN(QUCIKPLAY_WAIT_BOT_GAME, awaitComputerGame),
        RUN(QUCIKPLAY_BOT_GAME_DENIED, goHomeShortly),
        RUN(QUCIKPLAY_BOT_GAME_GRANTED, chooseBreaker),
        RUN_THEN(PRE_QUICKPLAY_BOT_GAME_PLAY, beginHumanTurn, QUICKPLAY_BOT_GAME_PLAY),
        RUN_THEN(QUICKPLAY_BOT_GAME_PLAY, runHumanTurn, QUICKPLAY_BOT_GAME_PRE_ANIMATE_RELEASE_CUE),
        RUN_THEN(QUICKPLAY_BOT_GAME_PRE_PROCESS_BOT, beginComputerTurn, QUICKPLAY_BOT_GAME_PROCESS_BOT),
        RUN_THEN(QUICKPLAY_BOT_GAME_PROCESS_BOT, runComputerTurn, QUICKPLAY_BOT_GAME_PRE_ANIMATE_RELEASE_CUE),
        RUN_THEN(QUICKPLAY_BOT_GAME_PRE_ANIMATE_RELEASE_CUE, prepareShot, QUICKPLAY_BOT_GAME_ANIMATE_RELEASE_CUE),
        RUN_THEN(QUICKPLAY_BOT_GAME_ANIMATE_RELEASE_CUE, animateCueRelease, QUICKPLAY_BOT_GAME_PRE_RUNNING_SHOT),
        RUN_THEN(QUICKPLAY_BOT_GAME_PRE_RUNNING_SHOT, startShot, QUICKPLAY_BOT_GAME_RUNNING_SHOT),
        RUN_THEN(QUICKPLAY_BOT_GAME_RUNNING_SHOT, runShot, QUICKPLAY_BOT_GAME_POST_RUNNING_SHOT),
        RUN(QUICKPLAY_BOT_GAME_POST_RUNNING_SHOT, judgeComputerGameShot),
        RUN_THEN(QUICKPLAY_BOT_GAME_RUNNING_GAME_OVER_EFFECT, runGameOverEffect, QUICKPLAY_BOT_GAME_GAME_OVER),
        WAIT(QUICKPLAY_BOT_GAME_GAME_OVER),

        RUN_THEN(INIT_FTUE_GAME, setUpComputerGame, FTUE_GAME_GRANTED),
        RUN_THEN(FTUE_GAME_GRANTED, grantTutorialGame, FTUE_PRE_GAME_PLAY),
        RUN_THEN(FTUE_PRE_GAME_PLAY, beginTutorialBreak, FTUE_GAME_PLAY),
        RUN_THEN(FTUE_GAME_PLAY, runHumanTurn, FTUE_PRE_ANIMATE_RELEASE_CUE),
        RUN_THEN(FTUE_PRE_PROCESS_BOT, beginComputerTurn, FTUE_PROCESS_BOT),
        RUN_THEN(FTUE_PROCESS_BOT, runComputerTurn, FTUE_PRE_ANIMATE_RELEASE_CUE),
        RUN_THEN(FTUE_PRE_ANIMATE_RELEASE_CUE, prepareTutorialShot, FTUE_ANIMATE_RELEASE_CUE),
        RUN_THEN(FTUE_ANIMATE_RELEASE_CUE, animateCueRelease, FTUE_PRE_RUNNING_SHOT),
        RUN_THEN(FTUE_PRE_RUNNING_SHOT, startShot, FTUE_RUNNING_SHOT),
        RUN_THEN(FTUE_RUNNING_SHOT, runShot, FTUE_POST_RUNNING_SHOT),
        RUN(FTUE_POST_RUNNING_SHOT, judgeComputerGameShot),
        RUN_THEN(FTUE_RUNNING_GAME_OVER_EFFECT, runGameOverEffect, FTUE_GAME_OVER),
        WAIT(FTUE_GAME_OVER),

        RUN(ARCADE_LAUNCH, launchArcade),
        WAIT(ARCADE_MENU),
        RUN_THEN(ARCADE_INIT_GAME, beginArcadeGame, ARCADE_GET_READY),
        RUN_THEN(ARCADE_GET_READY, awaitArcadeStart, ARCADE_PRE_GAME_PLAY),
        RUN_THEN(ARCADE_PRE_GAME_PLAY, beginArcadeTurn, ARCADE_GAME_PLAY),
        RUN_THEN(ARCADE_GAME_PLAY, runArcadeTurn, ARCADE_PRE_ANIMATE_RELEASE_CUE),
        RUN_THEN(ARCADE_PRE_ANIMATE_RELEASE_CUE, prepareShot, ARCADE_ANIMATE_RELEASE_CUE),
        RUN_THEN(ARCADE_ANIMATE_RELEASE_CUE, animateCueRelease, ARCADE_PRE_RUNNING_SHOT),
        RUN_THEN(ARCADE_PRE_RUNNING_SHOT, startShot, ARCADE_RUNNING_SHOT),
        RUN_THEN(ARCADE_RUNNING_SHOT, runShot, ARCADE_POST_RUNNING_SHOT),
        RUN(ARCADE_POST_RUNNING_SHOT, judgeArcadeShot),
        RUN_THEN(ARCADE_PRE_RERACK, advance, ARCADE_RERACK),
        RUN_THEN(ARCADE_RERACK, advance, ARCADE_POST_RERACK),
        RUN_THEN(ARCADE_POST_RERACK, beginNextRack, ARCADE_PRE_GAME_PLAY),
        RUN_THEN(ARCADE_PRE_GAME_OVER, registerArcadeScore, ARCADE_GAME_OVER),
        RUN(ARCADE_GAME_OVER, showArcadeMenu),
    };
    // Stops the build when rows are swapped or when their number differs from the last state's
    // value plus one, as either would shift the lookup below onto a wrong row. ARCADE_GAME_OVER
    // stands for the last state here: a state declared after it needs its own row at the end and
    // its name in this check.
    static_assert(std::ranges::is_sorted(rows, {}, &StateRow::state) &&
                      rows.size() == static_cast<std::size_t>(State::ARCADE_GAME_OVER) + 1,
                  "one row for each state, in the order of their declaration");
    // The bounds check makes a value beyond the table throw std::out_of_range; a negative one
    // turns into a huge index and throws as well.
    return rows.at(static_cast<std::size_t>(state));
}

// The text is the state's identifier as spelled in the table, made by the # operator. It views a
// string literal, so callers may keep it, and renaming a state changes it.
std::string_view GameScript::nameOf(State state) {
    return rowOf(state).name;
}

} // namespace quorvel
