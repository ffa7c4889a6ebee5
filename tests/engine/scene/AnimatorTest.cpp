/*
 * Drives an animator of four clips through triggers and whole frames, and reads the outcome from
 * its state, the node's properties and the trace of events. The constructor steps once and empties
 * the trace, so each test sees only its own events.
 */
#include "engine/animation/Animator.h"
#include "engine/SceneTest.h"

namespace tindral {
namespace {

class Clips : public SceneTest {
protected:
    Clips() {
        build(R"(Node { id: n; objectName: "n"; opacity: 0
            Script { type: "Probe" }
            Animator { initial: "Rest"
                Clip { name: "Rest" }
                Clip { name: "In"; trigger: "open"; next: "Shown"
                    NumberAnimation { target: n; property: "opacity"; from: 0; to: 1; duration: 500 }
                    ClipEvent { handler: "note"; value: "in" } }
                Clip { name: "Shown" }
                Clip { name: "Out"; trigger: "close"; after: ["Shown"]
                    PauseAnimation { duration: 2000 }
                    ClipEvent { handler: "note"; value: "out" }
                    PropertyAction { target: n; property: "active"; value: n.opacity > 1 } } } })");
        animator = root->component<Animator>();
        Application::step();
        takeTrace();
    }

    Ref<Animator> animator;
};

TEST_F(Clips, RunOnTheGameClockAndRaiseTheirEvents) {
    animator->setTrigger("open");
    // The first step only enters the clip: 16 steps play 15 frames of 1/60 second, 250 of the 500
    // ms. After 30 steps one frame is still to play, and the 31st raises the event.
    Application::stepFrames(16);
    EXPECT_NEAR(root->opacity(), 0.5, 0.01);
    Application::stepFrames(14);
    EXPECT_EQ(takeTrace(), "");
    Application::step();
    EXPECT_EQ(takeTrace(), "n.in");
    EXPECT_EQ(animator->state(), "Shown");
}

TEST_F(Clips, ATriggerIsLatchedUntilItsClipMayBeEntered) {
    animator->setTrigger("close");
    Application::stepSeconds(1);
    EXPECT_EQ(animator->state(), "Rest");
    animator->setTrigger("open");
    // Three seconds cover the 500 ms of "In" and the 2000 ms pause of "Out", whose last action
    // then reads an opacity of 1 and sets `active` to false.
    Application::stepSeconds(3);
    EXPECT_THAT(takeTrace(), testing::AllOf(testing::HasSubstr("n.in"), testing::HasSubstr("n.out")));
    EXPECT_FALSE(root->isActiveSelf());
}

TEST_F(Clips, DeactivationStopsTheClipAndStaleTriggersLapse) {
    animator->setTrigger("open");
    Application::stepFrames(5);
    root->setActive(false);
    animator->setTrigger("open");
    Application::stepSeconds(1);
    root->setActive(true);
    Application::stepSeconds(1);
    // Either clip would have ended within these seconds, so the missing "n.in" shows that neither
    // trigger outlived the deactivation.
    EXPECT_EQ(takeTrace(), "n.disable n.enable");

    animator->setTrigger("typo");
    EXPECT_EQ(takeFaults().size(), 1);
}

} // namespace
} // namespace tindral
