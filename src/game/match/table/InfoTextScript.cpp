/*
 * Shows a text and wipes it on the first update after its deadline.
 */
#include "game/match/table/InfoTextScript.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(InfoTextScript);

void InfoTextScript::bind(Binder& scene) {
    scene.field("m_cTextComponent", m_cTextComponent);
}

void InfoTextScript::setText(std::string_view text, float timeout) {
    m_cTextComponent->setText(text);
    // A new text replaces the old deadline, so it gets its full time.
    m_clearTime = Clock::time() + timeout;
}

void InfoTextScript::clearText() {
    m_cTextComponent->setText({});
    // Without a deadline, onUpdate does not clear again in every frame.
    m_clearTime.reset();
}

void InfoTextScript::onUpdate() {
    if (m_clearTime && Clock::time() > *m_clearTime)
        clearText();
}

} // namespace quorvel
