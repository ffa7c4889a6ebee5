#pragma once

#include "engine/scene/Component.h"

#include <set>

namespace tindral {

struct AnimatorClip;

/// A state machine whose states are QML `Clip`s.
///
/// A trigger is latched until a clip that answers to it can be entered, one a frame and the oldest first. Deactivation
/// stops the clip and drops the triggers; activation enters the initial clip. Clip events arrive after the frame's
/// updates, never inside a call to this class.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// A name that no clip answers to is a fault. On an inactive object a trigger lasts only to the end of the frame.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    bool hasTrigger(std::string_view trigger) const;
    /// For clips with `when: "flag"` or `when: "!flag"`.
    void setFlag(std::string_view flag, bool value);

    /// Enters a clip now, from its start.
    void play(std::string_view state);
    /// Freezes the clip where it is.
    void stop();
    /// Drops the triggers and enters the initial clip.
    void rewind();

    /// Empty before any clip was entered.
    std::string_view state() const;
    /// False once the clip has reached its end.
    bool isPlaying() const;

    static void updateAll();

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    void update();
    void enter(AnimatorClip* clip);
    AnimatorClip* findClip(std::string_view state);
    AnimatorClip* takeTransition();

    std::vector<AnimatorClip> m_clips;
    std::string m_initial;
    std::vector<std::string> m_ignoredTriggers;
    AnimatorClip* m_current = nullptr;
    std::vector<std::string> m_triggers;
    std::int64_t m_lastTriggerFrame = 0;
    std::set<std::string, std::less<>> m_flags;
    std::vector<Action<>> m_dueEvents;
    bool m_stopped = false;
};

} // namespace tindral
