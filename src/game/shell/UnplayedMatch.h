#pragma once

namespace quorvel {

/// The ways out of a match that is not played: one whose cue and table could not be loaded, and one that a fresh login
/// breaks off. Each undoes what the way in set, whichever road that was: the matchmaking screen, a room card or the
/// tutorial.
class UnplayedMatch {
public:
    /// Back where the player came from, with a notice. The failure is reported from inside the switch to the table,
    /// so the player is taken back on the next frame, once that switch is over.
    static void leaveUnloaded();
    /// For a fresh login: the game scene goes, and the player is left to be taken home. False when no match was up.
    static bool leaveForRelogin();
    /// The system's notice for a match that could not be set up.
    static void showSetupIssue();

private:
    static void leaveGameScene();
};

} // namespace quorvel
