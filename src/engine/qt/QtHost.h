#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QSize;

namespace tindral {

class ScriptCollector;
class SteppedAnimationDriver;

/// Qt's side of the engine, made at first use and kept for the whole process: the window, its canvas and QML.
class QtHost {
public:
    static constexpr std::string_view templateFolder = "qml/Tindral";

    static QtHost& get();
    /// Makes Qt's application object unless there is one. Tests that need only Qt's event loop call this.
    static void ensureApplication();
    /// Closes the window in good order at the end of a program, once the world is gone.
    static void shutDown();
    /// The window's size in pixels when it is first shown: as it is made, or the screen's with `--fullscreen`.
    static QSize firstWindowPixels();

    QtHost();
    QtHost(const QtHost&) = delete;
    ~QtHost();

    QQuickWindow& window() const { return *m_window; }
    QQmlEngine& qml() const { return *m_qml; }
    /// Collects the script engine's garbage in quiet frames; ask it, not the engine, to collect at once.
    ScriptCollector& collector() const { return *m_collector; }
    /// The parent of all roots: at least 1920 by 1080 units, scaled and grown to fill the window.
    QQuickItem& canvas() const { return *m_canvas; }
    void fitCanvas();

    bool hasTemplate(const std::string& name) const;
    /// Throws when the file is missing or malformed.
    QQmlComponent& compiled(const std::string& name);
    /// Starts compiling the template `name` on Qt's loader thread, for a `compiled` later that then waits only for what
    /// is left of it.
    void compileAhead(const std::string& name);
    void define(const std::string& name, std::string_view qml);

    /// Delivers what Qt has queued: input, sockets, started animations.
    static void processEvents();
    /// Moves QML's animations to the game's clock.
    void advanceAnimations();

private:
    std::unique_ptr<SteppedAnimationDriver> m_animations;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<ScriptCollector> m_collector;
    std::map<std::string, std::unique_ptr<QQmlComponent>> m_templates;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_canvas = nullptr;
};

} // namespace tindral
