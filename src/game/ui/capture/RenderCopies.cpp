/*
 * Two components that put a picture of a single object into an image, both through
 * `Screen::captureAlone`. One repeats this in every update, the other does it once at the start.
 */
#include "game/ui/capture/RenderCopies.h"

#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/ui/capture/ScreenCaptureHelper.h"

namespace quorvel {

REGISTER_COMPONENT(RTextureToSRenderer);
REGISTER_COMPONENT(ScreenshotGameObject);

void RTextureToSRenderer::bind(Binder& scene) {
    scene.optional("n_rawImage", n_rawImage);
    scene.field("spriteRenderer", spriteRenderer);
    scene.field("renderTexture", renderTexture);
}

void RTextureToSRenderer::Solution6() {
    // Cut to the object's visible part, so the sprite's size follows the object.
    spriteRenderer->setSprite(Screen::captureAlone(*renderTexture, ScreenCaptureHelper::visibleArea(*renderTexture)));
}

void RTextureToSRenderer::CopyTextureToSprite() {
    spriteRenderer->setSprite(n_rawImage->sprite());
}

void ScreenshotGameObject::bind(Binder& scene) {
    scene.field("objectToCapture", objectToCapture);
    scene.field("renderer", renderer);
}

void ScreenshotGameObject::CaptureAndSaveScreenshot() {
    // The area runs from the origin to the full screen size, however small the object is.
    renderer->setSprite(Screen::captureAlone(*objectToCapture, {{}, Screen::size()}));
}

} // namespace quorvel
