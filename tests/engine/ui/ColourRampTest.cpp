/*
 * Compares the colours that a ColourRamp works out with those that Qt's own QML functions give for
 * the same stops and position. The expected colours come from scripts run in the host's QML
 * engine, and the match has to be exact in 16 bits a channel. One test sets a ramp directly, the
 * other goes through QML, with one ramp as a stop of another.
 */
#include "engine/qt/ColourRamp.h"
#include "engine/qt/QtHost.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gmock/gmock.h>
#include <memory>

namespace tindral {
namespace {

QColor evaluate(const QString& script) {
    return QtHost::get().qml().evaluate(script).toVariant().value<QColor>();
}

// The ramp stands in for bindings that worked their colours out with Qt's own functions: what it shows must be what
// they showed, to the bit, at the ends of each span and between them.
TEST(ColourRamp, ShowsWhatQtsTintOfTheNextStopShowed) {
    ColourRamp ramp;
    ramp.setStops({QColor("#ff4545"), QColor("#ffc940"), QColor("#62e07a")});
    for (const qreal at : {-1.0, 0.0, 0.013, 0.25, 0.5, 0.777, 1.0, 1.1, 1.5, 1.999, 2.0, 3.0}) {
        const qreal clamped = std::clamp(at, 0.0, 2.0);
        // At the very end the last span is used with its full share, so that below + 1 stays
        // within the three colours: 2.0 gives below 1 and alpha 1, while 1.1 gives below 1 and
        // alpha 0.1.
        const int below = clamped >= 2 ? 1 : int(clamped);
        const char* colours[] = {"'#ff4545'", "'#ffc940'", "'#62e07a'"};
        // 17 significant digits bring a double through text unchanged. With fewer, the script
        // could tint by a slightly different alpha.
        const QColor expected = evaluate(QStringLiteral("Qt.tint(%1, Qt.alpha(%2, %3))")
                                             .arg(colours[below], colours[below + 1])
                                             .arg(clamped - below, 0, 'g', 17));
        ramp.setAt(at);
        EXPECT_EQ(ramp.value().rgba64(), expected.rgba64()) << at;
    }
    // Fewer stops than before, and a first one that is itself translucent.
    ramp.setStops({QColor("#80102030"), QColor("white")});
    ramp.setAt(0.45);
    EXPECT_EQ(ramp.value().rgba64(), evaluate("Qt.tint('#80102030', Qt.rgba(1, 1, 1, 0.45))").rgba64());
}

TEST(ColourRamp, FollowsARampItIsGivenAsAStopAndWritesItsTarget) {
    QQmlComponent component(&QtHost::get().qml());
    component.setData(R"(
        import QtQuick
        import Tindral
        Item {
            id: root
            property color shown
            property alias inner: inner
            property alias outer: outer
            ColourRamp { id: inner; stops: ["red", "blue"] }
            ColourRamp { id: outer; stops: [inner, "white"]; at: 0.5; target: root; property: "shown" }
        }
    )",
                      {});
    // The caller owns what create() returns, and it is null when the QML has an error.
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    auto* inner = item->property("inner").value<ColourRamp*>();
    for (const qreal at : {0.0, 0.3, 1.0}) {
        // Only the inner ramp is moved. The outer one has to notice and write `shown` again by
        // itself.
        inner->setAt(at);
        const QColor expected =
            evaluate(QStringLiteral("Qt.tint(Qt.tint('red', Qt.alpha('blue', %1)), Qt.rgba(1, 1, 1, 0.5))").arg(at));
        EXPECT_EQ(item->property("shown").value<QColor>().rgba64(), expected.rgba64()) << at;
    }
}

} // namespace
} // namespace tindral
