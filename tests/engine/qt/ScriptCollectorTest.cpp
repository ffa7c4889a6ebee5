#include "engine/qt/ScriptCollector.h"
#include "engine/qt/QmlInternals.h"
#include "engine/qt/QtHost.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <gmock/gmock.h>

#include <cmath>

namespace tindral {
namespace {

/// An engine of its own with an object that only script holds, and what makes script garbage.
class ScriptCollectorTest : public ::testing::Test {
protected:
    /// Garbage of some `megabytes`, made in one go.
    void makeGarbage(double megabytes) {
        run("for (let i = 0; i < %1; ++i) { let cell = { a: i, b: [i, i] }; }", megabytes);
    }

    /// Live objects of some `megabytes`, which a collection leaves, with as much garbage again.
    void keep(double megabytes) {
        run("kept = []; for (let i = 0; i < %1; ++i) kept.push({ a: i, b: [i, i] });", megabytes);
    }

    void run(const char* script, double megabytes) {
        const QJSValue result = m_engine.evaluate(QString::fromLatin1(script).arg(std::lround(megabytes * 8000)));
        ASSERT_FALSE(result.isError()) << result.toString().toStdString();
    }

    /// Gives script an object that it then lets go of.
    void drop() {
        m_dropped = new QObject;
        m_engine.globalObject().setProperty("dropped", m_engine.newQObject(m_dropped));
        m_engine.evaluate("dropped = null");
    }

    /// Whether a collection has taken the object that script let go of.
    bool dropped() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_dropped.isNull();
    }

    static bool withApplication() {
        QtHost::ensureApplication();
        return true;
    }

    bool m_withApplication = withApplication();
    QQmlEngine m_engine;
    QPointer<QObject> m_dropped;
};

/// What only the engine's internals allow.
class HeldCollections : public ScriptCollectorTest {
protected:
    void SetUp() override {
        if (!QmlInternals::available())
            GTEST_SKIP() << "this Qt's collections are its own";
    }
};

TEST_F(ScriptCollectorTest, QtCollectsWhereverItsHeapIsFullWithoutOne) {
    drop();
    makeGarbage(12);
    EXPECT_TRUE(dropped());
}

TEST_F(ScriptCollectorTest, WithoutTheEnginesInternalsLeavesItsCollectionsToQt) {
    QmlInternals::setInUse(false);
    ScriptCollector collector(m_engine);
    QmlInternals::setInUse(true);
    keep(2);
    collector.collect();
    drop();
    makeGarbage(12);
    EXPECT_TRUE(dropped()) << "Qt collected where its heap was full";
    collector.endFrame(0);
    EXPECT_EQ(collector.collections(), 1);
}

TEST_F(HeldCollections, HoldsQtsOwnCollectionsBackUntilAQuietFrame) {
    ScriptCollector collector(m_engine);
    keep(2);
    collector.collect();
    drop();
    makeGarbage(3);
    EXPECT_FALSE(dropped());

    // A busy frame: it made more garbage than a quiet one may, and the heap has not yet grown four times over.
    collector.endFrame(0);
    EXPECT_EQ(collector.collections(), 1);
    EXPECT_FALSE(dropped());

    // So is one that took long, whatever it made.
    collector.endFrame(ScriptCollector::quietSeconds * 2);
    EXPECT_EQ(collector.collections(), 1);

    collector.endFrame(0);
    EXPECT_EQ(collector.collections(), 2);
    EXPECT_TRUE(dropped());

    // What the collection left is the measure from now on.
    makeGarbage(1);
    collector.endFrame(0);
    collector.endFrame(0);
    EXPECT_EQ(collector.collections(), 2);
}

TEST_F(HeldCollections, CollectsInABusyFrameOnceTheHeapHasGrownFarPastItsShare) {
    ScriptCollector collector(m_engine);
    keep(2);
    collector.collect();
    drop();
    makeGarbage(12);
    collector.endFrame(0);
    EXPECT_EQ(collector.collections(), 2);
    EXPECT_TRUE(dropped());
}

TEST_F(HeldCollections, LeavesASmallHeapAlone) {
    ScriptCollector collector(m_engine);
    collector.collect();
    drop();
    makeGarbage(0.2);
    collector.endFrame(0);
    collector.endFrame(0);
    EXPECT_EQ(collector.collections(), 1);
    EXPECT_FALSE(dropped());
}

} // namespace
} // namespace tindral
