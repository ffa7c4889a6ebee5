/*
 * Puts the state of a match on screen by passing calls on to the player panels, rails, banner,
 * chat, overlays and arcade display. Each enable runs PrepareGameView, which sets the players,
 * music and layout and clears away an old result; the first start adds the bottom rail and the cue
 * button. Player and room records are read from the application model, the wager from the room
 * manager. The arcade flag is shared and lives outside the view, and it decides which layout
 * HudModeReset applies and whether the arcade result calls have an effect.
 */
#include "game/hud/InGameHudView.h"

#include "base/Instances.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/chat/QuickChatMainView.h"
#include "game/devtools/FeatureTestModule.h"
#include "game/hud/BallTypeView.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/InGameElementsView.h"
#include "game/hud/arcade/ArcadeModeHudView.h"
#include "game/hud/players/PlayerView.h"
#include "game/hud/rails/BallRailView.h"
#include "game/hud/rails/BottomRailView.h"
#include "game/match/controls/SpinDotScriptV2.h"
#include "game/match/effects/GameVFXManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CoreManager.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {
namespace {

constexpr std::int64_t practiceRoom = 4;
// A whole pot rather than one player's stake, so it goes to UpdatePrizePot without passing through
// potFor.
constexpr std::int64_t tutorialPot = 100;
constexpr float disabledOpacity = 0.3F;

// Kept apart from the component so that the mode can be set while no view exists, and read by
// whichever view comes next.
struct HudMode {
    bool arcade = false;
};

bool isInPracticeRoom() {
    return RoomManager::getRoomManager().getCurrentRoomID() == practiceRoom;
}

/// Both players put in the same.
std::int64_t potFor(int stake) {
    // The stake is widened before the multiplication. A stake of 1,500,000,000 gives
    // 3,000,000,000, which a 32-bit int could not hold.
    return 2 * std::int64_t{stake};
}

} // namespace

REGISTER_COMPONENT(InGameHudView);

bool InGameHudView::ArcadeMode() {
    return instanceOf<HudMode>().arcade;
}

void InGameHudView::SetArcadeMode(bool arcade) {
    instanceOf<HudMode>().arcade = arcade;
}

void InGameHudView::bind(Binder& scene) {
    scene.field("m_playerView", m_player.view);
    scene.field("m_opponentView", m_opponent.view);
    scene.field("m_playerRail", m_player.rail);
    scene.field("m_opponentRail", m_opponent.rail);
    scene.field("m_elementsView", m_elementsView);
    // Optional bindings, this one and m_gameVFXManager, may stay empty, so code that uses them
    // tests them first.
    scene.optional("m_spinDialogView", m_spinDialogView);
    scene.field("m_bottomRails", m_bottomRails);
    scene.field("m_ballPlayTypeInfo", m_ballPlayTypeInfo);
    scene.field("m_gameOverlayManager", m_gameOverlayManager);
    scene.optional("m_gameVFXManager", m_gameVFXManager);
    scene.field("m_prizePotInfo", m_prizePotInfo);
    scene.field("m_cueSelectionButton", m_cueSelectionButton);
    scene.field("m_nonSafeArea", m_nonSafeArea);
    scene.field("m_safeArea", m_safeArea);
    scene.field("m_ui_ingame_pot_holder", m_ui_ingame_pot_holder);
    scene.field("m_playerTwo_avatar", m_playerTwo_avatar);
    scene.field("m_quickChatView", m_quickChatView);
    scene.field("m_arcadeModeHudView", m_arcadeModeHudView);
    scene.field("m_normalModeHudParent", m_normalModeHudParent);
    scene.handler("OpenPlayerAvatarProfile", &InGameHudView::OpenPlayerAvatarProfile);
    scene.handler("OpenOpponentAvatarProfile", &InGameHudView::OpenOpponentAvatarProfile);
}

