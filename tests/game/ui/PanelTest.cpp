/*
 * Tests parts of the panels on the live scene: intro and outro animations, flying resource trails,
 * the unseen counter on a navigation button, and the layout that follows the safe area. Each test
 * builds the scene it needs, acts on a component or broadcasts an event, and steps time or frames
 * before it reads the result. Callbacks leave their words in the trace, so their order is checked
 * as well.
 */
#include "UiTest.h"
#include "game/model/ApplicationModel.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {
namespace {

using PanelTest = UiTest;

TEST_F(PanelTest, AMediatorTakesItsPanelThroughIntroAndOutro) {
    const auto panel = build(R"(Node {
        id: panel; active: false; width: 100; height: 100
        Script { type: "AnimationMediator"; property Script m_animator: motion }
        MediatorAnimator { id: motion; target: panel; slide: Qt.point(0, 108) }
    })");
    const auto mediator = panel->component<AnimationMediator>();
    mediator->introEndCallback = note("in");
    mediator->outroEndCallback = note("out");
    // Taken before the intro moves the panel, as the place it is measured against.
    const Vec2 place = panel->worldPosition();

    mediator->Show();
    EXPECT_TRUE(panel->isActiveSelf());
    EXPECT_EQ(panel->opacity(), 0);
    // The slide starts 108 canvas units lower, which is 1 world unit here; world y grows upwards,
    // hence the minus.
    EXPECT_NEAR(panel->worldPosition().y, place.y - 1, 0.01);
    Application::stepFrames(4);
    mediator->PlayCustomAnimation("Selected"); // Must not cost the intro its end event.
    Application::stepSeconds(0.5);
    EXPECT_EQ(mediator->State, MediatorState::Active);
    EXPECT_EQ(panel->opacity(), 1);

    mediator->Hide();
    Application::stepSeconds(0.5);
    EXPECT_FALSE(panel->isActiveSelf());
    EXPECT_EQ(mediator->State, MediatorState::Default);
    EXPECT_EQ(trace, "in out");

    // The delay is in milliseconds: at 0.25 s the panel must still be off.
    mediator->Show(300);
    Application::stepSeconds(0.25);
    EXPECT_FALSE(panel->isActiveSelf());
    Application::stepSeconds(0.5);
    mediator->Hide();
    Application::stepFrames(2);
    // A second Hide during the outro cuts it short, so the panel is off without another frame.
    mediator->Hide();
    EXPECT_FALSE(panel->isActiveSelf());
}

TEST_F(PanelTest, ANewTrailReplacesTheRunningOneAndHidesTheOverlayAtItsEnd) {
    const auto overlay = Template("ResourceTrailLayer").instantiate();
    Application::step();
    // An event without a trail must not bring up the overlay.
    broadcastAnimation(LocalEvents::AnimationEventRoomProgress);
    EXPECT_FALSE(overlay->isActiveSelf());

    // An unreadable payload must not stop the trail or the one that follows.
    broadcastAnimation(LocalEvents::AnimationEventFlyGoldTowards, {.Payload = "not JSON"});
    Application::stepSeconds(1.5);
    broadcastAnimation(LocalEvents::AnimationEventFlyGemsTowards, {.Payload = R"({"type":"gem","message":"+80"})"});
    Application::stepSeconds(1.5);
    // Three seconds after the gold trail began, its end must not have hidden the overlay under the
    // newer gem trail.
    EXPECT_TRUE(overlay->findChild("GemTrail")->isActiveInHierarchy());
    EXPECT_FALSE(overlay->findChild("GoldTrail")->isActiveSelf());
    EXPECT_EQ(textOf(overlay->findChild("GemTrail"), "Message"), "+80");
    Application::stepSeconds(1);
    EXPECT_FALSE(overlay->isActiveSelf());
}

TEST_F(PanelTest, TheCuesButtonCountsUnseenItemsUntilItIsClicked) {
    const auto root = build(R"(Node {
        Script { type: "NavigationButton"; property int navigationId: 9
                 property Item breadCrumbsGroup: badge; property Item breadCrumbsTextDynamic: badge }
        Label { id: badge; objectName: "Badge" }
    })");
    const auto button = root->component<NavigationButton>();
    // note(key) makes a callback and the second pair of brackets runs it at once, so the group's
    // key lands in the trace.
    NavigationButton::CueGroupSeen.add(button.get(), [this](const std::string& key) { note(key)(); });
    button->Clicked.add(note("clicked"));
    button->AddCaseToBeSeen("a", "group");
    button->AddCaseToBeSeen("a");
    button->AddCaseToBeSeen("b");
    button->ClearLootCase("a");
    // "a" was added twice but counts once, and clearing it leaves "b". Its group is still
    // announced on the click below.
    EXPECT_EQ(textOf(root, "Badge"), "1");

    button->IsEnabled = false;
    // A disabled button ignores the click: the badge stays and nothing is traced.
    button->OnClick();
    EXPECT_TRUE(root->findChild("Badge")->isActiveSelf());
    button->IsEnabled = true;
    button->OnClick();
    EXPECT_FALSE(root->findChild("Badge")->isActiveSelf());
    EXPECT_EQ(trace, "clicked group");
}

TEST_F(PanelTest, TheSafeAreaMirrorsItsMarginAndTheFitterFollowsIt) {
    const auto root = build(R"(Node {
        anchors.fill: parent
        Node {
            objectName: "Safe"; anchors.fill: parent
            Script { type: "CustomSafeArea" }
            Node { id: a }
            Node { id: b; x: parent.width }
            Node { id: c; y: 400 }
        }
        Node {
            objectName: "Middle"
            Script { type: "MainScreenMiddleFitter"; property Item m_cAboveLeftAnchor: a
                     property Item m_cAboveRightAnchor: b; property Item m_cBelowLeftAnchor: c }
        }
    })");
    // An inset of 80 on the left alone is mirrored to the right: 1920 - 2 * 80 = 1760.
    Screen::setSafeArea(Bounds{{80, 0}, {1920, 1080}});
    // The fitter depends on the area's new size, so a second frame is allowed for it.
    Application::stepFrames(2);
    EXPECT_NEAR(root->findChild("Safe")->width(), 1760, 0.1);
    EXPECT_LT(distance(root->findChild("Middle")->size(), {1760, 400}), 0.1);
    // The middle lies at x = 80 + 1760 / 2 = 960. Screen y counts from the bottom, so the centre
    // of the top 400 units is at 1080 - 200 = 880.
    EXPECT_LT(distance(Screen::worldToScreen(root->findChild("Middle")->worldPosition()), {960, 880}), 0.1);

    Screen::resize(1080, 2400);
    Screen::setSafeArea(Bounds{{0, 100}, {1080, 2250}});
    Application::step();
    // The insets are 100 below and 2400 - 2250 = 150 above; the larger one is used on both sides.
    EXPECT_FLOAT_EQ(root->findChild("Safe")->anchorMin().y, 150.0F / 2400);
    EXPECT_FLOAT_EQ(root->findChild("Safe")->anchorMax().y, 2250.0F / 2400);
}

} // namespace
} // namespace quorvel
