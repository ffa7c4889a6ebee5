/*
 * Slides the row's cards by hand while a flyer carries one of them to a new place. The caller
 * fills the card list and the two indices first, since the scroll and the flight both work from
 * them. Both stages lock the scroller, and the flight also switches the layout off; neither undoes
 * this, so the sequence must end with `RestoreScroll`.
 */
#include "game/home/carousel/SeasonRoomControllerView.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "game/home/carousel/CarouselScroller.h"
#include "game/home/carousel/SeasonRoomFlyerView.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/SeasonRoomManager.h"

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(SeasonRoomControllerView);

namespace {

// By index in the row; later ones take the last.
constexpr std::array scrollPositions{0.0F, 0.23F, 0.45F, 0.66F, 0.88F, 1.0F};

} // namespace

void SeasonRoomControllerView::bind(Binder& scene) {
    scene.field("m_scroller", m_scroller);
    scene.field("m_content", m_content);
    scene.field("m_seasonRoomFlyerView", m_seasonRoomFlyerView);
}

// The target must lie beyond the card's own place: flyer 1 with renderer 2 is already there (2 < 2
// fails), while renderer 3 lets it fly.
bool SeasonRoomControllerView::canFly() const {
    return StartMoveFlyerIndex >= 0 && StartMoveFlyerIndex + 1 < std::min(StartMoveRendererIndex, cardCount());
}

Ref<SceneObject> SeasonRoomControllerView::cardAt(int index) const {
    return LocationCardList.at(static_cast<std::size_t>(index))->object();
}

Ref<SceneObject> SeasonRoomControllerView::landingCard() const {
    return cardAt(std::min(StartMoveRendererIndex, cardCount() - 1));
}

Routine SeasonRoomControllerView::ScrollToNormalizedPosition(int index) {
    CarouselScroller::Elements inView;
    if (canFly())
        inView = {cardAt(StartMoveFlyerIndex), landingCard()};
    else if (index >= 0 && index < cardCount())
        inView = {cardAt(index)};
    const std::size_t slot = std::min(static_cast<std::size_t>(std::max(index, 0)), scrollPositions.size() - 1);
    m_scroller->setLocked(true);
    co_await m_scroller->glideTo(scrollPositions[slot], inView);
}

Routine SeasonRoomControllerView::StartSeasonRoomAnimation() {
    if (!canFly())
        co_return;
    m_scroller->setLocked(true);
    // The positions read below must be current, so the layout runs once more before it is switched
    // off.
    LayoutRule::applyAll();
    m_content->setEnabled(false);

    // `canFly` has made sure that there are at least two cards.
    const float spacing = cardAt(1)->localPosition().x - cardAt(0)->localPosition().x;
    const Vec2 landing = landingCard()->localPosition();
    m_hiddenCard = cardAt(StartMoveFlyerIndex);
    m_hiddenCard->setOpacity(0);

    // At the end of the row no slot can open, so there the others close up under the flight.
    const bool opensSlot = StartMoveRendererIndex < cardCount();
    m_slide =
        startRoutine(opensSlot ? slide(StartMoveRendererIndex, spacing) : slide(StartMoveFlyerIndex + 1, -spacing));
    if (SeasonRoomManager::Instance().IsSeasonRoomLocked())
        m_seasonRoomFlyerView->ForceLock();
    co_await m_seasonRoomFlyerView->StartFlyerAnimation(m_hiddenCard->localPosition(), landing, RENDERER_MOVE_TIME);

    m_hiddenCard->setLocalPosition(landing);
    m_hiddenCard->setOpacity(1);
    // Flyer 1 and renderer 4 in a row of six: cards 4 and 5 have moved one place right, and card 1
    // now stands at the old place 4. Sliding the cards from 1 on back by one gives the order 0, 2,
    // 3, 1, 4, 5.
    if (opensSlot)
        co_await slide(StartMoveFlyerIndex, -spacing);
}

Routine SeasonRoomControllerView::slide(int startIndex, float distance) {
    for (float elapsed = 0, done = 0; done < 1;) {
        co_await nextFrame();
        elapsed += Clock::deltaTime();
        // Adding only the growth since the last frame moves each card by `distance` from wherever
        // it stood.
        const float before = std::exchange(done, smoothStep(elapsed / RENDERER_MOVE_TIME));
        for (int index = startIndex; index < cardCount(); ++index)
            cardAt(index)->setLocalPosition(cardAt(index)->localPosition() + Vec2{distance * (done - before), 0});
    }
}

// This also works with no flight under way: the hidden card is exchanged for null, so a second
// call finds none.
void SeasonRoomControllerView::RestoreScroll() {
    m_slide.cancel();
    m_seasonRoomFlyerView->HideFlyer();
    if (const Ref<SceneObject> card = std::exchange(m_hiddenCard, nullptr))
        card->setOpacity(1);
    LocationCardList.clear();
    m_content->setEnabled(true);
    m_scroller->setLocked(false);
}

} // namespace quorvel
