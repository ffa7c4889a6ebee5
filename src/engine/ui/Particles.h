#pragma once

#include "base/Random.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

#include <span>

namespace tindral {

class ParticleCanvas;

/// Small pictures that fly out of an object's rectangle, on the game's clock; `Particles.qml` explains the settings.
class Particles : public Component {
public:
    struct Particle {
        /// In the object's local space.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    /// Lets out the burst, and begins the steady flow.
    void play();
    /// Ends the flow; what is in the air flies on.
    void stop() { m_playing = false; }
    void clear() { m_particles.clear(); }
    bool isPlaying() const { return m_playing || !m_particles.empty(); }
    void emitNow(int count);
    /// While off, nothing new comes out.
    void setEmitting(bool emitting);

    std::span<Particle> particles() { return m_particles; }

    /// A particle has entered the `target`, and is gone.
    Event<> collided;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    void flow(float seconds);
    int move(float seconds);

    Sprite m_sprite;
    std::vector<Color> m_colors;
    Ref<SceneObject> m_target;
    float m_rate = 0;
    int m_burst = 0;
    float m_duration = 0;
    float m_lifetime = 1;
    float m_speed = 0;
    float m_direction = 0;
    float m_spread = 0;
    float m_size = 1;
    float m_endScale = 1;
    float m_spin = 0;
    float m_variation = 0;
    float m_drag = 0;
    float m_attraction = 0;
    Vec2 m_gravity;
    bool m_playOnEnable = true;
    bool m_emitting = true;

    bool m_playing = false;
    float m_elapsed = 0;
    float m_owed = 0;
    std::vector<Particle> m_particles;
    /// Its own dice, so that decoration never shifts the game's seeded sequence.
    Random m_random{1};
    ParticleCanvas* m_canvas = nullptr;
};

} // namespace tindral
