/*
 * Fills in the banner's text and starts its intro, and registers Hide by name so that the scene
 * can take the banner down.
 */
#include "game/hud/BallTypeView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(BallTypeView);

void BallTypeView::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.field("m_title", m_title);
    scene.field("m_description", m_description);
    scene.handler("Hide", &BallTypeView::Hide);
}

void BallTypeView::Show() {
    setActive(true);
    m_animator->setTrigger("Intro");
}

void BallTypeView::ShowTitleWithDescription(std::string_view title, std::string_view description) const {
    // Either may hold a player's name.
    m_title->setPlainText(title);
    m_description->setPlainText(description);
    // ShowTitle arrives here with an empty description: the second line is then switched off, and
    // the next non-empty description switches it on again.
    m_description->setActive(!description.empty());
}

} // namespace quorvel
