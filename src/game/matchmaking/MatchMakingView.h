#pragma once

#include "engine/ui/Text.h"
#include "game/model/signals/Signals.h"
#include "game/ui/BaseScreen.h"

#include <optional>

namespace tindral {
class Animator;
}

namespace quorvel {

class DynamicAvatarView;
class MatchMakingCueView;
class MatchMakingPot;
struct QuickPlayRecord;

/// The screen between a room card and the match: asks for an opponent, falls back to the computer, loads the game
/// scene meanwhile, and hands over once the scene, the opponent and the presentation are all ready.
class MatchMakingView : public BaseScreen {
public:
    enum class State {
        NONE,
        PRE_WAITING_FOR_OPPONENT,
        WAITING_FOR_OPPONENT,
        CANCEL_QUICKPLAY_AND_LAUNCH_BOT_GAME,
        SETUP_BOT_GAME,
        LAUNCH_GAME,
    };

    MatchMakingView() { screenName = ScreenNames::MatchMakingScreen; }

    void Show() override;
    void Hide() override;

    void OnClickedBack();
    /// The match has loaded its table and cue.
    void OnGameLoaded();
    /// Leaves once for each showing.
    void GoBackToHomeScreen();
    /// Switches to the game scene with no matchmaking at all.
    void onClick();

protected:
    void bind(Binder& scene) override;
    void onStart() override { Initialize(); }
    void onUpdate() override;

private:
    static constexpr int m_maxPointCount = 3;

    void Initialize();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void setState(State state);
    void stopListening();

    void requestOpponent();
    void requestCancel();
    void awaitAnswer();
    bool answerIsOverdue() const;
    void cancelQuickPlayResult(bool a_bSuccess);
    void quickPlayDenied(std::uint8_t a_nReason);
    void launchComputerOpponent();
    void launchQuickPlay(const QuickPlayRecord& match);
    Task introduceOpponent(QuickPlayRecord match);
    Task ContinueLaunch(QuickPlayRecord match);
    void armMatch(const QuickPlayRecord& match) const;

    void loadGameScene();
    void OnSilentLoadGameDone();
    void DeployGame();
    static void SwitchToGame();
    Task enterGame();

    void showSearch();
    void UpdatePlayerOne();
    void revealOpponent();

    Ref<Animator> m_shimmerControl;
    Ref<SceneObject> m_shimmerContainer;
    Ref<SceneObject> m_particleEndBurst;
    Ref<MatchMakingCueView> m_matchMakingCueView;
    Ref<MatchMakingPot> m_pot;
    Ref<Text> playerOneLevel;
    Ref<Text> playerOneName;
    Ref<Text> playerTwoLevel;
    Ref<Text> playerTwoName;
    Ref<SceneObject> backButton;
    Ref<SceneObject> avatarRoller;
    Ref<DynamicAvatarView> m_playerOneDynamicAvatar;
    Ref<DynamicAvatarView> m_playerTwoDynamicAvatar;
    Ref<SceneObject> m_playerTwoAvatarHolder;

    /// All that begins anew with each showing.
    struct Showing {
        int m_pointCount = 0;
        float m_vTimeBeforeBot = 0;
        double m_vBotStartTime = 0;
        bool m_bOpponentBot = false;
        bool backPressed = false;
        /// Engine time by which the lounge must have answered a cancel, or have sent the match it refused one for.
        std::optional<double> answerDue;
        bool linkUpWhenAsked = false;
        bool launched = false;
        bool gameLoaded = false;
    };

    std::optional<Showing> m_showing;
    TaskGroup m_steps;
    State m_cState = State::NONE;
    std::optional<std::int64_t> m_currentOpponentId;
    bool m_isInitialized = false;
};

} // namespace quorvel
