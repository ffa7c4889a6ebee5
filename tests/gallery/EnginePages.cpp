/*
 * Holds a small sample component for the engine and the pages that show it and an empty stage. The
 * scene fills the component's fields and calls its handlers by the names given in bind; waking
 * counts the launch and subscribes to the name field, and most handlers end in a line of status
 * text.
 */
#include "driver/Gallery.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace tindral {

namespace {

class EngineSampleView : public Component {
    // The strings are what the scene refers to, so renaming one here means renaming it there too.
    void bind(Binder& scene) override {
        scene.field("m_status", m_status);
        scene.field("m_launches", m_launches);
        scene.field("m_name", m_name);
        scene.field("m_cover", m_cover);
        scene.field("m_animator", m_animator);
        scene.handler("Show", &EngineSampleView::Show);
        scene.handler("OnClickRoll", &EngineSampleView::OnClickRoll);
        scene.handler("OnClickCover", &EngineSampleView::OnClickCover);
        scene.handler("OnRolled", &EngineSampleView::OnRolled);
    }

    // Uses the bound fields, so binding has to come first. A stored count of 4 is saved as 5 and
    // shown as "Launch 5".
    void onWake() override {
        const int launches = Preferences::getInt("sampleLaunches") + 1;
        Preferences::setInt("sampleLaunches", launches);
        m_launches->setText(fmt::format("Launch <color=#ffc940>{}</color>", launches));
        m_name->submitted.add(this, &EngineSampleView::greet);
    }

    // Set as plain text, unlike the coloured launch count, so tags typed into the name field
    // appear as typed.
    void Show(const std::string& status) { m_status->setPlainText(status); }
    void OnClickRoll() { m_animator->setTrigger("roll"); }
    void OnClickCover(bool covered) { m_cover->setActive(covered); }
    void OnRolled() { Show("Rolled"); }
    void greet(const std::string& name) { Show("Hello, " + name); }

    Ref<Text> m_status;
    Ref<Text> m_launches;
    Ref<InputField> m_name;
    Ref<SceneObject> m_cover;
    Ref<Animator> m_animator;
};

} // namespace

REGISTER_COMPONENT(EngineSampleView);

GALLERY_PAGE(Empty) {
    page.stage();
}

GALLERY_PAGE(EngineSample) {
    page.show("EngineSample");
}

} // namespace tindral
