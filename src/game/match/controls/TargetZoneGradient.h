#pragma once

#include "engine/ui/Image.h"

namespace quorvel {

/// The coloured zone of the skill meter and its perfect band. Heights are measured from the zone's centre.
class TargetZoneGradient : public Component {
public:
    /// `accuracy` is the band's fraction, 0.1 to 0.4; `power` is the cue's visual power.
    void SetPerfectZone(float accuracy, float power);
    void ApplyGradient(float power);

    Color GetCursorColor(float cursorHeight) const;
    bool IsCursorInPerfectZone(float cursorHeight) const;
    static bool IsCursorInMiddleOfParent(float cursorHeight);

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<Image> targetZoneImage;
    Ref<SceneObject> perfectZone;
    int textureHeight = 507;
    Sprite gradientTexture;
};

} // namespace quorvel
