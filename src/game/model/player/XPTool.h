#pragma once

namespace quorvel {

/// Turns experience points into a level and back; level L begins at (L - 1)² × `XPFACTOR` points.
struct XPTool {
    static constexpr int XPFACTOR = 23;

    static int getLevel(int xp);
    /// The points gathered within the current level.
    static int getProgression(int xp);
    static int getXP(int level, int progression);
    static int getProgressionNeededForNextLevel(int currentLevel);
};

} // namespace quorvel