void InGameHudView::onWake() {
    applicationModel().BroadCastLocalAction.add(this, &InGameHudView::OnReceiveLocalSignal);
    // Two sources announce a wager, and neither hands over an amount: OnWagerUpdate reads the
    // current one from the room manager whichever of them fired.
    CoreManager::Instance().DataManager.WagerUpdate.add(this, &InGameHudView::OnWagerUpdate);
    RoomManager::getRoomManager().WagerUpdate.add(this, &InGameHudView::OnWagerUpdate);
}

void InGameHudView::onEnable() {
    PrepareGameView();
    m_ballPlayTypeInfo->Hide();
    ShowRoomPrizePot();
}

void InGameHudView::onStart() {
    showPlayers();
    // The bottom rail and the cue button are set here but not in onEnable, so a later match in the
    // kept scene does not get them reset by this method.
    HideBottomRail();
    ShowRoomPrizePot();
    EnableCueSelectButton(true);
    HudModeReset();
}

void InGameHudView::PrepareGameView() {
    QuorvelLogger::Log("InGameHudView: PrepareGameView");
    forgetResult();
    showPlayers();
    AudioManager::Instance().StopMenuBGM();
    AudioManager::Instance().PlayGameBGM();
    AnalyticsManager::Instance().FirebaseInGameSession();

    const FTUEModule& tutorial = FTUEModule::Instance();
    // Both conditions are needed: an unfinished tutorial that has already moved past NONE no
    // longer counts as the first lesson and gets the normal layout.
    const bool isFirstLesson = !tutorial.HasFinishedFTUE && tutorial.GetCurrentState() == FTUEStates::NONE;
    // Hides the layout in one case only, the first lesson with the flag off. This has to run
    // before HudModeReset, which switches two of the same parts off for arcade; in the other order
    // they would come back on.
    showLayout(!isFirstLesson || features().m_FTUEWW3_isOn);
    if (isFirstLesson && features().m_FTUEWW3_isOn && applicationModel().CurrentRoomData)
        UpdatePrizePot(tutorialPot);

    HudModeReset();
    // Besides hiding a visible result, this cancels one still waiting out its delay, which could
    // otherwise appear over the new match.
    m_gameOverlayManager->HideGameOver();
}

void InGameHudView::showLayout(bool shown) const {
    for (const auto& part : {m_nonSafeArea, m_safeArea, m_ui_ingame_pot_holder})
        part->setActive(shown);
}

void InGameHudView::HudModeReset() {
    QuorvelLogger::Log("InGameHudView: HudModeReset: ArcadeMode:{}", ArcadeMode());
    // The normal branch does not switch the pot holder and the non-safe area back on after arcade.
    // That is left to showLayout, so a change from arcade to normal needs PrepareGameView and not
    // just this method.
    m_normalModeHudParent->setActive(!ArcadeMode());
    if (!ArcadeMode()) {
        m_arcadeModeHudView->Hide();
        m_quickChatView->EnableChat();
        return;
    }
    m_quickChatView->DisableChat();
    m_ui_ingame_pot_holder->setActive(false);
    m_nonSafeArea->setActive(false);
    // Hands the stored duration to the timer again, so each reset in arcade mode starts from the
    // last value given to SetArcadeModeTime, or from 0 if there was none.
    SetArcadeModeTime(m_arcadeTimeDuration);
    m_arcadeModeHudView->Show();
}

void InGameHudView::HudReset() {
    HideBottomRail();
    ResetBallRails();
    ResetSpinDotLocation();
}

void InGameHudView::showPlayers() const {
    const ApplicationModel& model = applicationModel();
    // The panels are given the records even when these are null, whereas the chat is only updated
    // with a real one and otherwise keeps the player it had.
    m_player.view->SetPlayerData(model.PlayerData);
    m_opponent.view->SetPlayerData(model.OpponentData);
    if (model.PlayerData)
        m_quickChatView->PlayerData = model.PlayerData;
    if (model.OpponentData)
        m_quickChatView->OpponentData = model.OpponentData;
}

