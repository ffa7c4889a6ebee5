#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/OpacityGroup.h"

#include <gtest/gtest.h>

namespace tindral {
namespace {

class KitTest : public testing::Test {
protected:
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

    void tap(std::string_view name) const {
        const Vec2 point = Screen::worldToScreen(root->findChild(name)->worldPosition());
        for (const auto kind : {RawInput::Kind::Press, RawInput::Kind::Release}) {
            Input::report({kind, point});
            Application::step();
        }
    }

    Ref<SceneObject> root;
    Ref<SceneObject> frame;
};

TEST_F(KitTest, DialogFrameShieldsTheScreenAndClosesOnlyWhereItShould) {
    Application::stepSeconds(1);
    tap("Behind");
    EXPECT_EQ(root->get("plays").number(), 0);
    EXPECT_EQ(root->get("closes").number(), 0);
    tap("Close");
    EXPECT_EQ(root->get("closes").number(), 1);

    frame->set("dismissible", true);
    tap("Message");
    EXPECT_EQ(root->get("closes").number(), 1);
    tap("Behind");
    EXPECT_EQ(root->get("closes").number(), 2);

    frame->setActive(false);
    tap("Behind");
    EXPECT_EQ(root->get("plays").number(), 1);
}

TEST_F(KitTest, DialogFrameEasesInEveryTimeItIsShown) {
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(frame->get("reveal").number(), 0);
        Application::stepSeconds(1);
        EXPECT_EQ(frame->get("reveal").number(), 1);
        frame->setActive(false);
        frame->setActive(true);
    }
}

TEST_F(KitTest, ScriptsInsideADialogFrameLandOnTheFrame) {
    EXPECT_TRUE(frame->component<OpacityGroup>());
}

} // namespace
} // namespace tindral
