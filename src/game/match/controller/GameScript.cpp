// How a match is launched, and what all its modes share apart from the shot.
#include "game/match/GameScript.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/hud/InGameHudView.h"
#include "game/match/controller/MatchTexts.h"
#include "game/match/table/InfoTextScript.h"
#include "game/match/table/TableState.h"
#include "game/match/table/TableView.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/CoreManager.h"
#include "game/ui/sound/AudioManager.h"
#include "platform/Vibrator.h"
#include "simulation/rules/HalbrinRules.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"
#include "simulation/table/racks/BallProperties9Ball.h"

namespace quorvel {

using namespace pool::logic;

REGISTER_COMPONENT(GameScript);

namespace {

constexpr int tutorialConfigID = 1;
constexpr double goHomeDelay = 5;

// Every rule set but nine-ball gets the eight-ball set. That includes the arcade, for which
// initialize() passes the eight-ball number.
std::shared_ptr<BallProperties_i> ballSetFor(int ruleSetID) {
    if (ruleSetID == Rules_i::nRULES_NINE_BALL)
        return std::make_shared<BallProperties9Ball>();
    return std::make_shared<BallProperties8Ball>();
}

} // namespace

// The one launch that the setters fill and onEnable() spends. It is kept outside the component, so
// it can be set before the match scene is enabled.
GameScript::Launch& GameScript::launch() {
    return instanceOf<Launch>();
}

void GameScript::arm(Launch next) {
    next.armed = true;
    // Must be read before the old launch is overwritten below. The flag carries over from one
    // launch to the next, so the game that follows the tutorial has it although its own setter
    // does not set it.
    next.m_bFTUEGame |= launch().m_bFTUEGame;
    InGameHudView::SetArcadeMode(next.mode == GameMode::ARCADE);
    launch() = std::move(next);
}

void GameScript::setGameLaunchParameters_Head2Head(std::int64_t gameServerID, int configID, std::string matchingKey) {
    arm({.mode = GameMode::MULTIPLAYER, .parameters = {gameServerID, configID, std::move(matchingKey), false}});
}

void GameScript::setGameLaunchParameters_BotGame(int configID, bool isBoosterActive) {
    arm({.mode = GameMode::SINGLEPLAYER,
         .parameters = {.m_nHead2HeadConfigID = configID},
         .m_bEnableSwapCueButton = !isBoosterActive,
         .m_bOverrideTimerForFirstGame = isSpecialBOTGame()});
}

void GameScript::setGameLaunchParameters_Arcade() {
    arm({.mode = GameMode::ARCADE});
}

void GameScript::setGameLaunchParameters_FTUE_Tutorial() {
    arm({.mode = GameMode::FTUE_SINGLEPLAYER,
         .parameters = {.m_nHead2HeadConfigID = tutorialConfigID},
         .m_bOverrideTimerForFirstGame = true,
         .m_bFTUEGame = true});
}

void GameScript::setGameLaunchParameters_FTUEBotGame() {
    arm({.mode = GameMode::FTUE_SINGLEPLAYER,
         .parameters = {.m_nHead2HeadConfigID = tutorialConfigID},
         .m_bEnableSwapCueButton = true});
}

// Holds until the first win in either game, however many were lost. Without a loaded profile the
// answer is no.
bool GameScript::isSpecialBOTGame() {
    const UserProfilePtr profile = UserProfileManager::getUserProfileManager().getUserProfile();
    return profile && profile->getEightBallGamesWon() <= 0 && profile->getNineBallGamesWon() <= 0;
}

void GameScript::bind(Binder& scene) {
    m_scene.bind(scene);
}

void GameScript::initiatePreloading() {
    // On success the launch stays armed, for onEnable() to spend.
    if (m_skin.preload(equippedCue().m_nCueID)) {
        QuorvelLogger::Log("Doing callback to CoreManager.Instance().OnGameLoadingFinished( true )!");
        CoreManager::OnGameLoadingFinished(true);
        return;
    }
    // A match without its cue and table does not begin, so nothing is asked of the servers: no join, no game against
    // the computer, no stake. The launch is spent, and the next one starts afresh.
    launch().armed = false;
    enterState(State::LOAD_FAILED);
    CoreManager::OnGameLoadingFinished(false);
}

// The scene is kept between matches, and the last one may have been left at any point.
void GameScript::onEnable() {
    // Takes the launch and disarms it in one go, so enabling the scene again without a new launch
    // leaves everything as it is.
    if (!std::exchange(launch().armed, false))
        return;
    m_online = {};
    m_computer.m_nBotRake = m_computer.m_nBotLevel = 0;
    // A turn refers to the rules and the table it was started with, so it has to go before
    // initialize() replaces them.
    m_computer.turn.reset();
    m_ownIndex = 0;
    m_bHasInvokedPlayerDidWinVFX = false;
    m_nFrameCounter = 0;
    enterState(State::WAIT_TWO_FRAMES);

    m_tutorialBreak.end();
    m_scene.infoText->clearText();
    hideAllGameElements();
    if (gameMode() == GameMode::SINGLEPLAYER)
        randomizeCueInBOTGame();
}

void GameScript::onUpdate() {
    ++m_nFrameCounter;
    // A state may have no step, and then only the controls run. They come after the step, so they
    // already see the state that it has entered.
    if (const auto step = rowOf(m_cState).step)
        (this->*step)();
    m_controls.update();
}

// Entering the current state again is allowed and restarts its clock, which goHomeShortly() makes
// use of.
void GameScript::enterState(State state) {
    m_cState = state;
    m_vStateEnterTimestamp = Clock::time();
    QuorvelLogger::Log("Entering state: {}", nameOf(state));
}

double GameScript::secondsInState() const {
    return Clock::time() - m_vStateEnterTimestamp;
}

void GameScript::waitTwoFrames() {
    // The counter is raised before the step runs. It is 1 on the first frame, which waits, and 2
    // on the second, which goes on.
    if (m_nFrameCounter > 1)
        enterState(gameMode() == GameMode::ARCADE ? State::ARCADE_LAUNCH : State::INIT);
    m_scene.hud->EnableCueSelectButton(launch().m_bEnableSwapCueButton);
}

void GameScript::beginMatch() {
    m_scene.hud->EnableCueSelectButton(launch().m_bEnableSwapCueButton);
    initialize();
    // Asked first, because the tutorial's launch parameters look like those of a game against the
    // computer: a config number and no game on a server.
    if (isTutorial())
        enterState(State::INIT_FTUE_GAME);
    else if (launchParameters().isBotGame())
        enterState(State::INIT_QUICKPLAY_BOT_GAME);
    else
        joinGame();
}

void GameScript::initialize() {
    m_controls.disableCueAndControls();
    m_controls.hideSpinDialog();
    m_scene.hud->HudReset();
    // Online the server's rack names the game and makes the table again; against the computer the room names it.
    createTable(gameMode() == GameMode::SINGLEPLAYER ? computerGameRuleSet() : Rules_i::nRULES_EIGHT_BALL);
}

// Replaces the table and its rules together, since the rules are built on the table, and then
// racks the balls and makes their views. References taken earlier from table() or rules() must not
// be used after this.
void GameScript::createTable(int ruleSetID) {
    TableState& rack = TableState::Instance();
    // The old balls must outlast their views.
    const TableState old = rack;
    rack.m_cTable = std::make_shared<Table>(std::make_shared<EightByFourTableProperty>(), ballSetFor(ruleSetID));
    table().setBallEnteredPocketCallback(&m_feedback);
    // The arcade's rules take the scoreboard twice, once to report to and once as their clock.
    // ruleSetID then decides only the set of balls.
    if (gameMode() == GameMode::ARCADE)
        rack.m_cRuleset = std::make_shared<HalbrinRules>(table(), m_scoreboard, m_scoreboard);
    else
        rack.m_cRuleset = makeRules(ruleSetID, table());
    rules().rackBalls();
    m_cPoolEventParser.newGame(&rules());

    m_scene.table->createUnitConverter();
    m_scene.table->createVisualPoolBalls();
}

// Needs a table made by createTable(), as the pointer is followed without a test; the same goes
// for rules().
Table& GameScript::table() {
    return *TableState::Instance().m_cTable;
}

Rules_i& GameScript::rules() {
    return *TableState::Instance().m_cRuleset;
}

// Relies on the inventory having an equipped cue, since the pointer is used directly.
CueIDAndLevel GameScript::equippedCue() {
    const InventoryCuePtr cue = Inventory::getInventory().getEquippedCue();
    return {cue->getCueID(), cue->getLevel()};
}

std::int64_t GameScript::getThisPlayerID() {
    return UserProfileManager::getUserProfileManager().getUserProfileID();
}

void GameScript::vibrate() {
    if (AudioManager::Instance().Vibration())
        Vibrator::vibrate();
}

void GameScript::hideAllGameElements() {
    m_scene.table->hideAllVisualPoolBalls();
    m_controls.disableCueAndControls();
    m_controls.hideSpinDialog();
    stopTimers();
    m_scene.hud->UnsubscribePlayerActions();
    m_feedback.clearBottomRail();
    m_scene.hud->ResetBallRails();
}

void GameScript::showBanner(const MatchText& title, std::string_view description) const {
    m_scene.hud->ShowBallTypeInfo(title.localized(), description);
}

// Stops the other side's timer first, so that only one runs at a time. m_vTurnTime holds the
// length of whichever turn was started last.
void GameScript::startOwnTimer(float seconds) {
    m_vTurnTime = seconds;
    m_scene.hud->StopTimerOpponent();
    m_scene.hud->StartTimerPlayer(seconds);
}

void GameScript::startOpponentsTimer(float seconds) {
    m_vTurnTime = seconds;
    m_scene.hud->StopTimerPlayer();
    m_scene.hud->StartTimerOpponent(seconds);
}

void GameScript::stopTimers() const {
    m_scene.hud->StopTimerPlayer();
    m_scene.hud->StopTimerOpponent();
}

// Ends the match with a notice that has the reason's number at its end, so 7 becomes its last
// character. The controls go off, so nothing can be played behind it, and onEnable() clears the
// text for the next match.
void GameScript::refuse(const MatchText& notice, int reason, State state) {
    m_scene.infoText->setText(notice.localized() + std::to_string(reason), std::numeric_limits<float>::max());
    m_controls.disableCueAndControls();
    enterState(state);
}

// Meant to be called every frame. The first five seconds do nothing; after that the state's clock
// starts over, so GotoHome() is called again only after five more seconds instead of on each
// frame.
void GameScript::goHomeShortly() {
    if (secondsInState() <= goHomeDelay)
        return;
    // Leaving can take more than a frame.
    enterState(m_cState);
    m_scene.hud->GotoHome();
}

} // namespace quorvel
