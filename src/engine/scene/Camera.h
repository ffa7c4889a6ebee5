#pragma once

#include "engine/scene/Component.h"

namespace tindral {

/// A switch for the layers that name it: they are drawn only while it is active and enabled.
class Camera : public Component {
public:
    /// The first camera that is on.
    static Ref<Camera> main() { return findComponent<Camera>(); }

    Event<> switched;

protected:
    void onEnable() override { switched(); }
    void onDisable() override { switched(); }
};

/// Stops its object from being drawn and hit, while all in it keeps running, when it is disabled or its camera is off.
class CanvasLayer : public Component {
public:
    Ref<Camera> camera() const { return m_camera; }
    void setCamera(const Ref<Camera>& camera);

protected:
    void bind(Binder& scene) override;
    void onWake() override { setCamera(m_camera); }
    void onEnable() override { refresh(); }
    void onDisable() override { refresh(); }

private:
    void refresh();

    Ref<Camera> m_camera;
};

} // namespace tindral
