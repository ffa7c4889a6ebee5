/*
 * Connects taps on cue cards to the details dialog and drives the selectable wrapper around such a
 * card. A card passes its data object and itself to the dialog, so both work on one shared record.
 * The wrapper forwards its data to the inner card and keeps its picked state in a flag that its
 * two marks mirror.
 */
#include "game/cues/cards/HomeCueCardView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cues/details/CueCardsDialogView.h"

namespace quorvel {

REGISTER_COMPONENT(HomeCueCardView);
REGISTER_COMPONENT(CueSelectView);

void HomeCueCardView::bind(Binder& scene) {
    CueCardViewBase::bind(scene);
    scene.handler("OnClickBookmark", &HomeCueCardView::OnClickBookmark);
}

void HomeCueCardView::OnClick() {
    if (!m_cueData)
        return;
    PreSelect(m_cueData->Id);
    CueCardsDialogView::Open(m_cueData, Ref<HomeCueCardView>(this));
    AnalyticsManager::Instance().CueClick(std::to_string(m_cueData->Id));
    SetHasBreadCrumbs(false);
}

void HomeCueCardView::ChangeArrowMaterialToNone() const {
    if (m_upArrowImage)
        m_upArrowImage->object()->set("animated", false);
}

void CueSelectView::bind(Binder& scene) {
    scene.field("m_lineSelect", m_lineSelect);
    scene.field("m_check", m_check);
    scene.field("m_cueCardView", m_cueCardView);
    scene.handler("OnSelect", &CueSelectView::OnSelect);
}

void CueSelectView::onStart() {
    m_cueCardView->DisableBookmark(true);
    m_cueCardView->DisableInUse(true);
    // Applies a selection that was set before the start.
    m_lineSelect->setActive(m_isSelected);
    m_check->setActive(m_isSelected);
}

void CueSelectView::Show() const {
    m_cueCardView->DisableBookmark(true);
    m_cueCardView->DisableProgressBar(false);
    m_cueCardView->UpdateBookmarkDisplay(false);
}

void CueSelectView::SetIsSelected(bool value) {
    m_isSelected = value;
    m_lineSelect->setActive(value);
    m_check->setActive(value);
}

void CueSelectView::SetCueData(std::shared_ptr<vOCueCardData> data) {
    // The parameter is empty after the move, so the lines below must read the member.
    m_cueData = std::move(data);
    m_cueCardView->SetCueData(m_cueData);
    m_cueCardView->SetDetailsFromResource();
}

} // namespace quorvel
