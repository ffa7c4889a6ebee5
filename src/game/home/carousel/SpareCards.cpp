#include "game/home/carousel/SpareCards.h"

#include <algorithm>

namespace quorvel {

namespace {

/// The milliseconds of a frame's slice of a card's items.
constexpr int sliceMilliseconds = 6;

} // namespace

void SpareCards::makeAhead(std::vector<Planned> cards, Ref<SceneObject> holder) {
    m_holder = std::move(holder);
    m_planned.insert(m_planned.end(), std::make_move_iterator(cards.begin()), std::make_move_iterator(cards.end()));
    if (!m_making.isRunning())
        m_making = makeAll();
}

Task SpareCards::makeAll() {
    co_await nextFrame();
    while (!m_planned.empty() && m_holder) {
        const int frames = m_planned.front().frames;
        m_currentCard = std::move(m_planned.front().card);
        m_planned.pop_front();
        m_current = std::make_unique<TemplateInSteps>(m_currentCard, m_holder);
        for (int frame = 1; frame <= frames; ++frame) {
            // A card that was taken while it was being made was finished then.
            if (m_current && m_holder && m_current->step(frame == frames, sliceMilliseconds)) {
                m_ready.emplace_back(m_currentCard.name(), m_current->made());
                m_current.reset();
            }
            co_await nextFrame();
        }
    }
}

Ref<SceneObject> SpareCards::take(const Template& card) {
    std::erase_if(m_ready, [](const auto& ready) { return !ready.second; });
    const auto ready = std::ranges::find(m_ready, card.name(), [](const auto& spare) { return spare.first; });
    if (ready != m_ready.end()) {
        Ref<SceneObject> taken = ready->second;
        m_ready.erase(ready);
        return taken;
    }
    if (m_current && m_holder && m_currentCard.name() == card.name()) {
        m_current->step(true, sliceMilliseconds);
        return std::exchange(m_current, nullptr)->made();
    }
    return {};
}

} // namespace quorvel
