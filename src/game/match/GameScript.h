#pragma once

#include "game/match/GameLaunchParameters.h"
#include "game/match/computer/BotTurn.h"
#include "game/match/computer/TutorialBreak.h"
#include "game/match/controller/ArcadeScoreboard.h"
#include "game/match/controller/MatchControls.h"
#include "game/match/controller/MatchSkin.h"
#include "game/match/controller/MatchState.h"
#include "game/match/controls/ShotControlsListener.h"
#include "game/match/inbox/GameServerMessages.h"
#include "game/match/shot/AimReplay.h"
#include "game/match/shot/AimSender.h"
#include "game/match/shot/PoolEventParser.h"
#include "game/match/shot/ShotFeedback.h"
#include "game/match/shot/ShotPlayback.h"

namespace pool::logic {
class HalbrinRules;
}

namespace quorvel {

class GameCommunicator;
struct MatchText;

/// The match controller: one state machine, stepped once a frame, that plays a match of any mode from launch to result.
///
/// Its source files in `controller/` take one concern each; `docs/match.md` gives the overview.
class GameScript final : public ShotControlsListener {
public:
    using State = MatchState;
    enum class GameMode { MULTIPLAYER, SINGLEPLAYER, FTUE_SINGLEPLAYER, ARCADE };

    // One of these arms the next enabling of the game scene, which need not exist yet.
    static void setGameLaunchParameters_Head2Head(std::int64_t gameServerID, int configID, std::string matchingKey);
    static void setGameLaunchParameters_BotGame(int configID, bool isBoosterActive);
    static void setGameLaunchParameters_Arcade();
    static void setGameLaunchParameters_FTUE_Tutorial();
    static void setGameLaunchParameters_FTUEBotGame();

    static const GameLaunchParameters& launchParameters() { return launch().parameters; }
    static GameMode gameMode() { return launch().mode; }
    /// The player has not won a game yet.
    static bool isSpecialBOTGame();

    /// Loads the equipped cue and its table, and tells `CoreManager` how that went. A match that cannot have them stays
    /// in `LOAD_FAILED` until the next launch.
    void initiatePreloading();

    State state() const { return m_cState; }
    static std::string_view nameOf(State state);
    /// A release of the notch would be a shot.
    bool mayShoot() const;
    /// The player's place in the rule set.
    int getPlayerIndex() const { return m_ownIndex; }
    const PoolEventParser& tally() const { return m_cPoolEventParser; }

    void callbackFromPowerControl_shotTaken(float power, float error) override;
    void userHasStartedInteractingWithPowerControl() override {}
    void callbackFromSpinDialog_setSpin(float spinX, float spinY) override { m_controls.setSpin({spinX, -spinY}); }
    float getSpinX() const override { return m_controls.spin().x; }
    float getSpinY() const override { return m_controls.spin().y; }

    /// False outside an online game.
    bool sendCannedChat(int chatID) const;
    /// Goes on with a game against the computer from another position.
    void updateFromTableUpdate(const pool::logic::TableUpdate& position);

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onUpdate() override;

private:
    struct Launch {
        GameMode mode = GameMode::SINGLEPLAYER;
        GameLaunchParameters parameters{};
        bool m_bEnableSwapCueButton = false;
        bool m_bOverrideTimerForFirstGame = false;
        bool m_bFTUEGame = false;
        bool armed = false;
    };

    struct StateRow {
        State state;
        std::string_view name;
        /// Null for a state that waits for a callback.
        void (GameScript::*step)();
        State next;
    };

    struct OnlineGame {
        std::shared_ptr<GameCommunicator> m_cGameCommunicator;
        /// Both players in the rule set's order, or none before the join.
        std::vector<Participant> m_acParticipants;
        /// What a turn that times out is set back to; nothing before the rack.
        std::optional<pool::logic::TableUpdate> m_cLastKnownGoodTableUpdate;
        std::int64_t m_nLastSentEquippedCue = -1;
        std::int64_t m_nWinnerIDReceivedUponGameOver = 0;
        int m_nRakeReceivedUponGameOver = 0;
        bool m_bIsBreakingShot = false;
    };

    struct ComputerGame {
        int m_nBotRake = 0;
        int m_nBotLevel = 0;
        std::optional<BotTurn> turn;
    };

    // Launch, the table and the state machine
    static Launch& launch();
    static void arm(Launch next);
    static const StateRow& rowOf(State state);
    static pool::logic::Table& table();
    static pool::logic::Rules_i& rules();
    static CueIDAndLevel equippedCue();
    static std::int64_t getThisPlayerID();
    static void vibrate();
    void enterState(State state);
    /// Enters the state that follows the present one in the table.
    void advance() { enterState(rowOf(m_cState).next); }
    double secondsInState() const;
    void waitTwoFrames();
    void beginMatch();
    void initialize();
    void createTable(int ruleSetID);
    void hideAllGameElements();
    void showBanner(const MatchText& title, std::string_view description = {}) const;
    void startOwnTimer(float seconds);
    void startOpponentsTimer(float seconds);
    void stopTimers() const;
    void refuse(const MatchText& notice, int reason, State state);
    void goHomeShortly();

