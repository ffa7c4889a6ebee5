#pragma once

#include <memory>
#include <utility>

namespace tindral {

/// What references, events and tasks know about an object; it outlives the object.
struct Lifetime {
    bool alive = true; ///< Not yet destroyed.
    bool valid = true; ///< Its memory may still be used, also after it was destroyed.
    int holds = 0;     ///< Tasks and callbacks that keep a destroyed scene object's memory.
};

/// Base of whatever subscribes to events, owns tasks or is pointed at by a `Ref`.
class Tracked {
public:
    bool isAlive() const { return m_lifetime->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return m_lifetime; }

protected:
    Tracked() = default;
    // A copy is another object, with no subscriptions of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(*-unhandled-self-assignment)
    ~Tracked() { m_lifetime->alive = m_lifetime->valid = false; }

private:
    std::shared_ptr<Lifetime> m_lifetime = std::make_shared<Lifetime>();
};

/// Keeps a destroyed component, and all that was destroyed with it, in memory.
class Hold {
public:
    Hold() = default;
    explicit Hold(const Tracked& object) : m_lifetime(object.lifetime()) { ++m_lifetime->holds; }
    Hold(const Hold& other) : m_lifetime(other.m_lifetime) {
        if (m_lifetime)
            ++m_lifetime->holds;
    }
    Hold(Hold&&) noexcept = default;
    Hold& operator=(Hold other) noexcept {
        std::swap(m_lifetime, other.m_lifetime);
        return *this;
    }
    ~Hold() {
        if (m_lifetime)
            --m_lifetime->holds;
    }

    /// Only the engine honours holds; an object owned elsewhere can still be deleted under one.
    bool isLost() const { return m_lifetime && !m_lifetime->valid; }

private:
    std::shared_ptr<Lifetime> m_lifetime;
};

} // namespace tindral

/// The game's code sees the base, engine and platform layers unqualified.
namespace quorvel {
using namespace tindral;
}
