#pragma once

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/ui/TapAt.h"

#include <gmock/gmock.h>

namespace quorvel {

/// A few lines of QML in a window of the design size, where a pixel is a canvas unit.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() { Screen::resize(1920, 1080); }

    /// Puts these items into a full-screen root, and lets them start.
    void build(const std::string& items) {
        root = Template::fromText("WidgetSample", "Node { anchors.fill: parent\n" + items + "}").instantiate();
        Application::step();
    }

    Ref<SceneObject> at(std::string_view name) const { return root->findChild(name); }
    template <class T>
    Ref<T> the() const {
        return root->componentInChildren<T>(Search::All);
    }
    std::string textOf(std::string_view name) const { return at(name)->componentInChildren<Text>(Search::All)->text(); }

    static void pointer(RawInput::Kind kind, Vec2 screenPosition) {
        Input::report({kind, screenPosition});
        Application::step();
    }
    /// At a share of the object's width.
    void tap(std::string_view name, float across = 0.5F) const {
        const Bounds box = at(name)->worldBounds();
        tapAt(Screen::worldToScreen(box.min + box.size() * Vec2{across, 0.5F}));
    }

    Ref<SceneObject> root;
};

} // namespace quorvel