    // A shot, in any mode
    void handCueToPlayer();
    void showOwnAim();
    void takeOpponentsShot(const TakeShotParameters& shot);
    void placeCueBall();
    void prepareShot();
    void animateCueRelease();
    void startShot();
    void runShot();
    /// True when the shot has decided the game.
    bool finishShot();
    /// False when the shot has not given the player a group.
    bool announceGroup(std::string_view foul) const;
    void playWinningEffect(bool playerWon);
    void runGameOverEffect();

    // Online
    void joinGame();
    void beginOwnTurn();
    void runOwnTurn();
    void endOwnTurnUnplayed();
    AimSample sampleAim() const;
    void sendEquippedCueLogic();
    void sendOwnShot();
    void beginOpponentsTurn();
    void watchOpponent();
    void replayAim() const;
    void drainAim();
    void reportShot();
    void gameHudViewCallback_playerWantsRematch() const;
    void gameHudViewCallback_playerWantsToContinue() const;

    // The game server's messages
    void processMessagesFromGameServer();
    /// False for a message that comes too early, or whose values cannot be played with.
    bool isAcceptable(const GameServerMessage& message) const;
    void adoptTable(const pool::logic::TableUpdate& position) const;
    void handle(const MSGGameJoined& message);
    void handle(const MSGJoinGameRejected& message);
    void handle(const MSGUpdatePlayerStatus& message);
    void handle(const MSGGetReady& message);
    void handle(const MSGRackTable& message);
    void handle(const MSGBreakTimeout& message);
    void handle(const MSGTakeShot& message);
    void handle(const MSGTakeShotTimeout& message);
    void handle(const MSGShotTaken& message);
    void handle(const MSGPackedAimEvent& message);
    void handle(const MSGServerSimulationOutcome& message);
    void handle(const MSGServerIsSimulatingOutcome& message);
    void handle(const MSGResynchTableUpdate& message);
    void handle(const MSGGameOver& message);
    void handle(const MSGWannaPlayAgain& message);
    void handle(const MSGPlayAgainStatus& message);
    void handle(const MSGClosingGameSlot& message);
    void handle(const MSGCannedChat& message);
    void handle(const MSGSetCueInUse& message);
    void handle(const MSGHearbeat& message);
    void handle(const MSGBoosterStatus& message);
    /// The other messages are only logged.
    void handle(const auto& /*message*/) {}

    // Against the computer, the tutorial included
    static bool isTutorial() { return gameMode() == GameMode::FTUE_SINGLEPLAYER; }
    static float getBotGameTurnTimer(bool humanPlayer);
    /// The game of the room that the computer plays in, where it can play that game; else eight-ball.
    static int computerGameRuleSet();
    void randomizeCueInBOTGame();
    void setUpComputerGame();
    void requestComputerGame();
    void awaitComputerGame();
    void callback_RequestBotGameGranted(int winnings, int rake, int botLevel);
    void callback_RequestBotGameDenied(std::uint8_t reason);
    void chooseBreaker();
    void beginHumanTurn();
    void runHumanTurn();
    void passTurnToComputer();
    int computerLevel() const;
    void beginComputerTurn();
    void runComputerTurn();
    void judgeComputerGameShot();
    void endComputerGame();
    void botGame_gameHudViewCallback_playerWantsToContinue() const;
    void grantTutorialGame();
    void beginTutorialBreak();
    void beginTutorialTurn();
    void prepareTutorialShot();
    void endTutorialGame();

    // The arcade
    static pool::logic::HalbrinRules& arcadeRules();
    void launchArcade();
    void showArcadeMenu();
    void arcadePlayAgainCallback();
    void arcadeGotoHomeCallback() const;
    void beginArcadeGame();
    void awaitArcadeStart();
    void beginArcadeTurn();
    void runArcadeTurn();
    void judgeArcadeShot();
    void beginNextRack();
    void registerArcadeScore();

    MatchScene m_scene;
    MatchControls m_controls{m_scene};
    MatchSkin m_skin{m_scene};
    ShotFeedback m_feedback{m_scene};
    TutorialBreak m_tutorialBreak{m_scene};
    ArcadeScoreboard m_scoreboard{m_scene};

    /// Nothing runs before the first launch.
    State m_cState = State::QUICKPLAY_BOT_GAME_GAME_OVER;
    double m_vStateEnterTimestamp = 0;
    int m_nFrameCounter = 0;

    int m_ownIndex = 0;
    CueIDAndLevel m_opponentsCue;
    /// Seconds.
    float m_vTurnTime = 0;
    bool m_bHasInvokedPlayerDidWinVFX = false;

    TakeShotParameters m_cTakeShotParameters;
    ShotPlayback m_playback;
    PoolEventParser m_cPoolEventParser;
    /// How far back the cue starts its stroke, from 0 to 1.
    float m_vAnimateCueReleasePower = 0;
    int m_nPlayerIndexInTurnPriorToRunningShot = 0;
    std::optional<int> m_ownGroupBeforeShot;
    int m_nRulesetWasShotLegalOutcome = 0;

    OnlineGame m_online;
    AimSender m_aimSender;
    AimReplay m_aimReplay;
    ComputerGame m_computer;
};

} // namespace quorvel
