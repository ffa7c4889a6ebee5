#pragma once

#include "base/Ref.h"
#include "base/Task.h"
#include "game/tutorial/FTUEStates.h"

#include <cstdint>

namespace tindral {
class SceneObject;
}

namespace quorvel {

class FTUEApplicationView;
struct LoginRecord;

/// Decides after each login whether the player needs the tutorial, starts its match, and holds its current step.
class FTUEModule : public Tracked {
public:
    static FTUEModule& GetInstance();
    static FTUEModule& Instance() { return GetInstance(); }
    /// Made before the login: it learns ahead of everyone else whether the tutorial is over.
    FTUEModule();

    /// From here on the tutorial counts as unfinished until a login says otherwise. Only the first call does anything.
    void Initialize();

    /// Over, unless the configuration simulates a tutorial under way.
    bool FTUEIsFinished() const;

    /// `NONE` once the tutorial is over.
    FTUEStates GetCurrentState() const { return HasFinishedFTUE ? FTUEStates::NONE : currentState; }
    /// Ignored once the tutorial is over.
    void SetFTUEStates(FTUEStates state);
    /// For a fresh login: the lesson under way goes with the old session, and the home overlay with its dimming, so
    /// that nothing of it is left over the screens. The profile that follows decides anew where the tutorial goes on.
    void BreakOff();

    /// Starts the tutorial match as soon as the player owns that cue; 0 is the equipped one.
    void ProcessStartFTUEGame(std::int64_t cueId);
    /// Ends the tutorial and tells the lounge.
    static void CompleteFTUE();
    /// The regular end, at the close of the first return home.
    void FTUEFinalFromPromotionSequence() { CompleteFTUE(); }

    /// Hands a live object of another view to the home overlay's step of that state.
    void PassObjectReference(const Ref<SceneObject>& cardGameObject, FTUEStates state) const;
    Ref<FTUEApplicationView> GetApplicationFTUEView() const { return m_ftueAppView; }

    bool HasFinishedFTUE = true;
    bool IsEligibleForInterstitial = false;
    /// The player's first win has not been reported to analytics yet.
    bool HasWonFirstRoom = false;
    /// False from the start of the tutorial until it has explained the power control.
    bool InGameControlsUnlocked = true;
    Ref<FTUEApplicationView> m_ftueAppView;

private:
    void loungeLoginOK(const LoginRecord& login);
    void checkFTUE();
    Task CheckAndStartFTUEGame(std::int64_t cueId);
    void StartFTUEGame();

    bool m_initialize = false;
    FTUEStates currentState = FTUEStates::NONE;
    Task m_start;

    // From the last login.
    int m_nSecondsSinceCreated = 0;
    bool m_bCompletedFtue = false;
    /// The profile that follows the last login has been checked.
    bool m_hasCheckedLogin = false;
    std::int64_t m_nDivisionID = 0;
};

} // namespace quorvel
