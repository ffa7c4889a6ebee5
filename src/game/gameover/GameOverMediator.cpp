/*
 * Keeps the outcome of the last match and carries the rematch decision between the match, which
 * hands in accept and reject callbacks, and the overlay, which listens to the events and reads the
 * stored fields. SetResults replaces the previous result, checks the chips against the entry fee
 * and either opens the offer or runs the reject callback at once. Later clicks run whichever
 * callbacks are stored at that moment. Callers go through shared or current, which make and
 * initialize the instance at first use.
 */
#include "game/gameover/GameOverMediator.h"

#include "base/Instances.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {
namespace {

struct SharedMediator {
    std::shared_ptr<GameOverMediator> mediator;
};

void run(const Action<>& action) {
    if (action)
        action();
}

std::int64_t chips() {
    return Wallet::getWallet().getBalance(CurrencyType::Chips);
}

} // namespace

std::shared_ptr<GameOverMediator> GameOverMediator::shared() {
    auto& slot = instanceOf<SharedMediator>().mediator;
    if (!slot) {
        // The slot is filled before Initialize runs, because Initialize calls shared again to
        // register the instance. With the slot still empty, that inner call would make another
        // mediator, and so on without end.
        slot = std::make_shared<GameOverMediator>();
        slot->Initialize();
    }
    return slot;
}

GameOverMediator& GameOverMediator::current() {
    return *shared();
}

