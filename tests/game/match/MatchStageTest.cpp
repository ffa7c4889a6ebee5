/*
 * Plays the match controls through raw pointer input on a small scene with a practice table, then
 * checks the cue, the shots, the ball views and the effects. A recorder takes the place of the
 * game, so released shots and chosen spin end up in its fields. Helpers turn table coordinates or
 * object names into screen points and report one pointer event per frame. The table state, the
 * screen size and the feature flags are shared, so a test sets those it relies on before it sends
 * input.
 */
#include "engine/SceneTest.h"
#include "game/hud/SpinSelectIconView.h"
#include "game/match/controls/AimPrediction.h"
#include "game/match/controls/DraggableNotch.h"
#include "game/match/controls/Guideline.h"
#include "game/match/controls/HandScript.h"
#include "game/match/controls/PrecisionController.h"
#include "game/match/controls/ShotControlsListener.h"
#include "game/match/controls/TargetZoneGradient.h"
#include "game/match/effects/GameVFXManager.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/rooms/model/RoomManager.h"
#include "game/support/PracticeTable.h"
#include "game/support/TestLounge.h"
#include "simulation/table/racks/BallProperties9Ball.h"

#include <set>

namespace quorvel {
namespace {

using enum RawInput::Kind;

// Keeps what the controls report: shots add up in order, while the spin is just the latest one.
class ShotRecorder : public ShotControlsListener {
public:
    struct Shot {
        float power;
        float error;
    };

    void userHasStartedInteractingWithPowerControl() override {}
    void callbackFromPowerControl_shotTaken(float power, float error) override { shots.push_back({power, error}); }
    void callbackFromSpinDialog_setSpin(float x, float y) override { spin = {x, y}; }
    float getSpinX() const override { return spin.x; }
    // Vertical spin is read back with the opposite sign of the one set: after (0.6, -0.8) this
    // gives 0.8.
    float getSpinY() const override { return -spin.y; }

    std::vector<Shot> shots;
    Vec2 spin;
};
// The scene text below names this type as a string, which needs the registration.
REGISTER_COMPONENT(ShotRecorder);

class MatchStageTest : public SceneTest {
protected:
    // The members have already built the scene when this body runs; it then gets two frames before
    // a test touches it.
    MatchStageTest() { Application::stepFrames(2); }

    static void point(RawInput::Kind kind, Vec2 screen) {
        // The event is only queued here, and the step lets the scene handle it before the next one
        // is reported.
        Input::report({kind, screen});
        Application::step();
    }
    static void hold(Vec2 from, Vec2 to) {
        point(Press, from);
        // A first step of 6 pixels begins the drag, so a control that measures from the drag's
        // start sees 6 pixels less than the whole way.
        point(Move, from + (to - from).normalized() * 6);
        point(Move, to);
    }
    // Releases where the pointer already is, so the release adds no movement of its own.
    static void letGo() { point(Release, Input::pointerPosition()); }
    static void tap(Vec2 screen) {
        point(Press, screen);
        letGo();
    }

