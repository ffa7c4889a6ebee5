/*
 * Scene buttons, and the space key for one of them, call test methods that feed made-up values
 * straight to the head-up display. Longer tests are routines that wait between their steps, so
 * that each change can be seen before the next one. Presses and turn ends come back through
 * callbacks, which log, start a follow-up routine or begin the next turn. The hudView field must
 * be set in the scene, because the tests work through it.
 */
#include "game/devtools/InGameHudTest.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/InGameHudView.h"
#include "game/hud/SpinSelectIconView.h"
#include "game/hud/tutorial/FTUEInGameOverlayView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOPlayerData.h"

#include <fmt/format.h>

#include <charconv>

namespace quorvel {

REGISTER_COMPONENT(InGameHudTest);

namespace {

using tindral::Log;

// The pause between two steps of processTest; two in a row give 4000.
constexpr int processWait = 2000;
constexpr std::string_view testPlayerName = "Test Player";
constexpr std::string_view testOpponentName = "Test Opponent";
/// The keypad's keys 0 to 9 by their numbers; the desktop reports them by their digits.
constexpr int keypadZero = 256;

// Accepts a text only if the whole of it is a number that fits 64 bits: "42" gives 42, while "",
// "42a" and " 42" give nothing. Parsing stops without an error at the first character that does
// not belong, so the end must be compared too.
std::optional<std::int64_t> numberOf(const std::string& text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void rematchPressed() {
    Log::info("Callbacks: Pressed Rematch!");
}

void goHomePressed() {
    Log::info("Callbacks: Going to Home!!! Pressed Continue!");
}

} // namespace

void InGameHudTest::bind(Binder& scene) {
    scene.field("hudView", hudView);
    scene.field("gameOverlayManager", gameOverlayManager);
    // These handlers take no argument and so share one member pointer type. The two that take a
    // bool do not fit the table and are registered after it.
    const std::pair<const char*, void (InGameHudTest::*)()> buttons[] = {
        {"AddBallToArcadeRail", &InGameHudTest::AddBallToArcadeRail},
        {"ArcadeTestTime", &InGameHudTest::ArcadeTestTime},
        {"GameOverArcadeTest", &InGameHudTest::GameOverArcadeTest},
        {"VFXTest", &InGameHudTest::VFXTest},
        {"GameOverRematchTest", &InGameHudTest::GameOverRematchTest},
        {"ProcessTest", &InGameHudTest::ProcessTest},
        {"SpinPositionTest", &InGameHudTest::SpinPositionTest},
        {"BottomRailTest", &InGameHudTest::BottomRailTest},
        {"TestBallRails", &InGameHudTest::TestBallRails},
        {"TestReset", &InGameHudTest::TestReset},
        {"TestPlayCallback", &InGameHudTest::TestPlayCallback},
    };
    for (const auto& [name, method] : buttons)
        scene.handler(name, method);
    scene.handler("GameOverTest", &InGameHudTest::GameOverTest);
    scene.handler("TurnPlayerTest", &InGameHudTest::TurnPlayerTest);
}

void InGameHudTest::onUpdate() {
    if (tindral::Input::wasKeyPressed("Space")) {
        Log::info("Key pressed: space!");
        AddBallToArcadeRail();
    }
}

void InGameHudTest::AddBallToArcadeRail() {
    hudView->AddBallToRailArcadeMode(tindral::Random::shared().range(1, 16));
}

void InGameHudTest::ArcadeTestTime() {
    hudView->SetArcadeModeTime(m_arcadeTime);
}

void InGameHudTest::GameOverArcadeTest() {
    // The first callback uses this object when it is pressed later, hence guarded(); goHomePressed
    // touches no object and goes in as it is.
    hudView->ShowGameOverArcadeMode(guarded(this, [this] { startRoutine(afterPlayAgain()); }), goHomePressed);
}

Routine InGameHudTest::afterPlayAgain() {
    Log::info("Callbacks: Pressed play again!");
    co_await delay(500);
}

void InGameHudTest::VFXTest() {
    hudView->PlayerDidWinVFX(true, 0, 0, 0);
}

void InGameHudTest::GameOverRematchTest() {
    hudView->PlayerOneWinWithRematch(
        20, [] { Log::info("Accept rematch!"); }, [] { Log::info("Reject rematch!"); }, 0);
}

Routine InGameHudTest::afterRematch() {
    rematchPressed();
    co_await delay(500);
    Log::info("Callbacks: Switching to Game!");
}

void InGameHudTest::GameOverTest(bool win) {
    // No match has been played here, so the result overlay has to be made ready before a result is
    // shown.
    hudView->TestEnd();
    const auto rematch = guarded(this, [this] { startRoutine(afterRematch()); });
    if (win)
        hudView->PlayerOneWinWithRematch(30, rematch, goHomePressed, 300);
    else
        hudView->PlayerTwoWinWithRematch(30, rematch, goHomePressed, 300);
}

void InGameHudTest::TurnPlayerTest(bool win) {
    // The result waits for the end of the turn that is started last in this method, so the handler
    // must be in place before that. It keeps its own copy of the choice of winner, as the method
    // has long returned when it runs.
    hudView->OnPlayerTurnDone.add(this, [this, win] {
        hudView->UnsubscribePlayerActions();
        // No shot ends this turn, so nothing else would make the result overlay ready to come up.
        hudView->TestEnd();
        const auto rematch = guarded(this, [this] { startRoutine(afterRematch()); });
        if (win)
            hudView->PlayerOneWinWithRematch(20, rematch, goHomePressed, 0);
        else
            hudView->PlayerTwoWinWithRematch(20, rematch, goHomePressed, 0);
    });
    hudView->PlayerTurn(true, 1, 2);
}

Routine InGameHudTest::processTest() {
    ApplicationModel& model = applicationModel();
    // Both records are taken before the first wait, so the whole sequence works with the same two.
    // Either may be null, which counts as having no id.
    const auto player = model.PlayerData;
    const auto opponent = model.OpponentData;
    // Turning both panels off asks nothing of the display: the first wait only lets it settle.
    co_await delay(processWait);
    hudView->PlayerTurn(false, 0, 0);
    co_await delay(processWait);
    hudView->OpponentTurn(false, 0, 0);
    co_await delay(processWait);
    co_await delay(processWait);
    hudView->SetPlayerName(testPlayerName);
    co_await delay(processWait);
    // Players whose ids are not whole numbers end the sequence here.
    const auto playerId = player ? numberOf(player->UserId) : std::nullopt;
    if (!playerId)
        co_return;
    // An id exists only if the record does, so the player is not null from here on. The same holds
    // for the opponent below.
    hudView->LoadPlayerAvatarFromUrl(*playerId, 1, player->PlayerName);
    co_await delay(processWait);
    hudView->SetOpponentName(testOpponentName);
    co_await delay(processWait);
    const auto opponentId = opponent ? numberOf(opponent->UserId) : std::nullopt;
    if (!opponentId)
        co_return;
    hudView->LoadOpponentAvatarFromUrl(*opponentId, 1, opponent->PlayerName);
    co_await delay(processWait);
    hudView->PlayerTurn(false, 0, 0);
    co_await delay(processWait);
    hudView->OpponentTurn(false, 0, 0);
    // Added just before the turn that sets the chain off: the end of the player's turn starts the
    // opponent's, and the end of that one stops the chain.
    hudView->OnPlayerTurnDone.add(this, &InGameHudTest::OnPlayerTurnDone);
    hudView->OnOpponentTurnDone.add(this, &InGameHudTest::OnOpponentTurnDone);
    co_await delay(processWait);
    hudView->PlayerTurn(true, 1, 30);
}

void InGameHudTest::OnPlayerTurnDone() {
    // Removing itself makes this a single handover. If it stayed, the end of a later player's
    // turn, such as that of TurnPlayerTest, would start an opponent's turn as well.
    hudView->OnPlayerTurnDone.remove(this, &InGameHudTest::OnPlayerTurnDone);
    hudView->OpponentTurn(true, 1, 70);
}

void InGameHudTest::OnOpponentTurnDone() {
    hudView->OnOpponentTurnDone.remove(this, &InGameHudTest::OnOpponentTurnDone);
}

Routine InGameHudTest::spinPositionTest() {
    struct Step {
        const char* line;
        float x;
        float y;
    };
    // Offsets are fractions from the center, with right and top positive: 0.3 and 0.5 stand for
    // the 30% and 50% of the first line.
    static constexpr Step steps[] = {{"SpinTest: 30% 50%", 0.3F, 0.5F},
                                     {"SpinTest: right", 1, 0},
                                     {"SpinTest: left", -1, 0},
                                     {"SpinTest: top", 0, 1},
                                     {"SpinTest: bottom", 0, -1},
                                     {"SpinTest: center", 0, 0},
                                     {"SpinTest: -80% -80%", -0.8F, -0.8F}};
    for (const Step& step : steps) {
        co_await delay(500);
        Log::info(step.line);
        // Looked up again at each step, since the view may come or go during a wait. Without one,
        // the step still logs its line and updates the dot.
        if (const auto spin = findComponent<SpinSelectIconView>())
            spin->SetPercentages(step.x, step.y);
        hudView->UpdateSpinDotLocation();
    }
}

Routine InGameHudTest::bottomRailTest() {
    co_await delay(500);
    hudView->AddBallToBottomRail(1);
    co_await delay(2500);
    hudView->ShowBallTypeInfo("YOU ARE STRIPE!", "");
    hudView->AddBallToBottomRail(2);
    co_await delay(50);
    // Eleven balls, 3 to 13, arrive with no wait between them, whereas the first two came singly.
    for (int ball = 3; ball <= 13; ++ball)
        hudView->AddBallToBottomRail(ball);
    co_await delay(2500);
    hudView->ShowBallTypeInfo("YOU ARE SOLID!", "");
}

Routine InGameHudTest::testBallRails() {
    // Positive numbers go to the player's rail, negative ones to the opponent's.
    static constexpr int first[] = {3, -12, 1, 7, -10, -14, -13, 2, 4, 6, 5, -15, 8, -11, -9};
    // The same fifteen numbers as in the first round, 1 to 8 positive and 9 to 15 negative, but in
    // another order, so the rails fill differently after the reset.
    static constexpr int second[] = {2, 4, 6, 5, -15, 8, -11, -9, 1, 7, -10, -14, -13, 3, -12};
    // The sign only picks the rail and is dropped on the way: -12 adds ball 12 to the opponent's.
    const auto add = [this](int ball) {
        if (ball > 0)
            hudView->AddBallToPlayerRail(ball);
        else
            hudView->AddBallToOpponentRail(-ball);
    };
    co_await delay(10);
    for (std::size_t i = 0; i < std::size(first); ++i) {
        add(first[i]);
        // No wait follows the last ball. The first is followed by 500 and the next thirteen by 50
        // each, which makes 1150 from the first ball to the last.
        if (i + 1 < std::size(first))
            co_await delay(i == 0 ? 500 : 50);
    }
    co_await delay(1000);
    hudView->ResetBallRails();
    co_await delay(1000);
    for (std::size_t i = 0; i < std::size(second); ++i) {
        add(second[i]);
        if (i + 1 < std::size(second))
            co_await delay(50);
    }
}

Routine InGameHudTest::testReset() {
    // Other tests can be started during this wait, and the reset then acts on whatever they have
    // put on the display.
    co_await delay(15000);
    hudView->HudReset();
}

void InGameHudTest::TestFTUE() {
    for (int number = 0; number <= 9; ++number) {
        const std::string key = std::to_string(number);
        if (!tindral::Input::wasKeyPressed(key))
            continue;
        const int id = keypadZero + number;
        Log::info(fmt::format("Key pressed: {} (Value: {})", key, id));
        Log::info(fmt::format("Key pressed ftue: {})", id));
        // A key not seen before reads as false, so its first press gives true, the second false,
        // and so on. The flip is stored even when FTUEKeys makes no use of the value.
        const bool value = !keyTest[id];
        keyTest[id] = value;
        FTUEKeys(id, value);
    }
}

// The same key does different things depending on the tutorial overlay. While that is in state
// mode, keys move or clear its states and the value is ignored; otherwise, or without an overlay,
// they switch single hints on and off. For example, id 261 is key 5: it calls NextState() in state
// mode and EnablePerfect(value) outside it.
void InGameHudTest::FTUEKeys(int id, bool value) {
    const auto overlay = hudView->tutorialOverlay();
    if (overlay && overlay->IsInStateMode()) {
        switch (id - keypadZero) {
        case 0:
        case 3:
            return overlay->ClearArrowOnCurrentState();
        case 1:
        case 2:
        case 4:
        case 5:
            return overlay->NextState();
        case 6:
            return overlay->ClearDisplayOfCurrentState();
        default:
            return;
        }
    }
    switch (id - keypadZero) {
    case 0:
        return hudView->EnableTextDragFingerToAim(value);
    case 1:
        return hudView->EnableAngleHelper(value);
    case 2:
        return hudView->EnablePowerHelper(value);
    case 3:
        return hudView->EnableTextDragDownPowerToShoot(value);
    case 4:
        return hudView->EnableGoodJob(value);
    case 5:
        return hudView->EnablePerfect(value);
    // This key does not toggle: it asks for the dialog on each press, whatever the value. The
    // dialog's callback uses this object, so it is guarded.
    case 6:
        return hudView->EnableCongratulationsDialog(guarded(this, &InGameHudTest::TestPlayCallback));
    default:
        return;
    }
}

void InGameHudTest::TestPlayCallback() {
    Log::info("Clicked Play!");
}

} // namespace quorvel