void InGameHudView::OnReceiveLocalSignal(const LocalSignal& signal) const {
    // Only an unfinished tutorial goes on from here. Each such update puts a new computer opponent
    // into the application model, replacing whatever opponent was there, and then redraws both
    // panels from the model.
    if (signal.EventType != LocalEvents::UpdatePlayerData || FTUEModule::Instance().HasFinishedFTUE)
        return;
    const auto computer = std::make_shared<vOPlayerData>();
    computer->PlayerName = "CPU";
    computer->UserId = "1";
    computer->Level = 1;
    computer->DivisionId = 1;
    computer->PlayerSpriteImage = m_playerTwo_avatar;
    applicationModel().OpponentData = computer;
    showPlayers();
}

// The scene is kept between matches, so every match but the first begins at the enable alone: both show the same pot.
void InGameHudView::ShowRoomPrizePot() {
    // Outside the practice room a wager of 250 shows a pot of 500. Inside it, an entry fee of 50
    // shows 100, and a missing room record shows 0 instead of leaving the previous pot standing.
    if (!isInPracticeRoom())
        OnWagerUpdate();
    else if (const auto& room = applicationModel().CurrentRoomData)
        UpdatePrizePot(potFor(room->EntryFee));
    else
        UpdatePrizePot(0);
}

void InGameHudView::OnWagerUpdate() {
    UpdatePrizePot(potFor(RoomManager::getRoomManager().getCurrentWager()));
}

void InGameHudView::UpdatePrizePot(std::int64_t amount) {
    // The log gets the full figure, since the label shows only the formatted one.
    QuorvelLogger::Log("Setting prize pot: {}", amount);
    m_prizePotInfo->setText(QuorvelTools::FormatNumberWithSuffix(amount));
}

std::shared_ptr<vORoomData> InGameHudView::GetCurrentRoom() const {
    // The result can also be null after the tutorial, when the model holds no current room, so
    // callers have to check it in either case.
    return FTUEModule::Instance().HasFinishedFTUE ? applicationModel().CurrentRoomData : nullptr;
}

// Banner and rails

void InGameHudView::ShowBallTypeInfo(std::string_view title, std::string_view description) const {
    AudioManager::Instance().PlaySfx("SFX_UI_Message");
    AudioManager::Instance().PlayGameBGM();
    // The text is set before Show starts the intro, so the clip does not open with the previous
    // message.
    m_ballPlayTypeInfo->ShowTitleWithDescription(title, description);
    m_ballPlayTypeInfo->Show();
}

void InGameHudView::AddBallToPlayerRail(int ballValue) const {
    m_player.rail->AddBallToRail(ballValue);
}

void InGameHudView::AddBallToOpponentRail(int ballValue) const {
    m_opponent.rail->AddBallToRail(ballValue);
}

void InGameHudView::ResetBallRails() const {
    m_player.rail->Reset();
    m_opponent.rail->Reset();
}

void InGameHudView::AddBallToBottomRail(int ballValue) const {
    m_bottomRails->AddBallToRail(ballValue);
}

void InGameHudView::ShowBottomRail() const {
    m_bottomRails->Show();
}

void InGameHudView::ClearBottomRail() const {
    m_bottomRails->Clear();
}

void InGameHudView::HideBottomRail() const {
    // ShowBottomRail does not clear anything itself, so the balls are removed here, before the
    // rail goes out of sight.
    m_bottomRails->Clear();
    m_bottomRails->Hide();
}

// Buttons, effects and chat

void InGameHudView::EnableCueSelectButton(bool value) const {
    // The tutorial overrides the caller: with it unfinished, even a value of true leaves the
    // button at 0.3 opacity and without interaction. The check is made at the time of the call, so
    // the button needs another call once the tutorial is finished.
    const bool enabled = value && FTUEModule::Instance().HasFinishedFTUE;
    m_cueSelectionButton->object()->setOpacity(enabled ? 1 : disabledOpacity);
    m_cueSelectionButton->setInteractable(enabled);
}