    Vec2 screenOf(std::string_view name) const { return Screen::worldToScreen(at(name)->worldPosition()); }
    Vec2 onTable(double x, double y) const { return Screen::worldToScreen(practice.view->tableToWorld(x, y)); }
    // Screen y grows upwards, so a positive distance pulls down and a negative one pushes up.
    void holdDown(std::string_view name, float pixels) const { hold(screenOf(name), screenOf(name) - Vec2{0, pixels}); }
    // Folds the angle into -180 to 180, so 315 reads as -45.
    float aim() const { return std::remainder(practice.cue->getFinalAngle(), 360.0F); }
    static Vec2 cueBall() {
        const auto [x, y] = PracticeTable::ball(0).getPosition();
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // The stage and the spin dialog are both given the same recorder, so shots and spin arrive in
    // one place.
    PracticeTable practice{build(R"(Node {
        anchors.fill: parent
        Script { id: recorder; type: "ShotRecorder" }
        MatchStage { gameScript: recorder }
        SpinButton { id: icon; x: 1700; y: 100 }
        SpinDialog { objectName: "SpinDialog"; gameScript: recorder; spinIcon: icon }
    })")};
    // Has to stay below the practice table: members are made in the order of declaration, and this
    // one is looked up in the scene built above.
    Ref<ShotRecorder> recorder = practice.part<ShotRecorder>();
};

TEST_F(MatchStageTest, ATableTakesBallViewsMadeAheadWithTheFacesAndNamesOfItsBalls) {
    using namespace pool::logic;
    // Going from nine-ball to eight-ball changes the set of balls, so views made for one rack have
    // to take on the faces and names of another.
    const std::vector<std::shared_ptr<BallProperties_i>> sets{std::make_shared<BallProperties9Ball>(),
                                                              std::make_shared<BallProperties8Ball>(),
                                                              std::make_shared<BallProperties8Ball>()};
    for (std::size_t round = 0; round < sets.size(); ++round) {
        SCOPED_TRACE(round);
        // The second eight-ball table comes at once after the first, before the spares are made again.
        if (round < 2)
            Application::stepFrames(20);
        // The call that makes the views is given no table, so the new one must be in the shared
        // state first.
        TableState::Instance().m_cTable =
            std::make_shared<Table>(std::make_shared<EightByFourTableProperty>(), sets[round]);
        practice.view->createVisualPoolBalls();
        const auto& views = practice.view->balls();
        // Stops the test on a mismatch, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(views.size(), PracticeTable::table().getBalls().size());
        for (std::size_t index = 0; index < views.size(); ++index) {
            const int number = PracticeTable::table().getBalls()[index].getNumber();
            EXPECT_EQ(views[index]->m_cBallImage->sprite(), BallMaterial::faceOf(number));
            EXPECT_EQ(views[index]->m_cBallImage->object()->name(), "Ball" + std::to_string(number));
        }
    }
}

TEST_F(MatchStageTest, ATapAimsAtThePointOnEveryScreenShape) {
    practice.arrange({{0, {-40, 10}}});
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1600, 720}}) {
        Screen::resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Application::stepFrames(2);
        // The converter is made again after each resize, and one table unit must still come to 6
        // visual units.
        practice.view->createUnitConverter();
        EXPECT_NEAR(TableState::Instance().toVisual(1.0), 6, 1e-4);
        // Clears the aim of the previous shape, which would otherwise let a tap without effect
        // pass.
        practice.cue->setAngles(0, 0);
        // Angle 0 points along positive y and grows anticlockwise. From (-40, 10) to (0, 50) the
        // way is (40, 40), halfway towards positive x, hence -45.
        tap(onTable(0, 50));
        EXPECT_NEAR(aim(), -45, 0.01);
    }
}

TEST_F(MatchStageTest, DragsTurnTheCueFromWhereItPoints) {
    practice.arrange({{0, {0, 0}}});
    // The pointer goes an eighth of a turn round the cue ball, from its left to below left. A tap
    // at that last point would aim at 135, so -45 shows that a drag turns the cue instead of
    // pointing it at the pointer.
    point(Press, onTable(-30, 0));
    point(Move, onTable(-40, 0));
    point(Move, onTable(-40, -40));
    letGo();
    EXPECT_NEAR(aim(), -45, 0.01);

    // The wheel measures from where the drag began, 6 pixels below the press: 102 of 1080 pixels of 15 degrees.
    holdDown("AngleWheel", 108);
    letGo();
    EXPECT_NEAR(aim(), -45 - 102.0 / 1080 * 15, 0.001);
    // A tap on the wheel neither turns the cue nor counts as a tap on the table.
    tap(screenOf("AngleWheel"));
    EXPECT_NEAR(aim(), -45 - 102.0 / 1080 * 15, 0.001);

    // In this state neither a drag nor a tap on the table may change the aim.
    practice.cue->setStateFTUETutorialLocked();
    hold(onTable(30, 0), onTable(0, 30));
    letGo();
    tap(onTable(0, -30));
    EXPECT_NEAR(aim(), -45 - 102.0 / 1080 * 15, 0.001);
}

TEST_F(MatchStageTest, TheNotchShootsWithThePowerOfItsTravel) {
    // A pull beyond the end stays at full power and a push upwards stays at 0, yet letting go at 0
    // still reports a shot.
    for (const auto& [pixels, power] : {std::pair{125.0F, 0.25F}, {700.0F, 1.0F}, {-80.0F, 0.0F}}) {
        holdDown("PowerNotch", pixels);
        EXPECT_NEAR(practice.cue->getPower(), power, 1e-4);
        letGo();
        ASSERT_FALSE(recorder->shots.empty());
        EXPECT_NEAR(recorder->shots.back().power, power, 1e-4);
        EXPECT_EQ(recorder->shots.back().error, 0) << "the first room spoils no shot";
        // Hiding and showing the controls must bring the notch back to 0, or the next pull would
        // start from the old power.
        practice.showControls(false);
        practice.showControls(true);
        EXPECT_EQ(practice.part<DraggableNotch>()->getPower(), 0);
    }
}

