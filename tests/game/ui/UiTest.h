/*
 * The common ground of the UI tests: a 1920 x 1080 screen with both layers, stepped once before a
 * test begins. Helpers build a scene from text, read a label by name, tap a target's centre and
 * make callbacks that record a word.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/ui/TapAt.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"

#include <gmock/gmock.h>

namespace quorvel {

/// A world with the dialog and popup layers, and a trace of the callbacks that ran.
class UiTest : public testing::Test {
protected:
    UiTest() {
        Screen::resize(1920, 1080);
        dialogs = Template("DialogLayer").instantiate<DialogManager>();
        popups = Template("PopupLayer").instantiate<PopupManager>();
        Application::step();
    }

    Action<> note(std::string word) {
        // The space is decided when the callback runs, so words are separated properly in whatever
        // order callbacks come.
        return [this, word = std::move(word)] { trace += (trace.empty() ? "" : " ") + word; };
    }

    static Ref<SceneObject> build(std::string_view qml) { return Template::fromText("Sample", qml).instantiate(); }

    static std::string textOf(const Ref<SceneObject>& root, std::string_view name) {
        return root->findChild(name)->component<Text>()->text();
    }

    static void tap(const Ref<SceneObject>& target) { tapAt(Screen::worldToScreen(target->worldBounds().center())); }

    Ref<DialogManager> dialogs;
    Ref<PopupManager> popups;
    std::string trace;
};

} // namespace quorvel
