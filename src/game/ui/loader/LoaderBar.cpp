/*
 * Writes the same figure to both texts and sets how far the bar is filled. Callers pass the fill
 * as a share, such as 0.45 for 45 of 100.
 */
#include "game/ui/loader/LoaderBar.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvel {

void LoaderBar::bind(Binder& scene) {
    scene.field("m_loadingBar", m_loadingBar);
    scene.field("m_loadingInfoBlack", m_loadingInfoBlack);
    scene.field("m_loadingInfoWhite", m_loadingInfoWhite);
}

void LoaderBar::show(std::string_view figure, float fill) const {
    m_loadingInfoBlack->setText(figure);
    m_loadingInfoWhite->setText(figure);
    m_loadingBar->setFillAmount(fill);
}

} // namespace quorvel