TEST_F(MatchStageTest, ADragThatTheTurnCutsOffHasNoEffectAndLocksNothing) {
    practice.arrange({{0, {0, 0}}});
    holdDown("PowerNotch", 300);
    // The drag is cut off while the pointer is still down, so the release that follows must
    // neither shoot nor leave any power.
    DraggableNotch::resetUserInteracting();
    letGo();
    EXPECT_TRUE(recorder->shots.empty());
    EXPECT_EQ(practice.cue->getPower(), 0);

    // The same for the other two drags: the wheel loses its controls and the table drag loses its
    // cue, each before the release.
    holdDown("AngleWheel", 50);
    practice.showControls(false);
    letGo();
    hold(onTable(30, 0), onTable(0, 30));
    practice.cue->setStateHidden();
    letGo();

    practice.cue->setStatePlayerControlsCue();
    practice.showControls(true);
    Application::step();
    holdDown("PowerNotch", 300);
    letGo();
    // Exactly one shot: the drags that were cut off left none behind and do not block this one.
    EXPECT_EQ(recorder->shots.size(), 1U);
}

TEST_F(MatchStageTest, TheHandMovesTheBallOnlyWhileThePlayerMayShoot) {
    practice.arrange({{0, {-80, 0}}, {1, {-90, -30}}});
    PracticeTable::ball(0).setMovable(true);
    Application::step();
    // The hand sits away from the ball, so the pointer goes to the wanted spot plus that offset.
    hold(screenOf("Hand"), onTable(-70, 20) + HandScript::offset);
    EXPECT_THAT(cueBall(), IsAt(-70, 20));
    // (-89, -29) is about 1.4 units from ball 1, where the two would overlap, so the cue ball ends
    // up touching it, two radii from its centre.
    point(Move, onTable(-89, -29) + HandScript::offset);
    EXPECT_NEAR(distance(cueBall(), {-90, -30}), 2 * PracticeTable::ball(0).getRadius(), 0.1);

    const Vec2 placed = cueBall();
    // The turn passes on in the middle of the drag, and the moves after this must leave the ball
    // where it was placed.
    practice.cue->setStateOpponentControlCue();
    point(Move, onTable(-70, 0));
    letGo();
    practice.cue->setStatePlayerControlsCue();
    // The cue belongs to the player again, but the turn does not, and that alone must keep the
    // hand from moving the ball.
    TableState::Instance().m_bIsLocalPlayerInTurn = false;
    hold(screenOf("Hand"), onTable(-70, 20));
    EXPECT_EQ(cueBall(), placed);
}

TEST_F(MatchStageTest, TheGuidelineShowsTheFirstContactAndWarnsOfAFoul) {
    practice.arrange({{0, {0, 0}}, {8, {50, 0}}, {3, {0, 30}}});
    const double radius = PracticeTable::ball(0).getRadius();
    const auto full = AimPrediction::find(PracticeTable::table(), 0, 30).value();
    // At contact the two centres are two radii apart, so the ghost ball stands that far short of
    // the eight at x = 50. In a full hit the object ball takes the whole length of 30 and the cue
    // ball's path is empty.
    EXPECT_NEAR(full.ghost.m_nX, 50 - 2 * radius, 1e-6);
    EXPECT_EQ(full.cueBallPath.getLength(), 0);
    EXPECT_NEAR(full.objectBallPath.m_nX, 30, 1e-6);

    // Returns the line's colour after one frame, so that the line has followed the new angle.
    const auto colorAt = [&](float angle) {
        practice.cue->setAngles(angle, 0);
        Application::step();
        return at("AimLine")->get("_LineColor").color();
    };
    // The cue's angle 0 points along positive y, at the three, so -90 points along positive x, at
    // the eight.
    EXPECT_LT(colorAt(-90).g, 0.2) << "the eight on an open table";
    EXPECT_EQ(colorAt(0), Guideline::cLEGAL_LINE_COLOR);
    EXPECT_TRUE(at("ObjectBallPath")->isActiveInHierarchy());
    EXPECT_EQ(colorAt(90), Guideline::cLEGAL_LINE_COLOR);
    EXPECT_FALSE(at("ObjectBallPath")->isActiveInHierarchy());
    // At 90 no ball is in the way, so the ghost ball stops one radius short of x = -116.5 and
    // there is no path for an object ball.
    EXPECT_NEAR(screenOf("GhostBall").x, onTable(radius - 116.5, 0).x, 0.01);
    // In the tutorial the same aim at the eight gives no warning.
    practice.cue->setStateFTUETutorial();
    EXPECT_EQ(colorAt(-90), Guideline::cLEGAL_LINE_COLOR);
}

