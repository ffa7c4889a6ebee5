/*
 * Centres timer displays in two ways: one component places a single text in the middle of its
 * parent, the other lines up an icon and a text with a horizontal layout. Both finish by centring
 * the letters themselves.
 */
#include "game/ui/text/TimerCentering.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(AutoCenterTimerText);
REGISTER_COMPONENT(AutoCenterTimerUI);

namespace {

constexpr Vec2 middle{0.5F, 0.5F};

void centerLetters(const Ref<Text>& text) {
    if (text)
        text->centerLetters();
}

} // namespace

void AutoCenterTimerText::bind(Binder& scene) {
    scene.optional("rectTransform", rectTransform);
    scene.optional("textComponent", textComponent);
}

void AutoCenterTimerText::onStart() {
    if (!rectTransform)
        rectTransform = object();
    if (!textComponent)
        textComponent = component<Text>();
    CenterText();
}

void AutoCenterTimerText::CenterText() {
    if (rectTransform) {
        // With anchors and pivot both in the middle, a zero offset puts the object's centre on its
        // parent's centre.
        rectTransform->setAnchors(middle, middle);
        rectTransform->setPivot(middle);
        rectTransform->setAnchoredPosition({});
    }
    centerLetters(textComponent);
}

void AutoCenterTimerText::UpdateTextAndCenter(std::string_view text) {
    if (!textComponent)
        return;
    // The text is set first, so that the centring works on the new letters.
    textComponent->setText(text);
    CenterText();
}

void AutoCenterTimerUI::bind(Binder& scene) {
    scene.optional("textComponent", textComponent);
    scene.optional("imageComponent", imageComponent);
}

void AutoCenterTimerUI::CenterElements() {
    if (!component<HorizontalLayout>())
        object()->addComponent<HorizontalLayout>();
    component<HorizontalLayout>()->alignment = middle;
    // An existing cell keeps its sizes; otherwise the icon's current size becomes its preferred
    // one, and later calls leave that alone.
    if (imageComponent && !imageComponent->component<LayoutElement>()) {
        const Ref<LayoutElement> cell = imageComponent->addComponent<LayoutElement>();
        cell->preferredWidth = imageComponent->width();
        cell->preferredHeight = imageComponent->height();
    }
    centerLetters(textComponent);
}

} // namespace quorvel
