/*
 * Tests the kit's widgets in small scenes written as text, whose own properties gather the
 * results. In KitTest a button lies behind a dialog frame, and the counters plays and closes tell
 * whether a tap reached the button or asked the frame to close. The defaults test needs no input
 * or frames: its scene compares the widgets with the theme and reports the differences as text.
 */
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"
#include "game/ui/TapAt.h"

#include <gtest/gtest.h>

namespace tindral {
namespace {

class KitTest : public testing::Test {
protected:
    // Runs anew for each test, so both counters start at 0 and the frame has not been stepped yet.
    KitTest() {
        Screen::resize(1920, 1080);
        root = Template::fromText("KitSample", R"(Node {
            property int closes: 0
            property int plays: 0
            anchors.fill: parent
            PrimaryButton { objectName: "Behind"; onClicked: parent.plays++ }
            DialogFrame {
                objectName: "Frame"
                onCloseClicked: parent.closes++
                OpacityGroup {}
                Body { objectName: "Message"; anchors.centerIn: parent; text: "Hello" }
            }
        })")
                   .instantiate();
        frame = root->findChild("Frame");
    }

    void tap(std::string_view name) const { tapAt(Screen::worldToScreen(root->findChild(name)->worldPosition())); }

    Ref<SceneObject> root;
    Ref<SceneObject> frame;
};

TEST_F(KitTest, DialogFrameShieldsTheScreenAndClosesOnlyWhereItShould) {
    // Lets the frame finish easing in before the taps.
    Application::stepSeconds(1);
    tap("Behind");
    EXPECT_EQ(root->get("plays").number(), 0);
    EXPECT_EQ(root->get("closes").number(), 0);
    tap("Close");
    EXPECT_EQ(root->get("closes").number(), 1);

    frame->set("dismissible", true);
    // Dismissible concerns the area around the content: a tap on the message inside must still not
    // close.
    tap("Message");
    EXPECT_EQ(root->get("closes").number(), 1);
    // The spot that did nothing before now closes, and the button still gets no click.
    tap("Behind");
    EXPECT_EQ(root->get("closes").number(), 2);

    frame->setActive(false);
    // With the frame hidden the same tap reaches the button, which shows that the earlier zeros
    // came from the shield and not from a missed target.
    tap("Behind");
    EXPECT_EQ(root->get("plays").number(), 1);
}

TEST_F(KitTest, DialogFrameEasesInEveryTimeItIsShown) {
    for (int showing = 0; showing < 2; ++showing) {
        // Read before a frame has passed. In the second round it shows that hiding and showing
        // again puts the easing back to its start.
        EXPECT_EQ(frame->get("reveal").number(), 0);
        Application::stepSeconds(1);
        EXPECT_EQ(frame->get("reveal").number(), 1);
        frame->setActive(false);
        frame->setActive(true);
    }
}

TEST_F(KitTest, ScriptsInsideADialogFrameLandOnTheFrame) {
    // The template writes the group inside the frame's braces, yet it must be a component of the
    // frame itself and not of some inner content node.
    EXPECT_TRUE(frame->component<OpacityGroup>());
}

// The kit's pieces give their defaults without a binding to the theme, which would cost each a script context: they
// must still be the theme's.
TEST(KitDefaults, AreTheThemes) {
    const Ref<SceneObject> root = Template::fromText("KitDefaults", R"(Node {
        Well { id: well }
        Well { id: lit; highlighted: true }
        Surface { id: surface }
        FillBar { id: bar }
        readonly property string mismatches: [
            [well.color, Theme.row, "a well's colour"],
            [lit.children[0].color, Theme.blue, "a lit well's colour"],
            [lit.children[0].border.color, Theme.gold, "a lit well's edge"],
            [surface.border.color, Theme.outline, "a surface's border"],
            [surface.topColor, Theme.panelTop, "a surface's top"],
            [surface.bottomColor, Theme.panelBottom, "a surface's bottom"],
            [bar.tone, Theme.gold, "a bar's tone"],
            [bar.children[0].color, Theme.well, "a bar's track"],
            [bar.children[0].border.color, Theme.outline, "a bar's edge"],
        ].filter(pair => !Qt.colorEqual(pair[0], pair[1])).map(pair => pair[2])
         .concat(well.radius === Theme.smallRadius ? [] : ["a well's radius"],
                 surface.radius === Theme.radius ? [] : ["a surface's radius"])
         .join(", ")
    })")
                                      .instantiate();
    // Each row holds a widget's value, the theme's value and a label, and only labels of unequal
    // pairs remain. If just the bar's tone differed, the text would be "a bar's tone", so a
    // failure names its cause.
    EXPECT_EQ(root->get("mismatches").text(), "");
}

} // namespace
} // namespace tindral
