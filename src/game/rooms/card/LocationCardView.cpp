/*
 * Takes a room's record into the card, sets up its look, wager and gate, and plays the progress
 * and unlock animations. Signals drive most of this: the handlers start coroutines, which check
 * after waiting whether the card still lives and broadcast when they are done. IsAllowDataMovement
 * ties the two halves together, because new records are dropped while it is off and the progress
 * signals turn it on again. InitializeModels subscribes the card and CleanUp undoes that, so a
 * reused card has to pass through both.
 */
#include "game/rooms/card/LocationCardView.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "files/JsonText.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/rooms/GameSceneSwitch.h"
#include "game/rooms/RoomLook.h"
#include "game/rooms/card/GatedWagerControllerView.h"
#include "game/rooms/card/RoomProgressBar.h"
#include "game/rooms/card/StartNowShadow.h"
#include "game/rooms/model/RoomManager.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/rooms/season/SeasonRoomDummyGroupComponent.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/animation/BasicAnimationHandler.h"
#include "game/ui/sound/AudioManager.h"
#include "game/ui/text/FontHelper.h"

#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(LocationCardView);

namespace {

constexpr double unlockEffectMillis = 4000;
constexpr double seasonUnlockPauseMillis = 800;

// The payload carries its numbers as strings, so a plain JSON number counts as missing, just like
// an absent key. On a payload that failed to parse, find gives end(), and the result is again
// nothing.
template <class Number>
std::optional<Number> numberIn(const Json& payload, const char* key) {
    const auto value = payload.find(key);
    return value != payload.end() && value->is_string() ? strings::parse<Number>(value->get<std::string>())
                                                        : std::nullopt;
}

} // namespace

void LocationCardView::bind(Binder& scene) {
    scene.field("m_content", m_content);
    scene.optional("m_tutorialPointer", m_tutorialPointer);
    scene.field("m_backdrop", m_backdrop);
    scene.field("m_title", m_title);
    scene.field("roomNameInfo", roomNameInfo);
    scene.field("m_cArcadeBackground", m_cArcadeBackground);
    scene.field("m_FTUEEffectsSet", m_FTUEEffectsSet);

    scene.field("entryFeeInfo", entryFeeInfo);
    scene.field("practiceInfoInfo", practiceInfoInfo);
    scene.field("m_fontHelper", m_fontHelper);
    scene.field("m_btnEnabledLeft", m_btnEnabledLeft);
    scene.field("m_btnEnabledRight", m_btnEnabledRight);
    scene.field("m_btnDisabledLeft", m_btnDisabledLeft);
    scene.field("m_btnDisabedRight", m_btnDisabedRight);
    scene.field("m_btnEnabledPlay", m_btnEnabledPlay);
    scene.field("m_btnDisabedPlay", m_btnDisabedPlay);
    scene.field("m_btnStartNowAllowPlay", m_btnStartNowAllowPlay);
    scene.field("m_levelContainer", m_levelContainer);
    scene.field("levelInfo", levelInfo);
    scene.field("m_divisionContainer", m_divisionContainer);
    scene.field("m_division_badge", m_division_badge);
    scene.field("m_divisionName", m_divisionName);
    scene.field("m_gatedWagerWarning", m_gatedWagerWarning);
    scene.field("m_gatedWagerView", m_gatedWagerView);

    scene.field("lootbox", lootbox);
    scene.field("m_lootCase", m_lootCase);
    scene.field("m_lootCover", m_lootCover);
    scene.field("m_progress", m_progress);
    scene.field("m_boost_button", m_boost_button);
    scene.field("m_revealNowComponent", m_revealNowComponent);
    scene.field("m_clockSet", m_clockSet);
    scene.field("m_start_now_button", m_start_now_button);
    scene.field("m_time_limit_container", m_time_limit_container);
    scene.field("m_topUIClockset", m_topUIClockset);
    scene.field("timeCountInfo", timeCountInfo);
    scene.field("m_clockPositionOriginal", m_clockPositionOriginal);
    scene.field("m_clockPositionReveal", m_clockPositionReveal);

    scene.field("m_isFlyer", m_isFlyer);
    scene.field("m_seasonRoomComingSoonGroupList", m_seasonRoomComingSoonGroupList);
    scene.optional("m_seasonLogo", m_seasonLogo);
    scene.optional("m_seasonRoomDummyGroupComponent", m_seasonRoomDummyGroupComponent);
    scene.optional("m_startsIn", m_startsIn);
    scene.optional("m_seasonRoomAnimator", m_seasonRoomAnimator);
    scene.optional("m_basicAnimationHandler", m_basicAnimationHandler);

    scene.handler("OnClickActive", &LocationCardView::OnClickActive);
    scene.handler("OnClickPassive", &LocationCardView::OnClickPassive);
    scene.handler("ClickAddPotMoneyActive", &LocationCardView::ClickAddPotMoneyActive);
    scene.handler("ClickLessPotMoneyActive", &LocationCardView::ClickLessPotMoneyActive);
    scene.handler("OnClickInfo", &LocationCardView::OnClickInfo);
    scene.handler("OnClickBooster", &LocationCardView::OnClickBooster);
    scene.handler("ClickClockSet", &LocationCardView::ClickClockSet);
}

