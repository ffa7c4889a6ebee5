#pragma once

#include "base/Event.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// Reacts to what befalls the whole run: a refused login, a lost server, announced maintenance, a pause and the exit.
class GameLifecycleManager : public Tracked {
public:
    static GameLifecycleManager& Instance();

    void Initialize();

    /// The start of the announced maintenance, in UTC milliseconds; 0 while none was announced.
    std::int64_t GetMillisToMaintenance() const { return a_nMillisToMaintenance; }
    static bool IsNetworkAvailable();

    /// Does nothing during a purchase.
    void PauseGame();
    void ResumeGame();
    void OnConnectionClosed();
    /// Restarts after a long pause, and else resumes.
    void CheckPauseDuration();
    /// Logs in again and returns to the home screen.
    void ProcessRestart();

    bool isGamePaused = false;
    /// The credential of the current login: never log or store it.
    std::string accessToken;
    Event<> Relogin;

private:
    void loungeLoginFailed(std::uint8_t reason);
    void loungeLoginOK();
    void scheduledMaintenance(std::int64_t millisUntilStart);
    void connectionGivenUp();
    void connectionRestored();
    void onQuit();
    void HandleLowMemory();

    std::int64_t a_nMillisToMaintenance = 0;
    double timeAppPaused = 0;
};

} // namespace quorvel
