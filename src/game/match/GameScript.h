#pragma once

#include "engine/scene/Component.h"
#include "game/match/GameLaunchParameters.h"

namespace quorvel {

/// The match controller.
class GameScript final : public Component {
public:
    enum class GameMode { MULTIPLAYER, SINGLEPLAYER, FTUE_TUTORIAL, FTUE_SINGLEPLAYER, ARCADE };

    // One of these arms the next enabling of the game scene.
    static void setGameLaunchParameters_Head2Head(std::int64_t gameServerID, int configID, std::string matchingKey);
    static void setGameLaunchParameters_BotGame(int configID, bool isBoosterActive);
    static void setGameLaunchParameters_Arcade();
    static void setGameLaunchParameters_FTUE_Tutorial();
    static void setGameLaunchParameters_FTUEBotGame();

    static const GameLaunchParameters& launchParameters();
    static GameMode gameMode();
    /// The player has not won a game yet.
    static bool isSpecialBOTGame();

    /// Loads the equipped cue and its table, and tells `CoreManager` how that went.
    void initiatePreloading();

    /// The aim, the cue ball and the power may be changed only while this holds.
    bool mayShoot() const;
    /// The power is 0 to 1, and the error of the skill meter is in radians.
    void callbackFromPowerControl_shotTaken(float power, float error);
    void spinButtonPressed();
    void callbackFromSpinDialog_setSpin(float spinX, float spinY);
    float getSpinX() const;
    float getSpinY() const;

    /// False outside an online game.
    bool sendCannedChat(int chatID);
};

} // namespace quorvel