TEST_F(MatchStageTest, TheMeterTellsItsZonesByTheRampOfTheCue) {
    using enum AccuracyZone;
    const auto meter = practice.part<PrecisionController>();
    // The first orange row, the first red row after it and the first yellow row, of 503.
    const std::tuple<float, int, int, int> ramps[] = {{9, 95, 156, 186}, {54, 120, 174, 204}, {99, 177, 216, 236}};
    for (const auto& [power, orange, between, yellow] : ramps) {
        // The ramp depends on the power, so it has to be set before any zone is asked for.
        practice.part<TargetZoneGradient>()->SetPerfectZone(0.02F, power);
        // Rows are taken 2 to either side of each border, so rounding at the border itself cannot
        // decide the result. Red comes twice, at the end and again between orange and yellow.
        const std::pair<int, AccuracyZone> rows[] = {
            {0, Red},           {orange - 2, Red}, {orange + 2, Orange}, {between - 2, Orange},
            {between + 2, Red}, {yellow - 2, Red}, {yellow + 2, Yellow}, {250, Green}};
        for (const auto& [row, zone] : rows) {
            // The 503 rows are spread over a height of 507 with row 0 at the top, 253.5. Row 250
            // comes to about 1.5, just above the middle, and the lower half mirrors the upper.
            const float height = 253.5F - static_cast<float>(row) * 507 / 503;
            EXPECT_EQ(meter->GetCursorZone(height), zone) << power << " " << row;
            EXPECT_EQ(meter->GetCursorZone(-height), zone) << power << " " << row;
        }
    }
}

TEST_F(MatchStageTest, OutsideTheFirstRoomTheErrorFollowsTheCursor) {
    TestLounge lounge;
    RoomManager& rooms = RoomManager::getRoomManager();
    // The end time is twice the present time, far enough ahead that the room cannot run out during
    // the test.
    lounge.receive(reply::RoomList(Clock::utcMillis(), {RoomRecord{.roomID = 5, .endTime = 2 * Clock::utcMillis()}}));
    rooms.process();
    ASSERT_FALSE(rooms.getCurrentRooms().empty());
    rooms.setCurrentRoom(6, {}, 0);
    const auto meter = practice.part<PrecisionController>();
    meter->InitializePrecission();
    std::set<AccuracyZone> seen;
    // The cursor moves by itself, and 90 frames must take it through four different zones, as the
    // count after the loop checks.
    for (int frame = 0; frame < 90; ++frame) {
        Application::step();
        const AccuracyZone zone = meter->GetCursorZone();
        const float error = meter->getAccuracy();
        seen.insert(zone);
        EXPECT_LE(std::abs(error), 0.03F);
        if (zone == AccuracyZone::Green)
            EXPECT_EQ(error, 0);
        else
            EXPECT_GT(error * at("SkillCursor")->localPosition().y, 0);
    }
    EXPECT_EQ(seen.size(), 4U);

    // With cue control off, a shot in this same room has no error. The controls are hidden and
    // shown again after the change and before the shot.
    features().m_isCueControlOn = false;
    practice.showControls(false);
    practice.showControls(true);
    holdDown("PowerNotch", 250);
    letGo();
    EXPECT_EQ(recorder->shots.at(0).error, 0);
}

TEST_F(MatchStageTest, SpinIsOfFullStrengthInTheDirectionOfTheDot) {
    const Ref<SceneObject> dialog = at("SpinDialog");
    dialog->setActive(true);
    // Gives the dialog half a second to open before it is tapped.
    Application::stepSeconds(0.5);
    // The tap is 50 pixels from the centre; (30, -40) divided by 50 is (0.6, -0.8), so the
    // direction counts and not the distance.
    tap(screenOf("SpinBall") + Vec2{30, -40});
    EXPECT_THAT(recorder->spin, IsAt(0.6, -0.8));
    EXPECT_FALSE(dialog->isActiveSelf());
    // The spin button shows the dot where it was put, once the controller has taken the spin.
    findComponent<SpinSelectIconView>()->SetRedDotLocation();
    const Vec2 shown = screenOf("Dot") - screenOf("SpinButton");
    EXPECT_NEAR(shown.y / shown.x, -40.0F / 30, 0.05F);
    // The ratio alone would also fit a dot on the opposite side.
    EXPECT_GT(shown.x, 0);

    dialog->setActive(true);
    Application::stepSeconds(0.5);
    // A tap away from the ball closes the dialog and leaves the spin as it was.
    tap({200, 200});
    EXPECT_THAT(recorder->spin, IsAt(0.6, -0.8));
    EXPECT_FALSE(dialog->isActiveSelf());
}

