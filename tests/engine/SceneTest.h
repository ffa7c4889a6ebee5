#pragma once

#include "base/Strings.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "support/Faults.h"

#include <gmock/gmock.h>

namespace tindral {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01F;
}

/// Writes what happens to it into a trace that the test reads.
class Probe : public Component {
public:
    static inline std::string trace;

    Routine routine();
    Task task();
    int priority() const override { return m_priority; }

    Ref<SceneObject> other;
    Action<> whenEnabled;

protected:
    void bind(Binder& scene) override;
    void onWake() override { note("wake"); }
    void onEnable() override;
    void onStart() override { note("start"); }
    void onUpdate() override;
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(std::string what);

    int m_priority = 0;
    bool m_updated = false;
};

/// A world in a window of the design size, where a pixel is a canvas unit.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        Screen::resize(1920, 1080);
        Probe::trace.clear();
    }

    Ref<SceneObject> build(std::string_view qml) { return root = Template::fromText("Sample", qml).instantiate(); }
    Ref<SceneObject> at(std::string_view name) const { return root->findChild(name); }
    static std::string takeTrace() { return strings::trim(std::exchange(Probe::trace, {})); }

    /// Presses at the first point, moves through the others, and releases; y is down, as in QML.
    static void stroke(std::initializer_list<Vec2> points) {
        using enum RawInput::Kind;
        for (const Vec2& point : points) {
            Input::report({&point == points.begin() ? Press : Move, {point.x, 1080 - point.y}});
            Application::step();
        }
        Input::report({Release, Input::pointerPosition()});
        Application::step();
    }

    Ref<SceneObject> root;
};

} // namespace tindral
