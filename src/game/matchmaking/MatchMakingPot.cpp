/*
 * Counts the pot's label up over a fixed time, started by a coin that hits and not by the coins'
 * release. A new search resets the pot and hooks both coin streams; the first collision then arms
 * the fill, and the frame update advances it until its time is over. In separate mode the player's
 * own coins fly soon after the search starts, otherwise both streams wait for payIn().
 */
#include "game/matchmaking/MatchMakingPot.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shell/CoreManager.h"
#include "game/ui/effects/ParticleCollisionDetector.h"

namespace quorvel {

REGISTER_COMPONENT(MatchMakingPot);

namespace {

constexpr float fillSeconds = 1.2F;
constexpr int ownCoinsDelay = 500;

std::int64_t GetPrizePot() {
    const auto& room = applicationModel().CurrentRoomData;
    return room ? room->EntryFee : 0;
}

} // namespace

void MatchMakingPot::bind(Binder& scene) {
    scene.field("m_prizePotControl", m_prizePotControl);
    scene.field("prizePotLabel", prizePotLabel);
    scene.field("m_prizePotRotatingGlow", m_prizePotRotatingGlow);
    scene.field("m_particlePlayer", m_particlePlayer);
    scene.field("m_particleOpponent", m_particleOpponent);
    scene.field("m_separateGoldPotAnimation", m_separateGoldPotAnimation);
}

void MatchMakingPot::onWake() {
    CoreManager::Instance().DataManager.WagerUpdate.add(this, &MatchMakingPot::OnWagerUpdate);
}

Task MatchMakingPot::begin() {
    ResetParticleSequence();
    m_scoreIsFilling = false;
    // The first fill is the player's own stake, so nothing is counted before it.
    m_goldAnimationCount = 1;
    UpdatePrizePot(0);
    m_prizePotControl->setTrigger("Hide");
    // The joint pot stops here, and gets its intro in payIn().
    if (!m_separateGoldPotAnimation)
        co_return;
    co_await delay(ownCoinsDelay);
    m_particlePlayer->setActive(true);
    m_prizePotControl->setTrigger("Intro");
}

void MatchMakingPot::payIn() {
    m_particlePlayer->setActive(true);
    m_particleOpponent->setActive(true);
    if (!m_separateGoldPotAnimation)
        m_prizePotControl->setTrigger("Intro");
}

void MatchMakingPot::ResetParticleSequence() {
    m_prizePotRotatingGlow->setActive(false);
    for (const auto& stream : {m_particlePlayer, m_particleOpponent}) {
        stream->setActive(false);
        // Handlers left from an earlier search go first, or one coin would call back several
        // times.
        stream->ParticleCollision.removeAll(this);
        // Only the first coin counts: of each stream for the separate pot, else of both.
        stream->ParticleCollision.add(this, [this, stream] {
            for (const auto& other : {m_particlePlayer, m_particleOpponent})
                if (other == stream || !m_separateGoldPotAnimation)
                    other->ParticleCollision.removeAll(this);
            OnParticleCollided();
        });
    }
}

void MatchMakingPot::OnWagerUpdate() {
    // Lifts the amount the next fill starts from by one stake.
    ++m_goldAnimationCount;
}

void MatchMakingPot::OnParticleCollided() {
    // Coins that land during a fill must not set its clock back.
    if (std::exchange(m_scoreIsFilling, true))
        return;
    m_elapsedTime = 0;
    m_prizePotRotatingGlow->setActive(true);
}

void MatchMakingPot::onUpdate() {
    if (!m_scoreIsFilling)
        return;
    m_elapsedTime += Clock::deltaTime();
    // The flag drops before the label is written, so the last frame still shows the full amount.
    m_scoreIsFilling = m_elapsedTime < fillSeconds;
    // With a fee of 100 and a count of 2, the separate pot runs from 100 to 200 and shows 150
    // halfway. The joint pot runs from 0 to 200.
    const std::int64_t counted = m_separateGoldPotAnimation ? GetPrizePot() * (m_goldAnimationCount - 1) : 0;
    const std::int64_t arriving = m_separateGoldPotAnimation ? GetPrizePot() : GetPrizePot() * 2;
    const double share = clamp01(m_elapsedTime / fillSeconds);
    UpdatePrizePot(counted + static_cast<std::int64_t>(share * static_cast<double>(arriving)));
}

void MatchMakingPot::UpdatePrizePot(std::int64_t value) const {
    // Zero leaves the label blank, as at the start of a search or without a room.
    prizePotLabel->setText(value > 0 ? QuorvelTools::FormatNumberWithSuffix(value) : "");
}

} // namespace quorvel