void GameOverMediator::Initialize() {
    if (std::exchange(m_initialized, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &GameOverMediator::OnReceiveLocalSignal);
    ModelName = std::string(ModelNames::MODEL_GAMEOVER_SCREEN);
    // The registry holds it without owning it twice: it lives for the whole run anyway.
    ModelManager::Instance().AddModel(std::shared_ptr<ApplicationModelBase_i>(shared(), this), ModelName);
    Initialized();
}

void GameOverMediator::Unsubscribe() {
    applicationModel().BroadCastLocalAction.remove(this, &GameOverMediator::OnReceiveLocalSignal);
    ClearCallbacks();
}

void GameOverMediator::SetResults(bool didWinPlayerOne, int rematchTime, Action<> accept, Action<> reject,
                                  std::int64_t rakeAmount) {
    QuorvelLogger::Log("GameOverMediator: SetResults: Rematch: RematchTime:{}, AcceptRematchCallback:{}, "
                       "RejectRematchCallback:{}",
                       rematchTime, !accept, !reject);
    ClearCallbacks();
    AcceptRematchCallback = std::move(accept);
    RejectRematchCallback = std::move(reject);

    // The overlay remembers the count it has gone home for: at 3 it leaves once for result 3, and
    // the next call here makes it 4, which lets it leave again.
    ++ResultCount;
    // What follows may run the match controller's way out, which reads the result: store it first.
    RematchTime = rematchTime;
    RakeAmount = rakeAmount;
    DidWin = didWinPlayerOne;
    RoomData = applicationModel().CurrentRoomData;
    FillPlayersData();

    // A time of 0 or less means no offer, a positive time with enough chips opens it, and a
    // positive time without them declines it. HasRematch is set before the callback or event of
    // its branch runs, so listeners can read it.
    if (rematchTime <= 0) {
        HasRematch = false;
        run(RejectRematchCallback);
        EnableRematch(false);
    } else if ((HasRematch = CanRematchWithGold())) {
        EnableRematch(true);
        StartRematchTimer(HasRematch);
    } else {
        EnableRematch(false);
        run(RejectRematchCallback);
        QuorvelLogger::LogError(
            "GameOverMediator: SetResults: Rematch: Not enough balance for rematch. Balance: {}, Entry Fee: {}",
            chips(), GetPrizePot());
    }

    if (!FTUEModule::Instance().HasFinishedFTUE) {
        if (didWinPlayerOne)
            AnalyticsManager::Instance().SendFirstGameWon_09A();
        else
            AnalyticsManager::Instance().SendFirstGameLost_09B();
    }
}

// A balance equal to the fee is enough: with a fee of 500, 500 chips pass and 499 do not. The
// wallet is read at each call, so the answer can differ from the HasRematch that SetResults
// stored.
bool GameOverMediator::CanRematchWithGold() const {
    const std::int64_t balance = chips();
    const int fee = GetPrizePot();
    QuorvelLogger::Log("GameOverMediator: Rematch: Gold Balance: {}, Entry Fee: {}", balance, fee);
    if (balance < fee)
        QuorvelLogger::LogError(
            "GameOverMediator: CanRematchWithGold: Rematch: Not enough balance for rematch. Balance: {}, Entry Fee: {}",
            balance, fee);
    return balance >= fee;
}

// Without room data the fee is 0, so a balance of 0 already allows a rematch and the overlay's pot
// comes out as 0.
int GameOverMediator::GetPrizePot() const {
    const auto& room = applicationModel().CurrentRoomData;
    return room ? room->EntryFee : 0;
}

void GameOverMediator::FillPlayersData() {
    ApplicationModel& model = applicationModel();
    m_playerOne = model.PlayerData;
    if (!m_playerOne)
        QuorvelLogger::LogError("FillPlayersData: Player data null!");
    if (model.OpponentData) {
        m_playerTwo = model.OpponentData;
        return;
    }
    QuorvelLogger::LogError("FillPlayersData: Opponent data null!");
    if (FTUEModule::Instance().HasFinishedFTUE)
        return;
    auto practice = std::make_shared<vOPlayerData>();
    practice->PlayerName = QuorvelLocalization::Translate("GAME_PRACTICE_BOT", "Practice Bot");
    practice->Level = 1;
    practice->UserId = std::to_string(UserProfileManager::botProfileID);
    practice->AvatarId = 2;
    practice->DivisionIdOld = 1;
    practice->DivisionId = 1;
    // Stored in the model too, so a later call that still finds it there returns before this
    // branch. The profile request that follows names this object as its callback, and the
    // userProfile override ignores the answer.
    m_playerTwo = model.OpponentData = std::move(practice);
    UserProfileManager::getUserProfileManager().getUserProfile(UserProfileManager::botProfileID, this);
}

void GameOverMediator::EnableRematch(bool value) {
    QuorvelLogger::LogError("Rematch:{}", value);
    EnableRematchButton(value);
}

void GameOverMediator::ExecuteRematchCallback() const {
    run(AcceptRematchCallback);
}

void GameOverMediator::ExecuteRejectCallback() const {
    QuorvelLogger::Log("GameOverMediator: ExecuteRejectCallback: Rematch: RejectCallback is null:{}",
                       !RejectRematchCallback);
    run(RejectRematchCallback);
}

void GameOverMediator::ExecuteContinueCallback() const {
    run(RejectRematchCallback);
}

void GameOverMediator::ClickedContinue() const {
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    run(RejectRematchCallback);
}

void GameOverMediator::ExecutePlayerCallbacks() const {
    run(AcceptRematchCallbackPlayer);
    run(RejectRematchCallbackPlayer);
}

void GameOverMediator::ExecuteOpponentCallbacks() const {
    run(AcceptRematchCallbackOpponent);
    run(RejectRematchCallbackOpponent);
}

// The new pair is stored before the event is raised, so a listener that runs a callback at once
// gets the new one. The time is ignored, and RematchTime keeps its value.
void GameOverMediator::ShowRematchInPlayer(int /*rematchTime*/, Action<> accept, Action<> reject) {
    AcceptRematchCallback = std::move(accept);
    RejectRematchCallback = std::move(reject);
    ShowRematchPlayer();
}

void GameOverMediator::ShowRematchInOpponent(int /*rematchTime*/, Action<> accept, Action<> reject) {
    AcceptRematchCallback = std::move(accept);
    RejectRematchCallback = std::move(reject);
    ShowRematchOpponent();
}

// Drops only the pair of the current offer; the pairs named for Player and Opponent stay set.
void GameOverMediator::ClearCallbacks() {
    AcceptRematchCallback = nullptr;
    RejectRematchCallback = nullptr;
}

} // namespace quorvel
