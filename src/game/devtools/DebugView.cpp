/*
 * Shows the text gathered by the model on screen and lets a developer hide or clear it. A message
 * is appended to the model, whose event carries the whole text, and the view replaces its label
 * with that. Whether the view takes part is settled on waking, from the scene's flag and the
 * developer switch; otherwise it turns its object off and ignores logs and clicks.
 */
#include "game/devtools/DebugView.h"

#include "base/Instances.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/devtools/DebugViewModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"

namespace quorvel {

REGISTER_COMPONENT(DebugView);

DebugViewModel& DebugViewModel::GetInstance() {
    return tindral::instanceOf<DebugViewModel>();
}

void DebugViewModel::AddMessage(std::string_view message) {
    Contents.append(message);
    Contents += '\n';
    AddLogEvent(Contents);
}

void DebugView::bind(Binder& scene) {
    scene.field("debugText", debugText);
    scene.field("panel", panel);
    scene.field("activate", activate);
    scene.handler("OnClick", &DebugView::OnClick);
    scene.handler("OnClear", &DebugView::OnClear);
}

void DebugView::onWake() {
    _isActive = activate && features().m_developerKeys;
    isVisible = _isActive;
}

void DebugView::onStart() {
    if (!_isActive && isActiveInHierarchy())
        setActive(false);
    DebugViewModel::GetInstance().AddLogEvent.add(this, &DebugView::OnAddLog1);
    // The event brings only later messages, so text added before this point is fetched here.
    debugText->setPlainText(DebugViewModel::GetInstance().Contents);
}

void DebugView::onUpdate() {
    // Repeated on each update, so an object that is switched on again does not stay on.
    if (!_isActive && isActiveInHierarchy())
        setActive(false);
}

void DebugView::AddLog(const std::string& message) {
    if (_isActive)
        debugText->setPlainText(message);
}

void DebugView::OnAddLog1(const std::string& value) {
    if (_isActive)
        AddLog(value);
}

void DebugView::OnClick() {
    if (!_isActive)
        return;
    isVisible = !isVisible;
    panel->setActive(isVisible);
}

void DebugView::OnClear() {
    if (!_isActive)
        return;
    DebugViewModel::GetInstance().Clear();
    debugText->setPlainText("");
    AddLog("");
}

void DebugView::Enabled() {
    setActive(_isActive);
}

} // namespace quorvel
