/*
 * Plays one of three reward trails when a matching signal arrives. The shared instance subscribes
 * at its start and then hides. A signal clears the previous trail, shows the overlay, reads the
 * message from the payload and starts the trail; the end of the animation clears and hides
 * everything again.
 */
#include "game/ui/trail/AnimationRootManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "files/JsonText.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/LastingInstance.h"
#include "game/ui/animation/BasicAnimationHandler.h"

#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(AnimationRootManager);

namespace {

// Gives an empty text when the member is absent or no string, and also when the payload could not
// be parsed, since find on anything but an object returns end().
std::string textMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace

void AnimationRootManager::bind(Binder& scene) {
    // The names follow the order of m_trails, so reordering that array means reordering these too.
    auto& [gem, gold, both] = m_trails;
    scene.field("animationHandlerResourceTrail", animationHandlerResourceTrail);
    scene.field("m_resourceTrailContainer", m_resourceTrailContainer);
    scene.field("m_trailAnimController", m_trailAnimController);
    scene.field("m_gemTrail", gem.object);
    scene.field("m_goldTrail", gold.object);
    scene.field("m_allTrail", both.object);
    scene.optional("m_trailGemMessage", gem.message);
    scene.optional("m_trailGoldMessage", gold.message);
    scene.optional("m_trailGemAndGoldMessage", both.message);
}

void AnimationRootManager::onWake() {
    becomeLastingInstance(*this);
}

void AnimationRootManager::onStart() {
    // Only the shared instance listens, so a second one in the scene does not react to signals as
    // well; both hide.
    if (GetInstance().get() == this)
        Initialize();
    Hide();
}

void AnimationRootManager::Initialize() {
    applicationModel().BroadCastAnimationSignalAction.addUnique(this, &AnimationRootManager::OnReceiveAnimationSignal);
    animationHandlerResourceTrail->OnDoneAnimation.addUnique(this, &AnimationRootManager::OnDoneAnimation);
}

void AnimationRootManager::OnReceiveAnimationSignal(const AnimationSignal& signal) {
    QuorvelLogger::Log("ResourceTrail: Signal is not null:{}", static_cast<int>(signal.EventType));
    const auto* trail = std::ranges::find(m_trails, signal.EventType, &Trail::event);
    // Other signals leave before the reset, so they do not cut off a running trail.
    if (trail == m_trails.end())
        return;

    ResetAnimationSystem();
    Show();
    const auto payload =
        tindral::files::parseJsonOrDiscarded<nlohmann::json>(signal.Payload ? signal.Payload->text() : "");
    const std::string message = textMember(payload, "message");
    QuorvelLogger::Log("ResourceTrail: Show=>Type:{}, Message:{}", textMember(payload, "type"), message);
    // The event has already chosen the trail; the payload's own "type" goes only to the log.
    TurnOnResourceTrail(trail->type, message);
}

void AnimationRootManager::TurnOnResourceTrail(std::string_view type, std::string_view message) {
    const auto* trail = std::ranges::find(m_trails, type, &Trail::type);
    if (trail == m_trails.end())
        return;
    QuorvelLogger::Log("ResourceTrail: Show {}", trail->logName);
    // This stops the animator, so it has to come before the trigger that starts the new animation.
    showOnly(trail, message);
    m_trailAnimController->setTrigger(trail->trigger);
    playSound(trail->sound);
}

void AnimationRootManager::ResetAnimationSystem() {
    showOnly(nullptr, {});
}

void AnimationRootManager::OnDoneAnimation() {
    ResetAnimationSystem();
    Hide();
}

// Trails are compared by address, so `shown` must point into m_trails. A null pointer matches none
// of them, which switches all off and empties their messages.
void AnimationRootManager::showOnly(const Trail* shown, std::string_view message) {
    m_trailAnimController->stop();
    m_resourceTrailContainer->setActive(shown != nullptr);
    for (const Trail& trail : m_trails) {
        if (trail.message)
            trail.message->setText(&trail == shown ? message : "");
        trail.object->setActive(&trail == shown);
    }
}

} // namespace quorvel
