/*
 * Builds a temporary copy of a room's card and animates it from one position to another: it grows,
 * travels, hovers, shrinks and is destroyed once the card reports that it is placed. The details
 * must be set before the flight, and each flight uses up its card.
 */
#include "game/home/carousel/SeasonRoomFlyerView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/ui/tweens/AnimateAnyValue.h"

namespace quorvel {

REGISTER_COMPONENT(SeasonRoomFlyerView);

namespace {

constexpr float flyingScale = 1.2F;
constexpr float scaleSeconds = 0.12F;
constexpr double hoverMs = 80;

} // namespace

void SeasonRoomFlyerView::bind(Binder& scene) {
    scene.field("m_seasonRoom", m_seasonRoom);
}

void SeasonRoomFlyerView::UpdateSeasonRoomDetails(const std::shared_ptr<vOLocationData>& seasonRoomData,
                                                  const std::shared_ptr<vOLocationData>& sourceForSeasonRoomData) {
    HideFlyer();
    // Without both records no card is made, and a later flight only waits out its time.
    if (!seasonRoomData || !sourceForSeasonRoomData)
        return;
    card = m_seasonRoom.instantiate<LocationCardView>(object());
    card->object()->setName("SeasonRoomFlyer");
    // The flight sets the position itself, so no layout may claim this card.
    card->component<LayoutElement>()->ignoreLayout = true;
    card->DoneSeasonRoomFlyerPlacement.add(this, [this] { m_placed = true; });

    card->SourceLocationDataForSR = sourceForSeasonRoomData;
    card->SetLocationData(seasonRoomData);
    card->UpdateButtonState();
    card->UpdateDisplay();
    if (SeasonRoomManager::Instance().IsUsinDummySeasonRoom())
        ForceLock();
    else
        card->SetSesaonRoomFlyerDisplay();
    card->setActive(false);
}

void SeasonRoomFlyerView::ForceLock() {
    if (card)
        card->ForceLockSeasonRoom(false);
}

Routine SeasonRoomFlyerView::StartFlyerAnimation(Vec2 startPosition, Vec2 endPosition, float seconds) {
    // The wait still lasts for the flight's travel time, since the caller slides its cards
    // meanwhile.
    if (!card) {
        co_await delaySeconds(seconds);
        co_return;
    }
    SceneObject& flyer = *card->object();
    const Action<float> scale = [&](float value) { flyer.setScale(value); };
    const Action<float> travel = [&](float share) { flyer.setLocalPosition(mix(startPosition, endPosition, share)); };
    // Cleared before the animations start, because the card may report its placement before the
    // wait at the end; the flag keeps that report.
    m_placed = false;
    flyer.setActive(true);
    travel(0);

    card->PlaySeasonRoomAnimation1();
    co_await AnimateAnyValue::AnimateRoutineWithEase(1, flyingScale, scaleSeconds, AnimateAnyValue::EaseOut, scale);
    co_await AnimateAnyValue::AnimateRoutineWithEase(0, 1, seconds, smoothStep, travel);
    co_await delay(hoverMs);
    card->PlaySeasonRoomAnimation2();
    co_await AnimateAnyValue::AnimateRoutineWithEase(flyingScale, 1, scaleSeconds, AnimateAnyValue::EaseOut, scale);
    co_await until([this] { return m_placed; });
    HideFlyer();
}

// `card` is emptied before the object is destroyed, so a second call does nothing.
void SeasonRoomFlyerView::HideFlyer() {
    if (const Ref<LocationCardView> flyer = std::exchange(card, nullptr)) {
        flyer->object()->destroy();
    }
}

} // namespace quorvel
