/*
 * Drives moving widgets with a simulated clock and checks where they end up and what they report.
 * Apart from the countdown test, which calls Update itself, the tests build a small tree under
 * root, attach listeners or callbacks, start the motion and step the application by a known time.
 * Callbacks write to local strings, vectors or counters, so that a final comparison covers the
 * number of calls and often their order.
 */
#include "WidgetTest.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/ui/animation/AnimationStateHelper.h"
#include "game/ui/animation/BasicAnimationHandler.h"
#include "game/ui/effects/ParticleCollisionDetector.h"
#include "game/ui/progress/BasicProgressBar.h"
#include "game/ui/progress/Countdown.h"
#include "game/ui/tweens/AnimateAnyValue.h"
#include "game/ui/tweens/PositionTweener.h"
#include "game/ui/tweens/QuorvelTweener.h"
#include "game/ui/tweens/TweenHelper.h"

namespace quorvel {
namespace {

using WidgetMotionTest = WidgetTest;

TEST_F(WidgetMotionTest, ValuesEndTwiceThenCompleteUnlessTheObjectIsSwitchedOff) {
    build("");
    const auto animator = root->addComponent<AnimateAnyValue>();
    std::vector<float> values;
    const auto record = [&](float value) { values.push_back(value); };
    const auto done = [&] { values.push_back(-1); };

    Application::step(0.25);
    // Ease-in follows 16 * t * t, so quarter-second steps give 1, 4, 9 and 16; the end value is
    // then sent once more before done adds its -1.
    animator->AnimateEaseIn(0, 16, 1, record, done);
    for (int frame = 0; frame < 5; ++frame)
        Application::step(0.25);
    EXPECT_THAT(std::exchange(values, {}), testing::ElementsAre(1, 4, 9, 16, 16, -1));

    // A zero duration jumps straight to 10 and completes. The 7 is 16 * (1 - 0.75 * 0.75), the
    // first quarter of the ease-out; switching root off then withholds its other values and its
    // -1.
    animator->AnimateValue(0, 10, 0, record, done);
    animator->AnimateEaseOut(0, 16, 1, record, done);
    root->setActive(false);
    Application::stepSeconds(2);
    EXPECT_THAT(values, testing::ElementsAre(10, -1, 7));
}

TEST_F(WidgetMotionTest, TweensEndInOrderAndOutliveTheirObjects) {
    build(R"(Node { objectName: "A" } Node { objectName: "B" } Node { objectName: "C" })");
    const auto tweens = root->addComponent<TweenHelper>();
    std::string trace;
    tweens->TweenDone.add([&](const Ref<SceneObject>& moved) { trace += moved->name(); });
    tweens->AllTweensComplete.add([&] { trace += "."; });
    // A follows B while B itself moves, so both end at {3, 2}. B finishes after 0.5 s and A after
    // 1 s; the destroyed C adds no name, yet must not hold back the final dot.
    tweens->StartTween(at("A"), at("B"), 1);
    tweens->StartTween(at("B"), Vec2{3, 2}, 0.5F);
    tweens->StartTween(at("C"), Vec2{}, 0.7F);
    at("C")->destroy();
    Application::stepSeconds(2);
    EXPECT_EQ(trace, "BA.");
    EXPECT_LT(distance(at("A")->worldPosition(), {3, 2}), 0.001F);
}

TEST_F(WidgetMotionTest, SelfMoversArriveAndMayBeChained) {
    build(R"(Node { objectName: "Flyer" } Node { objectName: "Reel" })");
    const auto flyer = at("Flyer")->addComponent<PositionTweener>();
    float flown = 0;
    int arrivals = 0;
    flyer->UpdateTween.add([&](const Ref<PositionTweener>& self) { flown += self->GetMovementValue(); });
    flyer->TweenDone.add([&] { ++arrivals; });
    flyer->CapToPosition({});
    // The movements of the single frames add up to the straight distance, sqrt(3 * 3 + 4 * 4) = 5.
    flyer->StartTween({3, 4}, true);

    const auto reel = at("Reel")->addComponent<QuorvelTweener>();
    reel->MoveGameObject({}, {0, 100}, [&](const auto&) {
        // Starts from inside the first move's completion callback, so the tweener must already
        // accept a new move there. This leg adds 10 and the flyer adds 1, hence 11.
        reel->MoveGameObject({0, 100}, {0, 300}, [&](const auto&) { arrivals += 10; });
    });
    Application::stepSeconds(3);
    EXPECT_NEAR(flown, 5, 0.01);
    EXPECT_EQ(arrivals, 11);
    EXPECT_NEAR(at("Reel")->localPosition().y, 300, 0.01);
}

TEST_F(WidgetMotionTest, CountdownLagsOneStepPausesAndEndsOnce) {
    Countdown timer;
    int ends = 0;
    timer.OnTimerDone.add([&] { ++ends; });
    const auto run = [&](int seconds) {
        while (seconds-- > 0) {
            Clock::advance(1.001);
            timer.Update();
        }
    };
    timer.StartCountdown(10);
    run(1);
    EXPECT_EQ(timer.RemainingTime, 10);
    // A start during a running countdown changes nothing. The count stays at 10 for the first
    // step, so it needs 11 unpaused steps to reach zero: 1 + 3 + 5 = 9 are too few, and the last 3
    // are enough.
    timer.StartCountdown(2);
    run(3);
    timer.SetPause(true);
    run(3);
    timer.SetPause(false);
    run(5);
    EXPECT_EQ(ends, 0);
    run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.RemainingTime, 0);
}

TEST_F(WidgetMotionTest, BarCarriesItsIndicatorAndThenLetsGo) {
    build(R"(Script { type: "BasicProgressBar"; property Item m_bar: bar; property Item m_container: mark }
        ProgressBar { id: bar; width: 400; pivot: Qt.point(0, 0.5); Node { id: mark; objectName: "Mark" } })");
    the<BasicProgressBar>()->UpdateProgressBarByAnimation(1, 0.2F, 0.8F);
    Application::stepFrames(30);
    // The pivot lies on the bar's left edge, so x = 200 of 400 is a fill of 0.5, midway between
    // 0.2 and 0.8.
    EXPECT_NEAR(at("Mark")->localPosition().x, 200, 0.1);
    Application::stepSeconds(1);
    the<BasicProgressBar>()->UpdateProgressBar(0.25F);
    Application::step();
    EXPECT_EQ(the<Image>()->fillAmount(), 0.25F);
}

TEST_F(WidgetMotionTest, GlowSendsTheArrowOffAgain) {
    build("BoosterArrow { width: 164 }");
    const auto arrow = at("Arrow")->component<Image>();
    Application::stepSeconds(0.9);
    EXPECT_NEAR(arrow->object()->anchoredPosition().x, -50, 4);
    Application::stepSeconds(1);
    EXPECT_FALSE(arrow->isEnabled());
    EXPECT_NEAR(arrow->color().r, 0.75, 0.01);
    Application::stepSeconds(2.1);
    EXPECT_TRUE(arrow->isEnabled());
    EXPECT_EQ(arrow->color().r, 1);
}

TEST_F(WidgetMotionTest, AttractedParticlesAreEachReportedOnce) {
    // With no speed of their own the particles move by attraction alone, and their lifetime of 9
    // outlasts the 2 seconds run here.
    build(R"(Node { id: pot; x: 900; y: 500; width: 100; height: 100 }
        Node {
            Particles { sprite: "fx_dot"; burst: 5; lifetime: 9; speed: 0; target: pot }
            Script { type: "LinearParticleAttractor"; property Item target: pot }
            Script { type: "ParticleCollisionDetector" }
        })");
    int hits = 0;
    the<ParticleCollisionDetector>()->ParticleCollision.add([&] { ++hits; });
    Application::stepSeconds(2);
    EXPECT_EQ(hits, 5);
}

TEST_F(WidgetMotionTest, SequenceAdvancesByClipsAndLeavesNoSubscription) {
    struct Twice : AnimationStateHelper, AnimationStateHelper_i {
        void StartAnimation() override { Phase1(); }
        void Phase1() override {
            playGroup("group", "go", [this] { Phase2(); });
        }
        void Phase2() override {
            // Plays the same trigger again from within the callback of the first run. If that
            // callback stayed subscribed, the second DoneAnimation would run Phase2 once more.
            playGroup("group", "go", [this] { DispatchFinishedAnimation(); });
        }
    } sequence;
    build(R"(Node { objectName: "Group"; active: false
        Script { type: "BasicAnimationHandler" }
        Animator { Clip { name: "Go"; trigger: "go"; PauseAnimation { duration: 300 } ClipEvent { handler: "DoneAnimation" } } } })");
    std::vector<int> finished;
    sequence.OnAnimationSequenceFinished.add([&](int index) { finished.push_back(index); });
    sequence.RegisterGameObject("group", at("Group"), the<BasicAnimationHandler>(), the<Animator>());
    // A second registration under the same name, with nothing in it, must not replace the first.
    sequence.RegisterGameObject("group", nullptr, nullptr, nullptr);
    sequence.StartAnimation();
    // Two clips of 300 ms need 0.6 s, so nothing may be finished yet at 0.5 s.
    Application::stepSeconds(0.5);
    EXPECT_TRUE(finished.empty());
    Application::stepSeconds(1);
    EXPECT_THAT(finished, testing::ElementsAre(-1));
    EXPECT_TRUE(the<BasicAnimationHandler>()->OnDoneAnimation.empty());
}

} // namespace
} // namespace quorvel
