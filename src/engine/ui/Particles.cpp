/*
 * Simulates small sprites in the object's local space and hands them to a canvas for drawing. Each
 * late update runs flow, which turns the rate into new particles, then move, which ages, pushes
 * and removes them, and then shows the survivors. Both play and flow create particles through
 * emitNow, which holds the shared list to its cap. Arrivals at the target are counted during the
 * move and announced at the end of the frame.
 */
#include "engine/ui/Particles.h"

#include "base/Clock.h"
#include "engine/qt/ParticleCanvas.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Particles);

namespace {
constexpr std::size_t mostParticles = 400;
// Shares of a lifetime: a particle that lives 2 seconds fades in over the first 0.16 and out over
// the last 0.6.
constexpr float fadeInShare = 0.08F;
constexpr float fadeOutShare = 0.3F;
} // namespace

void Particles::bind(Binder& scene) {
    scene.field("sprite", m_sprite);
    scene.field("colors", m_colors);
    scene.optional("target", m_target);
    scene.field("rate", m_rate);
    scene.field("burst", m_burst);
    scene.field("duration", m_duration);
    scene.field("lifetime", m_lifetime);
    scene.field("speed", m_speed);
    scene.field("direction", m_direction);
    scene.field("spread", m_spread);
    scene.field("size", m_size);
    scene.field("endScale", m_endScale);
    scene.field("spin", m_spin);
    scene.field("variation", m_variation);
    scene.field("drag", m_drag);
    scene.field("attraction", m_attraction);
    scene.field("gravity", m_gravity);
    scene.field("playOnEnable", m_playOnEnable);
    scene.field("emitting", m_emitting);
    scene.handler("play", &Particles::play);
    scene.handler("stop", &Particles::stop);

    // The path sets emitters apart that are bound in the same frame, and the frame count varies
    // one emitter between bindings.
    m_random.seed(std::hash<std::string>()(object()->path()) + static_cast<std::uint64_t>(Clock::frameCount()));
    m_canvas = new ParticleCanvas(object()->visual().item(), m_sprite);
}

void Particles::onEnable() {
    if (m_playOnEnable)
        play();
}

void Particles::onDisable() {
    stop();
    clear();
    m_canvas->show({});
}

// Restarts the clock and drops any fraction still owed. With a rate of 0 there is only the burst,
// and m_playing stays false.
void Particles::play() {
    m_playing = m_rate > 0;
    m_elapsed = m_owed = 0;
    if (m_emitting)
        emitNow(m_burst);
}

void Particles::setEmitting(bool emitting) {
    // Only the change from off to on starts a new play, burst included. On a disabled component
    // just the flag is kept.
    if (!std::exchange(m_emitting, emitting) && emitting && isActiveAndEnabled())
        play();
}

void Particles::emitNow(int count) {
    const Bounds area = object()->localBounds();
    const auto varied = [&](float value) { return value * (1 + m_random.range(-m_variation, m_variation)); };
    // At the cap the rest of the count is dropped, not postponed.
    for (; count > 0 && m_particles.size() < mostParticles; --count) {
        // The spread is the full angle of the fan: direction 90 with spread 40 gives 70 to 110
        // degrees.
        const float angle = (m_direction + m_random.range(-m_spread, m_spread) / 2) * radiansPerDegree;
        const auto colorIndex = static_cast<std::size_t>(m_random.range(0, static_cast<int>(m_colors.size())));
        m_particles.push_back({
            .position = area.min + area.size() * Vec2{m_random.value(), m_random.value()},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * varied(m_speed),
            .lifetime = varied(m_lifetime),
            .size = varied(m_size),
            .rotation = m_spin != 0 ? m_random.range(0.0F, 360.0F) : 0,
            .spin = m_random.range(-m_spin, m_spin),
            .color = m_colors.empty() ? Color::white() : m_colors[colorIndex],
        });
    }
}

// While emission is off the duration stands still too, because the early return comes before the
// clock advances.
void Particles::flow(float seconds) {
    if (!m_playing || !m_emitting)
        return;
    m_elapsed += seconds;
    m_owed += m_rate * seconds;
    // Only whole particles come out, and the fraction waits for later frames. A rate of 20 at 60
    // frames a second owes a third each frame, so about every third frame lets one out.
    const float whole = std::floor(m_owed);
    m_owed -= whole;
    emitNow(static_cast<int>(whole));
    // A duration of 0 flows until something calls stop.
    if (m_duration > 0 && m_elapsed >= m_duration)
        stop();
}

int Particles::move(float seconds) {
    std::optional<Bounds> goal;
    if (m_target) {
        const Bounds world = m_target->worldBounds();
        goal = {object()->worldToLocal(world.min), object()->worldToLocal(world.max)};
    }
    int arrivals = 0;
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        // Exponential drag slows by the same share over a given time however it is cut into
        // frames; a plain factor per frame would not.
        particle.velocity = (particle.velocity + m_gravity * seconds) * std::exp(-m_drag * seconds);
        particle.position += particle.velocity * seconds;
        if (!goal)
            continue;
        // A pull that grows with age arrives for certain, at any frame rate.
        particle.position = moveTowards(particle.position, goal->center(), m_attraction * particle.age * seconds);
        if (goal->contains(particle.position)) {
            // Using up its age lets the erase below remove an arrived particle together with those
            // that have died of age.
            particle.age = particle.lifetime;
            ++arrivals;
        }
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return arrivals;
}

void Particles::onLateUpdate() {
    flow(Clock::deltaTime());
    const int arrivals = m_particles.empty() ? 0 : move(Clock::deltaTime());

    std::vector<ParticleCanvas::Speck> specks;
    const Bounds area = object()->localBounds();
    for (const Particle& particle : m_particles) {
        // The erase in move has already removed particles whose lifetime is zero or used up, so
        // this never divides by zero and life stays below 1.
        const float life = particle.age / particle.lifetime;
        // The canvas measures from the top left with y down, so y is taken from the upper edge and
        // the rotation changes sign.
        specks.push_back({{particle.position.x - area.min.x, area.max.y - particle.position.y},
                          particle.size * mix(1.0F, m_endScale, life),
                          -particle.rotation,
                          clamp01(life / fadeInShare) * clamp01((1 - life) / fadeOutShare),
                          particle.color});
    }
    m_canvas->show(std::move(specks));

    // Called once both loops over the particles are finished, so a listener may call clear or
    // emitNow without upsetting them.
    for (int arrival = 0; arrival < arrivals; ++arrival)
        collided();
}

} // namespace tindral
