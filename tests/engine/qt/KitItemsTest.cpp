#include "base/Clock.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/TappableItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gmock/gmock.h>
#include <memory>

namespace tindral {
namespace {

std::unique_ptr<QObject> make(const char* qml) {
    QQmlComponent component(&QtHost::get().qml());
    component.setData(qml, {});
    std::unique_ptr<QObject> made(component.create());
    EXPECT_TRUE(made) << component.errorString().toStdString();
    return made;
}

QQuickItem* child(QObject& root, const char* name) {
    return root.findChild<QQuickItem*>(QString::fromLatin1(name));
}

// A glyph is `size` square, as its binding made it, unless its width or height is given, or anchors stretch it.
TEST(GlyphItem, IsSizeSquareUnlessGivenAWidthAHeightOrAnchors) {
    const std::unique_ptr<QObject> root = make(R"(
        import QtQuick
        import Tindral
        Item {
            width: 200
            height: 100
            GlyphItem { objectName: "plain"; size: 30 }
            GlyphItem { objectName: "narrow"; width: 12; size: 30 }
            GlyphItem { objectName: "filling"; anchors.fill: parent; size: 30 }
            GlyphItem { objectName: "named"; name: "clock" }
        }
    )");
    ASSERT_TRUE(root);
    QQuickItem* plain = child(*root, "plain");
    EXPECT_EQ(plain->size(), QSizeF(30, 30));
    plain->setProperty("size", 44);
    EXPECT_EQ(plain->size(), QSizeF(44, 44));
    QQuickItem* narrow = child(*root, "narrow");
    narrow->setProperty("size", 50);
    EXPECT_EQ(narrow->size(), QSizeF(12, 50));
    QQuickItem* filling = child(*root, "filling");
    filling->setProperty("size", 20);
    EXPECT_EQ(filling->size(), QSizeF(200, 100));
    QQuickItem* named = child(*root, "named");
    EXPECT_EQ(named->size(), QSizeF(48, 48));
    EXPECT_EQ(named->property("sprite").toString(), "glyph_clock");
    named->setProperty("name", "");
    EXPECT_EQ(named->property("sprite").toString(), "");
}

// The face that a tappable's children stand on is as large as it, and shrinks while it is pressed.
TEST(TappableItem, KeepsItsFaceItsSizeAndShrinksItUnderTheFinger) {
    const std::unique_ptr<QObject> root = make(R"(
        import QtQuick
        import Tindral
        TappableItem {
            width: 120
            height: 60
            pressedScale: 0.9
            Item { objectName: "face" }
        }
    )");
    ASSERT_TRUE(root);
    auto& tappable = *qobject_cast<TappableItem*>(root.get());
    QQuickItem* face = child(tappable, "face");
    EXPECT_EQ(face->size(), QSizeF(120, 60));
    tappable.setSize({80, 40});
    EXPECT_EQ(face->size(), QSizeF(80, 40));
    EXPECT_EQ(face->scale(), 1);
    tappable.setPressed(true);
    EXPECT_DOUBLE_EQ(face->scale(), 0.9);
    tappable.setPressedScale(0.95);
    EXPECT_DOUBLE_EQ(face->scale(), 0.95);
    tappable.setPressed(false);
    EXPECT_EQ(face->scale(), 1);
    EXPECT_TRUE(tappable.hit());
}

// A quick tap presses and lifts within one frame, before the face's easing has moved it: the face must still come back
// to its size, not stay shrunk under a dialog that the tap opened.
TEST(TappableItem, ComesBackWholeFromATapWithinOneFrame) {
    const std::unique_ptr<QObject> root = make(R"(
        import QtQuick
        import Tindral
        TappableItem {
            width: 120
            height: 60
            Item {
                objectName: "face"
                Behavior on scale { NumberAnimation { duration: 90 } }
            }
        }
    )");
    ASSERT_TRUE(root);
    auto& tappable = *qobject_cast<TappableItem*>(root.get());
    QQuickItem* face = child(tappable, "face");
    tappable.setPressed(true);
    tappable.setPressed(false);
    for (int frame = 0; frame < 30; ++frame) {
        Clock::advance(Clock::frameSeconds);
        QtHost::processEvents();
        QtHost::get().advanceAnimations();
    }
    EXPECT_EQ(face->scale(), 1);
}

} // namespace
} // namespace tindral
