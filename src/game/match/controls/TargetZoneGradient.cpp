/*
 * Paints the skill meter's zone as a vertically mirrored gradient and answers where a cursor
 * height falls in it. SetPerfectZone sizes the band from the accuracy and repaints for the cue's
 * power; the painted sprite is kept, so that GetCursorColor can read back the very pixels that are
 * shown.
 */
#include "game/match/controls/TargetZoneGradient.h"

#include "engine/scene/Binder.h"
#include "game/match/controls/GradientProfiles.h"

namespace quorvel {

REGISTER_COMPONENT(TargetZoneGradient);

namespace {

constexpr int textureWidth = 56;
constexpr float bandShareOfAccuracy = 0.9F;
constexpr float middleReach = 10;

Pixel toPixel(Color color) {
    // Rounds to the nearest byte, so 0.5 gives 128. Channels must lie between 0 and 1, or the
    // narrowing cast wraps.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

void TargetZoneGradient::bind(Binder& scene) {
    scene.field("targetZoneImage", targetZoneImage);
    scene.field("perfectZone", perfectZone);
    scene.field("textureHeight", textureHeight);
}

void TargetZoneGradient::onStart() {
    // The meter may have painted it for the equipped cue already.
    if (!gradientTexture)
        ApplyGradient(GradientProfiles::weakest);
}

void TargetZoneGradient::SetPerfectZone(float accuracy, float power) {
    // With the default height of 507, an accuracy of 0.4 gives a band about 182.5 high. A negative
    // accuracy gives an empty band.
    perfectZone->setHeight(static_cast<float>(textureHeight) * std::max(0.0F, accuracy) * bandShareOfAccuracy);
    perfectZone->setLocalPosition({});
    ApplyGradient(power);
}

void TargetZoneGradient::ApplyGradient(float power) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(textureWidth * textureHeight));
    // Each pass fills one row and its mirror image, so only the first half of the profile is read.
    for (int row = 0; row < textureHeight / 2; ++row) {
        const Pixel color = toPixel(GradientProfiles::colorAt(row * GradientProfiles::rowCount / textureHeight, power));
        for (const int mirrored : {row, textureHeight - 1 - row})
            std::fill_n(pixels.begin() + mirrored * textureWidth, textureWidth, color);
    }
    gradientTexture = Sprite::fromPixels(textureWidth, textureHeight, std::move(pixels));
    targetZoneImage->setSprite(gradientTexture);
}

Color TargetZoneGradient::GetCursorColor(float cursorHeight) const {
    if (!gradientTexture)
        return Color::clear();
    const float half = targetZoneImage->object()->height() / 2;
    // Maps the image's bottom edge to row 0 and its centre to half the texture height, whatever
    // size the image is drawn at. Column 0 will do, since a row has one colour across.
    const float row = inverseMix(-half, half, cursorHeight) * static_cast<float>(textureHeight);
    const Pixel pixel = gradientTexture.pixel(0, static_cast<int>(std::nearbyint(row)));
    return Color::fromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

bool TargetZoneGradient::IsCursorInPerfectZone(float cursorHeight) const {
    return std::abs(cursorHeight) <= perfectZone->height() / 2;
}

bool TargetZoneGradient::IsCursorInMiddleOfParent(float cursorHeight) {
    // A fixed reach around the centre that does not follow the width of the perfect band.
    return std::abs(cursorHeight) <= middleReach;
}

} // namespace quorvel