void LocationCardView::onStart() {
    // Called for its side effect: the first call constructs the switch, whose constructor
    // subscribes to onGameLoaded. Without it, nobody might be listening when the first match
    // loads.
    GameSceneSwitch::Instance();
    InitializeModels();
}

void LocationCardView::SetLocationData(LocationPtr data) {
    // The record is dropped, not queued, so the caller has to give it again once movement is
    // allowed.
    if (!IsAllowDataMovement)
        return;
    // Must come before the record is replaced, because what is kept depends on the room that the
    // card has shown until now.
    const std::optional<Wager> kept = data ? keptWager(*data) : std::nullopt;
    m_locationData = std::move(data);
    if (!hasRoom())
        return;

    m_revealNowComponent->LocationData = m_locationData;
    showRoomLook();
    // A placeholder season gets its look but no fee, case or gate.
    if (IsSeasonRoom && m_locationData->IsDummy)
        return;

    SetIcon();
    if (kept)
        selectKeptWager(*kept);
    else
        SetInitialIndex();
    FillData();
    // The gate view needs the room, its gate record and the highest index before InitGatedWagers
    // runs, and the index is taken only after the new record is in place.
    m_gatedWagerView->LocationData = m_locationData;
    m_gatedWagerView->GatedWagerData = GatedWager;
    m_gatedWagerView->SetHighestWagerIndex(GetMaxAllowedIndex());
    InitGatedWagers();
}

void LocationCardView::showRoomLook() {
    const SeasonRoomManager& seasons = SeasonRoomManager::Instance();
    // This asks the record, not the card's own IsSeasonRoom. An empty sprite, from an ordinary
    // room or a season without a background, falls back to the room's built-in picture.
    const Sprite seasonBackground = m_locationData->IsSeasonRoom ? seasons.GetSeasonRoomBackground() : Sprite{};
    m_backdrop->setSprite(seasonBackground ? seasonBackground : roomBackdrop(room()));
    object()->set("accent", roomAccent(room()));
    if (m_seasonLogo)
        m_seasonLogo->setSprite(seasons.GetSeasonRoomLogo());
}

void LocationCardView::SetAsSpacer() {
    // Only the content is hidden; the card's own object stays active.
    m_content->setActive(false);
}

// Callers test hasRoom first. The exception marks a broken precondition and is not a way to ask
// whether there is a room.
const Room& LocationCardView::room() const {
    if (!hasRoom())
        throw std::logic_error("the card has no room");
    return *m_locationData->CurrentRoom;
}

// A source without a room counts as no source. The fallback dereferences the card's own record, so
// that must be set.
const vOLocationData& LocationCardView::sourceIf(bool borrows) const {
    const bool hasSource = SourceLocationDataForSR && SourceLocationDataForSR->CurrentRoom;
    return borrows && hasSource ? *SourceLocationDataForSR : *m_locationData;
}

