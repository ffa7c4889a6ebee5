/*
 * Runs one column of timed cards: a single card stands at the presenter point until its time is
 * up, then it slides out while the next slides in. AddChild fills the list, and ArrangeChildren
 * must follow, since it places the cards and, through StartMove, resumes or starts the slot kept
 * in the preferences. CalculateTime is ticked from outside and calls Forward once no time is left.
 * The slide ends in ProcessIndex, which moves the stored state on and lets the ticks count again.
 */
#include "game/shop/tab/ContainerReelView.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/shop/ReelSlotStart.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shop/cards/ShopCardViewV2.h"
#include "game/ui/tweens/QuorvelTweener.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

#include <cstdlib>

namespace quorvel {

REGISTER_COMPONENT(ContainerReelView);

namespace {

enum Point { Entry, Presenter, Exit };

// Zero for a card without data or without an offer, so StartMove takes its slot for finished and
// moves on at once.
std::int64_t durationOf(const ShopCardViewV2& card) {
    const auto& data = card.Data();
    return data && data->ShopOffer ? data->ShopOffer->m_nDuration : 0;
}

// StartMove tests only whether the slot key exists, so its text carries no state. Saving is left
// to the caller, which can then cover several writes with one save.
void storeSlot(const std::string& slotKey, std::int64_t start) {
    Preferences::setString(slotKey, slotKey);
    ReelSlotStart::store(ContainerReelView::startKey(slotKey), start);
}

} // namespace

std::string ContainerReelView::indexKey(int column) {
    return fmt::format("COL{}_INDEX", column);
}

std::string ContainerReelView::slotKey(int column, int index) {
    return fmt::format("COL{}_{}", column, index);
}

void ContainerReelView::bind(Binder& scene) {
    scene.field("m_reelContainer", m_reelContainer);
    scene.field("m_refPoints", m_refPoints);
}

void ContainerReelView::Initialize() {
    m_didInitialized = true;
    setActive(true);
}

// The cards go, but the preferences stay, so a refilled column resumes the same slot.
void ContainerReelView::Hide() {
    setActive(false);
    EmptyChildren();
}

Ref<ShopCardViewV2> ContainerReelView::AddChild(const Template& cardTemplate,
                                                const std::shared_ptr<vOShopCardDataV2>& data) {
    if (!m_reelContainer)
        return nullptr;
    m_reelContainer->setActive(true);
    Ref<ShopCardViewV2> card = cardTemplate.instantiate<ShopCardViewV2>(m_reelContainer);
    card->object()->setScale(1);
    card->SetData(data);
    card->IsInReel = true;
    card->FromReel = true;
    card->ReelColumn = data->ReelColumn;
    card->SetDetails();
    // Forward uses this component on every card it slides without testing for it.
    card->object()->addComponent<QuorvelTweener>();
    m_cardList.push_back(card);
    return card;
}

// A negative index, which only a damaged file holds, counts as the first card.
void ContainerReelView::readIndex(bool withFirstSlotKey) {
    const std::string key = indexKey(ColumnId);
    if (Preferences::hasKey(key)) {
        m_index = Preferences::getInt(key);
        if (m_index < 0) {
            m_index = 0;
            Preferences::setInt(key, 0);
            Preferences::save();
        }
        // Column 1 at index 2 reads its index from COL1_INDEX and its slot from COL1_2.
        m_keyString = slotKey(ColumnId, m_index);
        return;
    }
    m_index = 0;
    if (withFirstSlotKey)
        m_keyString = slotKey(ColumnId, 0);
    Preferences::setInt(key, 0);
    Preferences::save();
}

// A missing or unset point counts as the origin, so a column with fewer than three points still
// gets a position for each card.
Vec2 ContainerReelView::point(int which) const {
    return which < static_cast<int>(m_refPoints.size()) && m_refPoints[which] ? m_refPoints[which]->localPosition()
                                                                              : Vec2{};
}

void ContainerReelView::ArrangeChildren() {
    readIndex(false);
    const int count = static_cast<int>(m_cardList.size());
    // With a stored index of 3 and 2 cards left, ProcessIndex wraps to 0, drops the keys of slot 3
    // and stores the new index. The second call then passes this test, so the recursion goes one
    // level deep.
    if (count > 0 && m_index >= count) {
        // The column has lost cards since the index was stored: it starts over.
        ProcessIndex();
        ArrangeChildren();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> card = m_cardList[i]->object();
        card->setLocalPosition(point(i == m_index ? Presenter : i < m_index ? Entry : Exit));
        card->setActive(i == m_index);
    }
    StartMove();
}

// Needs an index inside the list; StartMove and ProcessIndex bring it into range first.
void ContainerReelView::makeCurrent() {
    currentView = m_cardList[static_cast<std::size_t>(m_index)];
    currentShopData = currentView->Data();
    m_currentDuration = durationOf(*currentView);
}

void ContainerReelView::StartMove() {
    if (m_cardList.empty())
        return;
    // Ticks are ignored until the slot is settled. Counting resumes below when time is left,
    // otherwise in ProcessIndex after the slide.
    m_canCompute = false;
    readIndex(true);

    const std::int64_t now = Clock::utcMillis();
    // A slot already started keeps its start, so time spent away from the shop counts. With a
    // duration of 60,000 ms and a start 70,000 ms ago, the card is moved on at once.
    if (Preferences::hasKey(m_keyString)) {
        m_durationStart = ReelSlotStart::read(startKey(m_keyString));
    } else {
        m_durationStart = QuorvelTools::GetTimestamp();
        storeSlot(m_keyString, m_durationStart);
        Preferences::save();
    }
    // A start that lies in the future, as after the clock was set back, counts as time elapsed
    // too: 4,000 ms ahead gives 4,000.
    const std::int64_t elapsed = std::abs(now - m_durationStart);

    if (m_index >= static_cast<int>(m_cardList.size()))
        m_index = 0;
    makeCurrent();
    if (m_currentDuration - elapsed <= 0)
        Forward();
    else
        m_canCompute = true;
}

void ContainerReelView::CalculateTime(std::int64_t now) {
    if (!m_canCompute || !currentView)
        return;
    // With a start of 1,000,000, a duration of 60,000 and now at 1,045,000, there are 15,000 ms
    // left.
    const std::int64_t remaining = m_currentDuration + m_durationStart - now;
    currentView->m_durationStart = m_durationStart;
    if (remaining <= 0) {
        // Must be off before the slide begins, or the next tick would find the time still up and
        // start a second slide.
        m_canCompute = false;
        currentView->SetTimerText("", false);
        Forward();
        return;
    }
    currentView->SetTimerText(QuorvelTools::GetRemainingTimeFormat(TimeSpan(remaining)), false);
}

void ContainerReelView::Forward() {
    const int count = static_cast<int>(m_cardList.size());
    if (count == 0)
        return;
    if (m_index >= count)
        m_index = 0;
    // A single card has nothing to change places with, so its slot simply starts again with a full
    // duration.
    if (count == 1) {
        ProcessIndex();
        return;
    }
    if (m_index < 0)
        return;
    // Wraps as ProcessIndex does, so the card that slides in is the one made current later: of 3
    // cards, index 2 is followed by 0. The index itself still names the leaving card during the
    // slide.
    const int next = m_index + 1 < count ? m_index + 1 : 0;
    const auto slide = [](const Ref<ShopCardViewV2>& card, Vec2 from, Vec2 to, Action<Ref<SceneObject>> done) {
        card->object()->setActive(true);
        card->object()->component<QuorvelTweener>()->MoveGameObject(from, to, std::move(done));
    };
    slide(m_cardList[m_index], point(Presenter), point(Exit), guarded(this, &ContainerReelView::OnDoneTween));
    // Only the arrival of this card moves the index on; the end of the other slide just hides the
    // card that left.
    slide(m_cardList[next], point(Entry), point(Presenter), guarded(this, &ContainerReelView::PresenterCardDoneTween));
}

void ContainerReelView::PresenterCardDoneTween(const Ref<SceneObject>& /*card*/) {
    ProcessIndex();
}

void ContainerReelView::OnDoneTween(const Ref<SceneObject>& card) {
    if (card)
        card->setActive(false);
}

void ContainerReelView::ProcessIndex() {
    const int count = static_cast<int>(m_cardList.size());
    if (count == 0)
        return;
    m_index = m_index + 1 >= count ? 0 : m_index + 1;
    makeCurrent();

    // Goes by the old key string, so it has to come before that string changes, or the finished
    // slot's keys would stay behind.
    Preferences::deleteKey(m_keyString);
    Preferences::deleteKey(startKey(m_keyString));
    Preferences::deleteKey(indexKey(ColumnId));

    m_keyString = slotKey(ColumnId, m_index);
    m_durationStart = QuorvelTools::GetTimestamp();
    storeSlot(m_keyString, m_durationStart);
    Preferences::setInt(indexKey(ColumnId), m_index);
    Preferences::save();
    m_canCompute = true;
}

// The column forgets its current card too, so that no tick reaches a card that is gone.
void ContainerReelView::EmptyChildren() {
    m_canCompute = false;
    currentView = nullptr;
    currentShopData.reset();
    // The list is emptied before the cards go, so a slide that ended during the loop would find no
    // cards and ProcessIndex would return without touching the stored slot.
    for (const auto cards = std::exchange(m_cardList, {}); const auto& card : cards) {
        if (!card)
            continue;
        if (const auto mover = card->object()->component<QuorvelTweener>())
            mover->StopMoving();
        card->object()->destroy();
    }
}

} // namespace quorvel
