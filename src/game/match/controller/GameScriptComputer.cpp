// Games against the computer, the tutorial among them. The human is player 0. A quick game is played by the rules of
// its room, the tutorial always at eight-ball.
#include "base/Random.h"
#include "game/hud/InGameHudView.h"
#include "game/match/GameScript.h"
#include "game/match/computer/BotCues.h"
#include "game/match/controller/MatchTexts.h"
#include "game/match/controls/CueScript.h"
#include "game/match/table/TableView.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/model/RoomManager.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/table/Table.h"

namespace quorvel {

using namespace pool::logic;

namespace {

// Player indices as the rules use them: newGame(2) starts a game for two, and giveTurnTo,
// getPlayerInTurn and getWinnerIndex all speak in these numbers.
constexpr int human = 0;
constexpr int computer = 1;
constexpr std::int64_t computerUserID = -1;
constexpr int computerCueLevel = 25;
// Caps computerLevel outside the tutorial, and is the level played there while no group has been
// assigned yet.
constexpr int topLevel = 10;

constexpr float vQUICKPLAY_BOT_TURN_TIMER = 30;
constexpr float beginnersTurnTime = 90;
/// The tutorial takes a turn away only well after its countdown has ended.
constexpr float vFTUE_GAME_TIMER = 120;
/// The lounge answers a request for a game at once; a socket that is resumed meanwhile brings a lost answer again.
constexpr double botGameAnswerTimeout = 15;

// The fallback is used only for a null profile; a profile whose name is empty shows as empty.
std::string displayNameOf(const UserProfilePtr& profile, const char* fallback) {
    return profile ? profile->getDisplayName() : fallback;
}

bool isPlayableAgainstComputer(int ruleSet) {
    return ruleSet == Rules_i::nRULES_EIGHT_BALL || ruleSet == Rules_i::nRULES_NINE_BALL;
}

/// What the computer has left to pocket: its group's balls, or every object ball in a game without groups.
int ballsLeftFor(const Rules_i& rules, std::optional<int> group) {
    // A group exists only under eight-ball rules. The cast is to a reference, so any other rules
    // object would throw std::bad_cast here rather than give a wrong count.
    if (group)
        return dynamic_cast<const EightBallRules&>(rules).countBallsLeft(*group);
    // Number 0 is the cue ball, which nobody has to pocket, so it is left out along with the balls
    // that are no longer in play.
    const auto isObjectBall = [](const LogicalBall& ball) { return ball.getNumber() != 0 && ball.isInPlay(); };
    return static_cast<int>(std::ranges::count_if(rules.getTable().getBalls(), isObjectBall));
}

} // namespace

// Gives the seconds for one turn. The first-game override grants both players 90. Without it the
// tutorial gives the human 90 and the computer 30, and a quick game gives the human the time of
// the equipped cue.
float GameScript::getBotGameTurnTimer(bool humanPlayer) {
    if (launch().m_bOverrideTimerForFirstGame || (humanPlayer && isTutorial()))
        return beginnersTurnTime;
    // The computer has no cue in the inventory, so it takes the null pointer and ends at the
    // default of 30, as does a human for whom no cue is found.
    const InventoryCuePtr cue = humanPlayer ? Inventory::getInventory().findCue(equippedCue().m_nCueID) : nullptr;
    return cue ? cue->getTime() : vQUICKPLAY_BOT_TURN_TIMER;
}

// The result is one of two rule sets, eight-ball or nine-ball. A room that is not found and a room
// with other rules both end in the logged fallback, so callers need no check of their own.
int GameScript::computerGameRuleSet() {
    const RoomManager& rooms = RoomManager::getRoomManager();
    const RoomPtr room = rooms.findRoom(rooms.getCurrentRoomID());
    if (room && isPlayableAgainstComputer(room->getRulesetID()))
        return room->getRulesetID();
    QuorvelLogger::Log("The computer cannot play the game of room {}, it plays eight-ball", rooms.getCurrentRoomID());
    return Rules_i::nRULES_EIGHT_BALL;
}

// Fills m_opponentsCue, which beginComputerTurn, startShot and playWinningEffect read later, so it
// has to run before the computer's first turn. Only the first tutorial game draws a cue that
// depends on the human's; the level is fixed in both cases.
void GameScript::randomizeCueInBOTGame() {
    const bool firstGame = isTutorial() && launch().m_bFTUEGame;
    m_opponentsCue = {firstGame ? drawSiblingCue(equippedCue().m_nCueID) : drawSeasonCue(), computerCueLevel};
}

void GameScript::setUpComputerGame() {
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    if (isTutorial())
        profiles.randomizeBotPlayer();
    m_scene.hud->SetPlayerName(displayNameOf(profiles.getUserProfile(), ""));
    // The tutorial opponent carries a fixed localized name, whatever profile was drawn above.
    // "CPU" appears only in a quick game without a bot profile.
    m_scene.hud->SetOpponentName(
        isTutorial() ? match_text::cPRACTICE_BOT.localized()
                     : displayNameOf(profiles.getUserProfile(UserProfileManager::botProfileID, nullptr), "CPU"));
    rules().newGame(2);
    m_feedback.clearBottomRail();
    advance();
}

void GameScript::requestComputerGame() {
    // The state moves on and both answers are subscribed to before the request goes out, because
    // the callbacks drop an answer that finds the game in any state but QUCIKPLAY_WAIT_BOT_GAME.
    advance();
    MessagePropegator2::BotGameStartOK.addUnique(this, &GameScript::callback_RequestBotGameGranted);
    MessagePropegator2::BotGameStartDenied.addUnique(this, &GameScript::callback_RequestBotGameDenied);
    const RoomManager& rooms = RoomManager::getRoomManager();
    QuorvelLogger::Log("Requesting BOTGAMESTART for RoomID: {}, with Wager: {}", rooms.getCurrentRoomID(),
                       rooms.getCurrentWager());
    GameEnvironment::getLoungeCommunicator()->requestBotGameStart(rooms.getCurrentRoomID(), rooms.getCurrentWager());
}

// An answer that was lost or garbled on the way never comes: the table would wait for it with no way home.
void GameScript::awaitComputerGame() {
    // Exactly 15 seconds still counts as waiting. After that the game takes the same state as a
    // refusal, so an answer that comes later finds the wait over and is ignored.
    if (secondsInState() <= botGameAnswerTimeout)
        return;
    QuorvelLogger::Log("No answer to BOTGAMESTART in {} s, leaving the game", botGameAnswerTimeout);
    m_controls.disableCueAndControls();
    enterState(State::QUCIKPLAY_BOT_GAME_DENIED);
}

void GameScript::callback_RequestBotGameGranted(int winnings, int rake, int botLevel) {
    if (m_cState != State::QUCIKPLAY_WAIT_BOT_GAME)
        return;
    QuorvelLogger::Log("BOT game granted! Winnings: {}, Rake: {} and BotLevel: {}", winnings, rake, botLevel);
    // The rake is kept for the result screen and the level for computerLevel; the winnings are
    // only logged.
    m_computer.m_nBotRake = rake;
    m_computer.m_nBotLevel = botLevel;
    enterState(State::QUCIKPLAY_BOT_GAME_GRANTED);
}

void GameScript::callback_RequestBotGameDenied(std::uint8_t reason) {
    if (m_cState != State::QUCIKPLAY_WAIT_BOT_GAME)
        return;
    QuorvelLogger::Log("BOT GAME DENIED! {}", reason);
    refuse(match_text::botGameDenied, reason, State::QUCIKPLAY_BOT_GAME_DENIED);
}

void GameScript::chooseBreaker() {
    // A draw of 0.5 gives the break to the human, 0.51 to the computer. A special game always lets
    // the human break, but the number is drawn first all the same, so the shared generator moves
    // on by one in either case.
    if (Random::shared().value() <= 0.5F || isSpecialBOTGame()) {
        rules().giveTurnTo(human);
        showBanner(match_text::cYOUR_ARE_BREAKING);
        vibrate();
        enterState(State::PRE_QUICKPLAY_BOT_GAME_PLAY);
    } else {
        showBanner(match_text::cOPPONENT_IS_BREAKING);
        rules().giveTurnTo(computer);
        passTurnToComputer();
    }
}

// The timer gets its length before the state advances; runHumanTurn then measures the turn by the
// time spent in the new state.
void GameScript::beginHumanTurn() {
    handCueToPlayer();
    startOwnTimer(getBotGameTurnTimer(true));
    advance();
}

void GameScript::runHumanTurn() {
    // While the guided break runs, no time limit is tested, so the turn cannot be lost in the
    // middle of it.
    if (m_tutorialBreak.isRunning()) {
        m_tutorialBreak.update();
    } else if (secondsInState() > (isTutorial() ? vFTUE_GAME_TIMER : m_vTurnTime)) {
        m_cPoolEventParser.timeOut(human);
        rules().giveTurnTo(computer);
        passTurnToComputer();
    }
    showOwnAim();
}

// Changes the controls and the state only. The rules must already name the computer as the player
// in turn, which each caller either sets with giveTurnTo or has just checked.
void GameScript::passTurnToComputer() {
    m_controls.disableCueAndControls();
    enterState(isTutorial() ? State::FTUE_PRE_PROCESS_BOT : State::QUICKPLAY_BOT_GAME_PRE_PROCESS_BOT);
}

// It plays best when it has the most to catch up on.
int GameScript::computerLevel() const {
    const std::optional<int> group = ballGroupOf(rules(), computer);
    // This is true only for an optional that holds nBALLS_NONE, which is eight-ball with the
    // groups still open. In a game without groups the optional is empty, the comparison fails and
    // the balls are counted below.
    if (group == EightBallRules::nBALLS_NONE)
        return isTutorial() ? m_computer.m_nBotLevel : topLevel;
    // Seven balls left give level 9, one ball left gives 3. Nine balls in a game without groups
    // give 11, which the cap outside the tutorial brings down to 10.
    const int catchUp = ballsLeftFor(rules(), group) + 2;
    // In a quick game the level granted by the lounge is a lower bound: at bot level 6, one ball
    // left gives max(3, 6) = 6. The tutorial uses the bare count from here on.
    return isTutorial() ? catchUp : std::min(topLevel, std::max(catchUp, m_computer.m_nBotLevel));
}

void GameScript::beginComputerTurn() {
    // emplace destroys the BotTurn of the previous turn, so no reference to it may be kept from
    // one turn to the next. The new one is built from the rules as they stand now.
    const BotTurn& turn = m_computer.turn.emplace(rules(), computerLevel());
    m_skin.updateCueGraphics(m_opponentsCue.m_nCueID);
    m_controls.disableControlsAndSetCueTransparent();
    // The cue is posed at once when the turn starts with aiming, so it does not rest at its old
    // angle until the first runComputerTurn.
    if (turn.isLiningUp())
        m_controls.poseCue(0, turn.cueAngle());
    m_scene.table->updateAllVisualPoolBalls();
    startOpponentsTimer(getBotGameTurnTimer(false));
    advance();
}

void GameScript::runComputerTurn() {
    // value() throws std::bad_optional_access if beginComputerTurn has not run before.
    BotTurn& turn = m_computer.turn.value();
    // process moves the turn one step on, and the questions below are about the result of that
    // step. The shot comes back empty until the computer strikes; it is handled last because
    // takeOpponentsShot leaves this state.
    const std::optional<TakeShotParameters> shot = turn.process();
    if (turn.hasJustPlacedCueBall())
        m_scene.table->updateAllVisualPoolBalls();
    if (turn.isLiningUp())
        m_controls.poseCue(0, turn.cueAngle());
    if (shot)
        takeOpponentsShot(*shot);
}

void GameScript::judgeComputerGameShot() {
    // finishShot closes the books on the shot and tells whether it ended the game, so it has to
    // run once per shot and before anything is announced.
    if (finishShot())
        return isTutorial() ? endTutorialGame() : endComputerGame();

    announceGroup({});
    // startShot recorded who was shooting; the player in turn now is the one the rules chose after
    // the shot.
    const bool turnChanged = rules().getPlayerInTurn() != m_nPlayerIndexInTurnPriorToRunningShot;
    if (rules().getPlayerInTurn() == computer) {
        if (turnChanged)
            showBanner(match_text::cOPPONENT_TURN, getRulesetOutcome(rules(), m_nRulesetWasShotLegalOutcome));
        // A computer that keeps its turn goes through the same state as one that has just received
        // it, so each of its shots starts from a fresh BotTurn.
        return passTurnToComputer();
    }
    if (turnChanged) {
        showBanner(match_text::cYOUR_TURN);
        vibrate();
    }
    if (isTutorial())
        beginTutorialTurn();
    else
        enterState(State::PRE_QUICKPLAY_BOT_GAME_PLAY);
}

void GameScript::endComputerGame() {
    // Entered before the buttons get their callback: playerWantsToContinue acts only in
    // QUICKPLAY_BOT_GAME_GAME_OVER, so a press during the effect has no result.
    enterState(State::QUICKPLAY_BOT_GAME_RUNNING_GAME_OVER_EFFECT);
    const bool won = rules().getWinnerIndex() == human;
    InGameHudView& hud = *m_scene.hud;
    hud.UnsubscribePlayerActions();
    // Both result screens take the same arguments, so a pointer to the member function picks one
    // and the call is written once.
    const auto showResult = won ? &InGameHudView::PlayerOneWin : &InGameHudView::PlayerTwoWin;
    (hud.*showResult)(guarded(this, &GameScript::botGame_gameHudViewCallback_playerWantsToContinue),
                      m_computer.m_nBotRake);
    GameEnvironment::getLoungeCommunicator()->sendBotGameCompleted(
        won, computerUserID, static_cast<std::int16_t>(m_cPoolEventParser.getBallsPocketed(human)),
        static_cast<std::int16_t>(m_cPoolEventParser.getNumberOfConsecutiveBallsPocketed()), equippedCue().m_nCueID);
    playWinningEffect(won);
}

void GameScript::botGame_gameHudViewCallback_playerWantsToContinue() const {
    if (m_cState == State::QUICKPLAY_BOT_GAME_GAME_OVER)
        m_scene.hud->GotoHome();
}

void GameScript::updateFromTableUpdate(const TableUpdate& position) {
    // The rails are emptied first because adoptTable fills them again from the new position; balls
    // of the old one would otherwise stay on show.
    m_scene.hud->ResetBallRails();
    m_feedback.clearBottomRail();
    adoptTable(position);
    if (rules().getPlayerInTurn() == human)
        enterState(State::PRE_QUICKPLAY_BOT_GAME_PLAY);
    else
        passTurnToComputer();
}

void GameScript::grantTutorialGame() {
    rules().giveTurnTo(human);
    randomizeCueInBOTGame();
    advance();
}

void GameScript::beginTutorialBreak() {
    // The rack must be in place before the cue is handed over, since handCueToPlayer points the
    // cue at the closest legal ball.
    rules().updateBallsFromServer(TutorialBreak::rack());
    handCueToPlayer();
    // This has to follow handCueToPlayer, which enables the controls and would undo it.
    m_controls.enableControls(false);
    startOwnTimer(getBotGameTurnTimer(true));
    // Begun before the state advances, so that the first runHumanTurn finds the break running and
    // leaves the time limit alone.
    m_tutorialBreak.begin();
    advance();
}

// The cue starts each turn on the best shot, so that a beginner has only to choose the power.
void GameScript::beginTutorialTurn() {
    m_controls.enableCueAndControls();
    m_scene.cue->pointCueAtClosestLegalBall(rules());
    // Later turns use the turn time already in force and enter FTUE_GAME_PLAY directly, without
    // going through the guided break again.
    startOwnTimer(m_vTurnTime);
    enterState(State::FTUE_GAME_PLAY);
}

void GameScript::prepareTutorialShot() {
    // Ending the break gives the next turns back their time limit and lets the notch decide the
    // power again. prepareShot comes last, as it advances the state.
    m_tutorialBreak.end();
    m_scene.powerControl->setActive(false);
    m_scene.cue->hideGuidelines();
    prepareShot();
}

// Finishing the tutorial counts as a win, whoever took the game.
void GameScript::endTutorialGame() {
    enterState(State::FTUE_RUNNING_GAME_OVER_EFFECT);
    InGameHudView& hud = *m_scene.hud;
    hud.UnsubscribePlayerActions();
    // The real outcome goes only to this call. An exception in it is logged, so the result screen
    // and the report to the lounge below still follow.
    runLogged("Exception caught while invoking m_cInGameHudView.FTUEGameResults!",
              [&] { hud.FTUEGameResults(rules().getWinnerIndex() == human); });
    hud.PlayerOneWin(guarded(this, &GameScript::botGame_gameHudViewCallback_playerWantsToContinue),
                     m_computer.m_nBotRake);
    playWinningEffect(true);
    GameEnvironment::getLoungeCommunicator()->setFTUEGameCompleted();
}

} // namespace quorvel