void InGameHudView::UpdateSpinDotLocation() const {
    m_elementsView->SetRedDotLocation();
}

void InGameHudView::ResetSpinDotLocation() const {
    // The spin icon and the dialog each have a dot of their own, so both are reset to keep them in
    // agreement.
    m_elementsView->ResetSpinDotLocation();
    if (m_spinDialogView)
        m_spinDialogView->ResetSpinDotLocation();
}

void InGameHudView::PlayPocketVFX(int pocketIndex, std::int64_t cueId, int cueLevel) const {
    // The turn flag is read at the moment of the call, so the effect goes with whoever has the
    // turn then. Without a manager or with the flag off, nothing plays.
    if (m_gameVFXManager && features().m_isInGameVFXOn)
        m_gameVFXManager->PlayPocketVFX(pocketIndex, m_isPlayerTurn, false, false, cueId, cueLevel);
}

void InGameHudView::cannedChat(std::int64_t senderId, int chatId) const {
    FeatureTestModule::AddLog(fmt::format("Receiving canned chat: SenderId:{}, ChatId:{}", senderId, chatId));
    m_quickChatView->ReceiveIncomingChat(senderId, chatId);
}

void InGameHudView::ChatDisableOnPowerTriggerPress() const {
    // The same flag decides in InGameElementsView whether the chat controller is active at all.
    // With it off, this call and its counterpart for the release leave the chat alone.
    if (features().m_emojiOn)
        m_quickChatView->HideEmojiButtonOnPowerTriggerPress();
}

void InGameHudView::ChatEnableOnPowerTriggerRelease() const {
    if (features().m_emojiOn)
        m_quickChatView->ShowEmojiButtonOnPowerTriggerPress();
}

// Arcade

void InGameHudView::SetArcadeModeTime(std::int64_t durationMilliseconds) {
    // The duration is stored as well as passed on, because HudModeReset needs it again when it
    // sets up the arcade display.
    m_arcadeTimeDuration = durationMilliseconds;
    m_arcadeModeHudView->ReconfigureTimer(durationMilliseconds);
}

void InGameHudView::AddArcadeTimeInMilliseconds(std::int64_t addedMilliseconds) {
    // Counts from the time remaining, not from the original duration: 12,000 ms left plus 5,000
    // gives 17,000. That sum also becomes the stored duration, and so the one a later HudModeReset
    // uses.
    SetArcadeModeTime(m_arcadeModeHudView->GetRemainingTime() + addedMilliseconds);
}

void InGameHudView::SetArcadeModeRackCount(int rackCount) const {
    m_arcadeModeHudView->SetRack(rackCount);
}

void InGameHudView::SetArcadeModeScore(std::int64_t score) const {
    m_arcadeModeHudView->SetScore(score);
}

void InGameHudView::UpdateArcadeModeScore(std::int64_t score) const {
    m_arcadeModeHudView->IncrementScore(score);
}

void InGameHudView::AddBallToRailArcadeMode(int ballValue) const {
    m_arcadeModeHudView->AddBallToRail(ballValue);
}

void InGameHudView::ClearRackRunner() const {
    m_arcadeModeHudView->ClearRack();
}

void InGameHudView::ShowGameOverArcadeMode(Action<> playAgainCallback, Action<> gotoHomeCallback) const {
    // In normal mode the request is dropped and neither callback is kept or called.
    if (ArcadeMode())
        m_gameOverlayManager->ShowGameOverArcade(std::move(playAgainCallback), std::move(gotoHomeCallback));
}

void InGameHudView::HideGameOverArcadeMode() const {
    // The mode is checked at the time of the call, so an arcade result has to be hidden before
    // SetArcadeMode(false); afterwards this does nothing.
    if (ArcadeMode())
        m_gameOverlayManager->HideGameOverArcade();
}

} // namespace quorvel
