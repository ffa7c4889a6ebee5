/*
 * Carries a match result from the game to the full-screen result view through one shared object.
 * SetResults stores the outcome, the callbacks and the records of room and players, then raises
 * ReceivedGameResults for the view to read them. The view's clicks come back through
 * ClickedContinue and ExecuteRematchCallback, which run the stored callbacks.
 */
#include "game/gameover/GameOverScreenViewModel.h"

#include "base/Instances.h"
#include "game/model/ApplicationModel.h"

namespace quorvel {
namespace {

struct SharedScreenModel {
    std::shared_ptr<GameOverScreenViewModel> model;
};

// An empty action is skipped, so either callback may be left out.
void run(const Action<>& action) {
    if (action)
        action();
}

} // namespace

const std::shared_ptr<GameOverScreenViewModel>& GameOverScreenViewModel::current() {
    auto& slot = instanceOf<SharedScreenModel>().model;
    if (!slot)
        slot = std::make_shared<GameOverScreenViewModel>();
    return slot;
}

// Meant for the instance from current(), since that is what gets registered, not this. Initialized
// is raised last, after the registration.
void GameOverScreenViewModel::Initialize() {
    applicationModel().BroadCastLocalAction.addUnique(this, &GameOverScreenViewModel::OnReceiveLocalSignal);
    ModelName = std::string(ModelNames::MODEL_GAMEOVER_SCREEN);
    // The mediator has this name already, and the registry keeps the first.
    ModelManager::Instance().AddModel(current(), ModelName);
    Initialized();
}

void GameOverScreenViewModel::Unsubscribe() {
    applicationModel().BroadCastLocalAction.remove(this, &GameOverScreenViewModel::OnReceiveLocalSignal);
    ClearCallbacks();
}

void GameOverScreenViewModel::SetResults(bool didWinPlayerOneWin, bool returnToGame, int rematchTime,
                                         Action<> continueCallback, Action<> rematchCallback) {
    m_returnToGameFlag = returnToGame;
    // Cleared first, so a callback left out this time does not fall back to the previous match's.
    ClearCallbacks();
    if (continueCallback)
        ContinueCallback = std::move(continueCallback);
    if (rematchCallback)
        RematchCallback = std::move(rematchCallback);
    RematchTime = rematchTime;
    DidWin = didWinPlayerOneWin;
    const ApplicationModel& model = applicationModel();
    // Keeps the records of this moment: if the application model later points to another room or
    // opponent, the result still shows these.
    RoomData = model.CurrentRoomData;
    m_playerOne = model.PlayerData;
    m_playerTwo = model.OpponentData;
    // Raised last, because listeners read the fields set above during the call.
    ReceivedGameResults(DidWin, m_returnToGameFlag);
}

void GameOverScreenViewModel::ClickedContinue() const {
    // The change of screen is requested before the continue callback runs.
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    run(ContinueCallback);
}

void GameOverScreenViewModel::ExecuteRematchCallback() const {
    run(RematchCallback);
}

void GameOverScreenViewModel::ExecuteContinueCallback() const {
    run(ContinueCallback);
}

void GameOverScreenViewModel::ClearCallbacks() {
    RematchCallback = nullptr;
    ContinueCallback = nullptr;
}

} // namespace quorvel
