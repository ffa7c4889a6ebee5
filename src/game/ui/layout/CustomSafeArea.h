#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace quorvel {

/// Keeps its object clear of notches and rounded corners, with equal margins on opposite sides.
class CustomSafeArea : public Component {
public:
    /// Applies the safe area if it or the screen has changed.
    void Refresh();
    /// In screen pixels, and inside the screen.
    static Bounds GetSafeArea();
    void ApplySafeArea(Bounds area);

    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

protected:
    void bind(Binder& scene) override;
    void onWake() override { Refresh(); }
    void onUpdate() override { Refresh(); }

private:
    std::optional<Bounds> LastSafeArea;
    Vec2 LastScreenSize;
};

} // namespace quorvel
