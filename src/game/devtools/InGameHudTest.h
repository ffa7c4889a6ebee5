// Drives the match's head-up display through scripted sequences in a test scene, without a match or a server.
#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace quorvel {

class InGameHudView;
class GameOverlayManager;

class InGameHudTest : public Component {
public:
    void AddBallToArcadeRail();
    void ArcadeTestTime();
    void GameOverArcadeTest();
    void VFXTest();
    void GameOverRematchTest();
    void GameOverTest(bool win);
    void TurnPlayerTest(bool win);
    void ProcessTest() { startRoutine(processTest()); }
    void OnPlayerTurnDone();
    void OnOpponentTurnDone();
    void SpinPositionTest() { startRoutine(spinPositionTest()); }
    void BottomRailTest() { startRoutine(bottomRailTest()); }
    void TestBallRails() { startRoutine(testBallRails()); }
    void TestReset() { startRoutine(testReset()); }
    /// The keypad test of the tutorial hints: what the keys that went down in this frame switch. The frame step
    /// reads only the space key.
    void TestFTUE();
    void FTUEKeys(int id, bool value);
    void TestPlayCallback();

    static constexpr std::int64_t m_arcadeTime = 240000;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Routine processTest();
    Routine spinPositionTest();
    Routine bottomRailTest();
    Routine testBallRails();
    Routine testReset();
    Routine afterRematch();
    Routine afterPlayAgain();

    Ref<InGameHudView> hudView;
    Ref<GameOverlayManager> gameOverlayManager;
    std::map<int, bool> keyTest;
};

} // namespace quorvel