namespace {

// The first room that plays for gold: where a new player's own matches begin.
bool isFirstStakedRoom(std::int64_t roomId) {
    // The search ends at the first room whose first wager is above zero, whether or not it is the
    // one asked about. With first wagers of 0, 50 and 100, only the second room gets true; rooms
    // without wagers are passed over.
    for (const RoomPtr& room : RoomManager::getRoomManager().getCurrentRooms()) {
        const auto& wagers = room->getWagers();
        if (!wagers.empty() && wagers.front().getWagerAmount() > 0)
            return room->getRoomID() == roomId;
    }
    return false;
}

} // namespace

void LocationCardView::OnTutorialReaching(FTUEStates state) {
    // The last lesson points at the first room's Play.
    if (state != FTUEStates::STATE_16 || !m_tutorialPointer || !hasRoom() || !isFirstStakedRoom(room().getRoomID()))
        return;
    if (const auto overlay = FTUEModule::Instance().GetApplicationFTUEView())
        overlay->AddLinkedObject(m_tutorialPointer, state);
}

bool LocationCardView::tutorialBlocks() {
    return !FTUEModule::Instance().FTUEIsFinished() && FTUEModule::Instance().GetCurrentState() == FTUEStates::STATE_5;
}

void LocationCardView::InitializeModels() {
    // The flag keeps a second call from subscribing the card twice, which would run each handler
    // twice per signal.
    if (std::exchange(m_didInitializedModel, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &LocationCardView::OnReceiveLocalSignal);
    // The flyer shows the same room as the season card, and would answer each signal a second time.
    if (!m_isFlyer) {
        applicationModel().BroadCastAnimationSignalAction.add(this, &LocationCardView::OnAnimationSignal);
        FTUEApplicationView::Reaching.add(this, &LocationCardView::OnTutorialReaching);
    }
}

void LocationCardView::Rewind() {
    IsAllowDataMovement = true;
    m_wagerChosen = false;
    m_hasProgressAnimationForLocation = false;
    // wagerStill is on only around the jump back to index 0, so the later step to the card's new
    // wager is not covered by it.
    object()->set("wagerStill", true);
    object()->set("wagerIndex", 0);
    object()->set("wagerStill", false);
}

void LocationCardView::CleanUp() {
    applicationModel().BroadCastLocalAction.removeAll(this);
    applicationModel().BroadCastAnimationSignalAction.removeAll(this);
    FTUEApplicationView::Reaching.removeAll(this);
    // A card kept while its row is hidden listens again when the row takes it back.
    m_didInitializedModel = false;
}

void LocationCardView::OnReceiveLocalSignal(const LocalSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::CueDataUpdate:
    case LocalEvents::ChangedEquippedCue:
        InitGatedWagers();
        break;
    case LocalEvents::FromGameOverToHomeScreen:
        UpdateButtonState();
        break;
    // Coming back from an ordinary match leaves the hold on new records in place, for the progress
    // signals to lift. After an arcade match it is lifted at once.
    case LocalEvents::FromArcadeGameOverToHomeScreen:
        IsAllowDataMovement = true;
        break;
    case LocalEvents::DivisionHeaderUpdate:
        OnDivisionShown();
        break;
    default:
        break;
    }
}

void LocationCardView::OnAnimationSignal(const AnimationSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::AnimationEventUnlockSeasonRoom:
        if (IsSeasonRoom)
            PlayUnlockAnimation();
        break;
    case LocalEvents::AnimationEventUnlockRooms:
        // Runs only on a card that SetRoomForUnlockAnimation has prepared. The exchange both
        // blocks a second start while one is running and records that the flow asked, which
        // PlayUnlockAnimation needs to know for its closing signal.
        if (m_hasUnlockAnimation && !std::exchange(m_unlockRoomFromFlow, true))
            PlayUnlockAnimation();
        break;
    // No room is compared here, so one card's finished progress releases every card that receives
    // the signal.
    case LocalEvents::AnimationEventRoomProgressDone:
    case LocalEvents::AnimationEventAllowDataMovement:
        IsAllowDataMovement = true;
        break;
    case LocalEvents::AnimationEventRoomProgress:
        if (signal.Payload && hasRoom()) {
            const Json payload = tindral::files::parseJsonOrDiscarded<Json>(signal.Payload->text());
            // An unreadable payload or missing id compares as nothing against a number and is
            // ignored. A missing progress value, however, counts as 0.
            if (numberIn<std::int64_t>(payload, "roomId") == room().getRoomID())
                animateProgress(numberIn<float>(payload, "progress").value_or(0),
                                numberIn<float>(payload, "previousProgress").value_or(0));
        }
        break;
    default:
        break;
    }
}

