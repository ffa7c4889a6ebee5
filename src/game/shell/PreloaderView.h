#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// The overlay with the progress bar. It begins in the boot scene by loading the application scene, and then stays.
class PreloaderView : public Component {
public:
    void Show();
    /// From 0 to 1.
    void showProgress(float progress);
    /// Fades out with a full bar.
    void Hide();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;

private:
    void OnHidden() { setActive(false); }

    Ref<Image> m_preloaderBar;
    Ref<Text> m_loadingText;
    /// The same figure, over the filled part of the bar.
    Ref<Text> m_loadingTextBlack;
    Ref<Animator> m_animator;
};

} // namespace quorvel
