/*
 * Darkens the case image, hides its cover, glow and progress bar, and keeps a gem price current
 * while the shadow is on. StartReveal() and HideReveal() flip the images and m_canComputeTime
 * together, and the per-frame update does nothing while that flag is off. The price follows from
 * the time left on the current room's reward, so none is written until LocationData is set.
 */
#include "game/rooms/card/StartNowShadow.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/records/vOLocationData.h"
#include "game/rooms/TimeLeft.h"
#include "game/shop/GemPrice.h"

namespace quorvel {

REGISTER_COMPONENT(StartNowShadow);

namespace {
constexpr Color shadow{0, 0, 0, 130.0F / 255};
constexpr Color untinted{1, 1, 1, 1};
} // namespace

void StartNowShadow::bind(Binder& scene) {
    scene.field("m_lootCase", m_lootCase);
    scene.field("m_lootCover", m_lootCover);
    scene.field("m_lootGlow", m_lootGlow);
    scene.field("m_progressBar", m_progressBar);
    scene.field("m_revealNowInfo", m_revealNowInfo);
}

void StartNowShadow::StartReveal() {
    // Must come first: UpdateTime() returns at once unless the flag is set. Calling it here puts
    // the price up without waiting for the next update.
    setShadowed(true);
    UpdateTime();
}

void StartNowShadow::HideReveal() {
    setShadowed(false);
}

void StartNowShadow::setShadowed(bool shadowed) {
    m_canComputeTime = shadowed;
    m_lootCase->setColor(shadowed ? shadow : untinted);
    m_lootCover->setActive(!shadowed);
    m_lootGlow->setActive(!shadowed);
    m_progressBar->setActive(!shadowed);
}

void StartNowShadow::UpdateTime() {
    if (!m_canComputeTime || !LocationData || !LocationData->CurrentRoom)
        return;
    const RoomReward& reward = LocationData->CurrentRoom->getReward();
    // When no time is left the text keeps its last price.
    if (const auto left = TimeLeft::of(reward.getRewardStartTime(), reward.getRewardEndTime()))
        m_revealNowInfo->setText(gemPriceText(QuorvelTools::GetGemValue(left->span)));
}

} // namespace quorvel