TEST_F(MatchStageTest, APottedBallFadesUnderTheFrameAndComesBackWhole) {
    practice.arrange({{0, {0, 40}}});
    const Ref<SceneObject> ball = at("Ball0");
    const Ref<SceneObject> cloth = ball->parent();
    // The angle is in radians here: a quarter turn sends the ball from (0, 40) along positive y
    // into the middle pocket.
    PracticeTable::table().takeShot(300, std::numbers::pi / 2, 0, 0);
    double faintest = 1;
    while (PracticeTable::table().process(1.0 / 60)) {
        Application::step();
        practice.view->updateAllVisualPoolBalls();
        // Keeps the lowest fade seen, as the fading shows only in frames along the way.
        faintest = std::min(faintest, ball->get("_vFade").number());
    }
    // The loop ends without updating the views for the table's last step, so this brings them up
    // to date.
    practice.view->updateAllVisualPoolBalls();
    EXPECT_LT(faintest, 0.5);
    EXPECT_FALSE(ball->isActiveSelf());
    // A potted ball's view is moved out of the cloth to another parent; placing the ball again
    // below must undo this, along with the fade.
    EXPECT_NE(ball->parent(), cloth);

    practice.arrange({{0, {-60, 0}}});
    EXPECT_TRUE(ball->isActiveSelf());
    EXPECT_EQ(ball->parent(), cloth);
    EXPECT_EQ(ball->get("_vFade").number(), 1);
    EXPECT_LT(distance(screenOf("Ball0"), onTable(-60, 0)), 0.01);
}

TEST_F(MatchStageTest, AWinnersEffectPlaysAtTheLastPocketAndALockedOneGivesWay) {
    const auto effects = practice.part<GameVFXManager>();
    effects->PlayPocketVFX(1, true, false, false, 6, 25);
    // Another cue takes over while the first effect still runs.
    effects->PlayPocketVFX(3, true, false, false, 404, 25);
    Application::stepSeconds(2.5);
    EXPECT_FALSE(at("ThessamirBurst"));

    // No pocket is passed here: the effect goes to that of the last pocket call, 3, whose centre
    // is (118, 60.5).
    effects->PlayFinalBallVFX(0, true, true, 404, 25);
    EXPECT_TRUE(effects->IsVFXPlaying);
    EXPECT_LT(distance(screenOf("ThessamirFinale"), onTable(118, 60.5)), 0.1);
    Application::stepSeconds(4.5);
    EXPECT_FALSE(effects->IsVFXPlaying);

    // With 1 as its last argument instead of 25, no effect plays for this loss and the plain
    // defeat sign shows.
    effects->PlayFinalBallVFX(0, false, false, 404, 1);
    EXPECT_FALSE(effects->IsVFXPlaying);
    EXPECT_TRUE(at("Defeat")->isActiveSelf());
    // Switching the scene off and on must clear the sign, so that it does not show again later.
    root->setActive(false);
    root->setActive(true);
    EXPECT_FALSE(at("Defeat")->isActiveSelf());
}

TEST_F(MatchStageTest, AGamesLastBurstGoesOffAtThePocketOfTheLastBallForEitherVerdictAndEveryShape) {
    const auto effects = practice.part<GameVFXManager>();
    // Table coordinates by pocket number; the two middle pockets lie further out, at 65.4 and not
    // 60.5.
    const std::array<Vec2, 6> pockets{{{-118, -60.5}, {0, -65.4}, {118, -60.5}, {118, 60.5}, {0, 65.4}, {-118, 60.5}}};
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{2340, 1080}}) {
        Screen::resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Application::stepFrames(2);
        for (int pocket = 0; pocket < std::ssize(pockets); ++pocket) {
            for (const bool won : {true, false}) {
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", pocket " << pocket << ", won " << won);
                // This call is what tells the final effect its pocket, so it has to come first.
                effects->PlayPocketVFX(pocket, !won, false, false, 404, 25);
                effects->PlayFinalBallVFX(0, won, !won, 404, 25);
                Application::stepFrames(2);
                const Ref<SceneObject> finale = at("ThessamirFinale");
                ASSERT_TRUE(finale);
                const Vec2 hole = onTable(pockets.at(pocket).x, pockets.at(pocket).y);
                EXPECT_LT(distance(screenOf("ThessamirFinale"), hole), 0.5F);
                // Its fire stands off the pocket towards the cloth.
                const Vec2 fire = Screen::worldToScreen(finale->child(0)->worldPosition());
                EXPECT_LT(distance(fire, onTable(0, 0)), distance(hole, onTable(0, 0)));
                // Removes the burst, so that the next round cannot find this one by its name.
                effects->DestroyVFX();
            }
        }
    }
}

} // namespace
} // namespace quorvel
