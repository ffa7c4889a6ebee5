#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Copies, in every frame, what one object draws into a sprite. That reads the screen back, so it is slow.
class RTextureToSRenderer : public Component {
public:
    void Solution6();
    /// Shows the sprite of `n_rawImage` instead.
    void CopyTextureToSprite();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override { Solution6(); }

private:
    Ref<Image> n_rawImage;
    Ref<Image> spriteRenderer;
    /// What is copied. It must be on the screen, but may be covered.
    Ref<SceneObject> renderTexture;
};

/// Photographs the screen with only one object on it, once at the start, and shows the picture.
class ScreenshotGameObject : public Component {
public:
    void CaptureAndSaveScreenshot();

protected:
    void bind(Binder& scene) override;
    void onStart() override { CaptureAndSaveScreenshot(); }

private:
    Ref<SceneObject> objectToCapture;
    Ref<Image> renderer;
};

} // namespace quorvel