Task LocationCardView::animateProgress(float progress, float previousProgress) {
    setActive(true);
    co_await endOfFrame();

    // The card may have been destroyed during any wait, so its parts are touched only after asking
    // again.
    if (isAlive()) {
        m_hasProgressAnimation = m_hasProgressAnimationForLocation = true;
        m_start_now_button->setActive(false);
        m_progress->setActive(true);
        AudioManager::Instance().PlaySfx("SFX_UI_Count");

        // Progress falls when the match has completed a case and the next one has begun.
        const bool fell = previousProgress > progress;
        // A rise from 0.2 to 0.5 passes 0.2, 0.5, 0.5 and 0.8, the last being where an equal gain
        // would lead next. A fall from 0.8 to 0.2 passes 0, 0, 0.2 and 0, because 2 * 0.2 - 0.8 is
        // negative and gets clamped; the new case thus starts from an empty bar.
        co_await m_progress->animate(fell ? 0 : clamp01(previousProgress), fell ? 0 : clamp01(progress),
                                     clamp01(progress), clamp01(2 * progress - previousProgress),
                                     ANIMATION_BAR_DURATION);
    }
    if (isAlive()) {
        // The flag goes off first, since ShowTimeClock leaves the reveal alone while it is on. The
        // button must be active before showsStartNow is asked, because that reads the button's
        // state.
        m_hasProgressAnimation = false;
        m_start_now_button->setActive(true);
        revealStartNow(showsStartNow());
    }
    // Kept outside the check for a living card: a listener waiting for the end of the progress
    // would otherwise wait forever when the card goes away.
    IsAllowDataMovement = true;
    broadcastAnimation(LocalEvents::AnimationEventRoomProgressDone);
}

void LocationCardView::SetRoomForUnlockAnimation() {
    m_hasUnlockAnimation = true;
    UpdateButtonState();
}

Task LocationCardView::PlayUnlockAnimation(Action<> seasonRoomcallback) {
    co_await endOfFrame();
    if (isAlive()) {
        playUnlockEffect();
        SetRoomForUnlockAnimation();
        co_await delay(unlockEffectMillis);
    }
    // Cleared before UpdateButtonState, so that the buttons are worked out without the pending
    // unlock that held the card locked.
    m_hasUnlockAnimation = false;
    if (isAlive()) {
        m_FTUEEffectsSet->setActive(false);
        UpdateButtonState();
    }

    // A season room runs the callback, waits another 800 ms and a frame, then reports, so its
    // signal comes at least 4.8 seconds after the effect began on a living card. An ordinary room
    // reports only when the flow's signal started the animation; a direct call ends silently.
    if (IsSeasonRoom) {
        if (seasonRoomcallback)
            seasonRoomcallback();
        co_await delay(seasonUnlockPauseMillis);
        co_await endOfFrame();
        broadcastAnimation(LocalEvents::AnimationEventUnlockSeasonRoomDone);
    } else if (m_unlockRoomFromFlow) {
        broadcastAnimation(LocalEvents::AnimationEventUnlockRoomsDone);
    }
    // Reset only after the branch above has read it; from here the flow can start another unlock.
    m_unlockRoomFromFlow = false;
    InitGatedWagers();
}

// Plays the effect alone: the lock, the buttons and the closing signals stay untouched.
Task LocationCardView::PlayUnlockAnimationNonFTUE() {
    co_await endOfFrame();
    if (!isAlive())
        co_return;
    playUnlockEffect();
    co_await delay(unlockEffectMillis);
    // The card is not checked again after the wait, so the effect's object may be gone by now.
    setActiveIfPresent(m_FTUEEffectsSet, false);
}

void LocationCardView::playUnlockEffect() {
    m_FTUEEffectsSet->setActive(true);
    AudioManager::Instance().PlaySfx("SFX_UI_Unlock");
}

} // namespace quorvel
