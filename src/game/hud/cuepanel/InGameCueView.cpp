/*
 * Draws one cue card in the in-game list and keeps the data it was given. SetCueData fills the
 * picture, border, stars, level and figures in one go; the panel later reads the same data back to
 * find and equip the cue.
 */
#include "game/hud/cuepanel/InGameCueView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/hud/cuepanel/InGameCueStatsView.h"
#include "game/model/content/CueBorder.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {
namespace {
// Differs from the 0 that SetCueData uses for a cue without a bookmark: one just removed stays
// faintly visible.
constexpr float removedBookmarkOpacity = 0.6F;
}

REGISTER_COMPONENT(InGameCueView);

void InGameCueView::bind(Binder& scene) {
    scene.field("m_inUseTab", m_inUseTab);
    scene.field("m_bookmark", m_bookmark);
    scene.field("m_statsOverlay", m_statsOverlay);
    scene.field("m_cueBattery", m_cueBattery);
    scene.field("m_starView", m_starView);
    scene.field("m_cueImage", m_cueImage);
    scene.field("m_borderOrdinary", m_borderOrdinary);
    scene.field("m_chargeAmountLabel", m_chargeAmountLabel);
    scene.field("m_cardLevel", m_cardLevel);
    scene.field("m_cardName", m_cardName);
    scene.handler("OnClickUse", &InGameCueView::OnClickUse);
    scene.handler("OnClickBookmark", &InGameCueView::OnClickBookmark);
}

void InGameCueView::SetCueData(vOInGameCueCardData data) {
    m_cueData = std::move(data);
    // An id without an entry leaves the picture and name as they were; the rest of the card is
    // still filled.
    if (const auto* resource = CueListImageResource::Database::GetCueByBundleId(m_cueData.Id)) {
        m_cueData.CueSprite = resource->GetCueCardSprite();
        m_cueImage->setSprite(m_cueData.CueSprite);
        m_cardName->setText(resource->GetLocalizedName());
    }
    if (const auto* border = CueBorder::Database::GetCueBorderById(m_cueData.Type))
        m_borderOrdinary->setSprite(border->GetSprite());

    m_bookmark->setOpacity(m_cueData.IsBookmarked ? 1 : 0);
    // Type holds the rarity as a number, so it picks both the border above and the count of star
    // slots here.
    m_starView->showRank(m_cueData.Type, m_cueData.Level);
    m_cardLevel->setText(std::to_string(m_cueData.Level));
    m_statsOverlay->SetCueData(m_cueData);
    UpdateChargeAmount(QuorvelTools::FormatNumberWithSuffix(m_cueData.ChargeAmount));
}

void InGameCueView::UpdateChargeAmount(std::string_view text) const {
    m_chargeAmountLabel->setText(text);
}

void InGameCueView::ShowBattery(bool shown) const {
    m_cueBattery->setActive(shown);
}

// The share is used directly as the image's fill.
void InGameCueView::SetBatteryProgress(float share) const {
    m_cueBattery->setFillAmount(share);
}

void InGameCueView::ShowStatsOverlay(bool shown) const {
    m_statsOverlay->setActive(shown);
}

void InGameCueView::OnClickBookmark() {
    // Changes this card's own copy of the data and nothing beyond it.
    m_cueData.IsBookmarked = !m_cueData.IsBookmarked;
    m_bookmark->setOpacity(m_cueData.IsBookmarked ? 1 : removedBookmarkOpacity);
}

} // namespace quorvel
