#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Signals.h"

#include <array>

namespace tindral {
class Animator;
class Text;
} // namespace tindral

namespace quorvel {

class BasicAnimationHandler;

/// The overlay on which gems and coins fly to the wallet, with a message, when an animation signal asks for it.
class AnimationRootManager : public Component {
public:
    static Ref<AnimationRootManager> GetInstance() { return sceneInstance<AnimationRootManager>(); }

    void Initialize();
    /// The payload is a JSON object with the texts "type" and "message".
    void OnReceiveAnimationSignal(const AnimationSignal& signal);
    /// The type is "gem", "gold" or "both".
    void TurnOnResourceTrail(std::string_view type, std::string_view message);
    /// Ends the trail, but leaves the overlay itself as it is.
    void ResetAnimationSystem();
    void OnDoneAnimation();

    void Show() { setActive(true); }
    void Hide() { setActive(false); }

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;

private:
    struct Trail {
        LocalEvents event;
        std::string_view type;
        std::string_view trigger;
        std::string_view logName;
        std::string_view sound;
        Ref<SceneObject> object;
        Ref<Text> message;
    };

    void showOnly(const Trail* shown, std::string_view message);

    Ref<BasicAnimationHandler> animationHandlerResourceTrail;
    Ref<SceneObject> m_resourceTrailContainer;
    Ref<Animator> m_trailAnimController;
    std::array<Trail, 3> m_trails{{
        {LocalEvents::AnimationEventFlyGemsTowards, "gem", "buying_gems", "gems", "sfx_gems"},
        {LocalEvents::AnimationEventFlyGoldTowards, "gold", "buying_coins", "gold", "sfx_coins"},
        {LocalEvents::AnimationEventFlyGemAndGoldTowards, "both", "buying_gems_gold", "both", "SFX_UI_Reward"},
    }};
};

} // namespace quorvel
