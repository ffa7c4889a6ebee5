/*
 * Drives the game's window from outside: it lists what the canvas shows, feeds in mouse, wheel and
 * key events, and measures drawing. The listing walks Qt's item tree itself, so it works on a
 * hidden window too, once rows and columns are arranged. Showing the window starts a count of
 * swapped frames that lasts until it is hidden for good, while a separate timer follows the
 * window's signals to split a draw into its parts. Everything here relies on Qt's basic loop,
 * which draws on the main thread.
 */
#include "driver/qt/Window.h"

#include "base/Clock.h"
#include "driver/Arguments.h"
#include "engine/assets/MipmapWorker.h"

#include "engine/qt/QtHost.h"
#include "engine/qt/ScriptCollector.h"
#include "engine/qt/Visual.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpositioners_p.h>
#include <QtQuick/private/qsgrenderloop_p.h>

#include <chrono>
#include <ctime>
#include <cxxabi.h>

namespace drive::window {

using namespace tindral;

namespace {

// Compared with the product of the opacities down the tree: 0.1 inside 0.1 gives 0.01, and that
// item is left out with everything in it.
constexpr qreal faintestOpacity = 0.02;

Vec2 toVec2(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

QPointF toWindow(Vec2 point) {
    return QtHost::get().canvas().mapToScene({point.x, point.y});
}

/// Unlike Qt's own intersection this keeps a rectangle without extent, as a bare container has.
std::optional<Bounds> overlap(Bounds first, Bounds second) {
    // Rectangles that do not meet give a negative size: 0 to 10 against 20 to 30 becomes 20 to 10,
    // so -10. A width of zero at 5 within 0 to 30 stays 0 and is kept, as its own extent was zero
    // as well.
    const Bounds both{{std::max(first.min.x, second.min.x), std::max(first.min.y, second.min.y)},
                      {std::min(first.max.x, second.max.x), std::min(first.max.y, second.max.y)}};
    const auto shows = [](float part, float whole) { return part > 0 || (part == 0 && whole == 0); };
    return shows(both.size().x, first.size().x) && shows(both.size().y, first.size().y) ? std::optional(both)
                                                                                        : std::nullopt;
}

// An enabled Text wins over an input field. A disabled one counts as absent, so the field is asked
// instead.
std::string textOf(const SceneObject& object) {
    if (const auto label = object.component<Text>(); label && label->isEnabled())
        return QString::fromStdString(richText::plain(label->text())).simplified().toStdString();
    const auto field = object.component<InputField>();
    return field ? field->text() : "";
}

/// What every item of one walk shares.
struct Walk {
    /// From the window's coordinates to the canvas's.
    QTransform fromWindow;
    // Owned by the caller of the walk, which returns it afterwards.
    std::vector<Element>& elements;
};

/// `toWindow` is the parent's transform to the window, to which the item's own is added as Qt adds it, so that every
/// item is placed exactly as by `mapRectToItem` without a walk up to the root for each.
void collect(const QQuickItem& item, QTransform toWindow, Bounds clip, qreal opacity, Walk& walk) {
    opacity *= item.opacity();
    if (!item.isVisible() || item.scale() == 0 || opacity < faintestOpacity)
        return;
    QQuickItemPrivate::get(&item)->itemToParentTransform(toWindow);
    // The order matters: first from the item to the window, then from the window to the canvas. A
    // turned item gets the upright rectangle around it.
    QTransform toCanvas = toWindow;
    toCanvas *= walk.fromWindow;
    const QRectF rect = toCanvas.mapRect(QRectF{0, 0, item.width(), item.height()});
    const auto area = overlap({toVec2(rect.topLeft()), toVec2(rect.bottomRight())}, clip);
    // Nothing inside can show, as the children are cut to this item too. An item that does not
    // clip is still entered, since its children may lie outside it.
    if (item.clip() && !area)
        return;

    std::vector<Element>& elements = walk.elements;
    // Kept as an index, because the children append to the same vector and may move its elements
    // in memory.
    const std::size_t index = elements.size();
    // Outside the clip it is not listed, and whether a visual stands for it does not matter.
    const Visual* visual = area ? Visual::of(&item) : nullptr;
    SceneObject* object = visual ? visual->object() : nullptr;
    const bool listed = area && (object || !item.objectName().isEmpty());
    if (listed)
        elements.push_back(
            {object ? object->name() : item.objectName().toStdString(), object ? textOf(*object) : "", *area, object});

    // `area` has a value here for a clipping item, as one without was left above.
    const Bounds inner = item.clip() ? *area : clip;
    // Mostly the children share one z, and are drawn in the order they are listed: no copy is needed to sort them.
    const QList<QQuickItem*> children = item.childItems();
    if (std::ranges::is_sorted(children, {}, &QQuickItem::z)) {
        for (const QQuickItem* child : children)
            collect(*child, toWindow, inner, opacity, walk);
    } else {
        QList<QQuickItem*> sorted = children;
        // Stable, so that siblings with the same z keep their listed order, which is the order
        // they are drawn in.
        std::ranges::stable_sort(sorted, {}, &QQuickItem::z);
        for (const QQuickItem* child : sorted)
            collect(*child, toWindow, inner, opacity, walk);
    }
    // The descendants' entries lie between `index` + 1 and `end`, which is why an entry goes in
    // before its children and gets its end after them.
    if (listed)
        elements[index].end = elements.size();
}

/// Qt's rows and columns arrange themselves just before they are drawn, which a hidden window never is.
void arrangePositioners(QQuickItem& item) {
    if (!item.isVisible())
        return;
    // Children first, since a row or column places them by the sizes they have by then.
    for (QQuickItem* child : item.childItems())
        arrangePositioners(*child);
    // By the class's own record, not by name: this asks every shown item.
    if (qobject_cast<QQuickBasePositioner*>(&item))
        item.ensurePolished();
}

void send(QEvent&& event) {
    QCoreApplication::sendEvent(&QtHost::get().window(), &event);
}

void sendKeyEvent(bool down, int key, const QString& text) {
    QQuickWindow& window = QtHost::get().window();
    const auto type = down ? QEvent::KeyPress : QEvent::KeyRelease;
    send(QKeyEvent(type, key, Qt::NoModifier, text));
    // With an active focus item the window has already passed the key on, and a second event would
    // type it twice.
    if (window.activeFocusItem())
        return;
    // A window that is not shown cannot be the active one, and so passes no keys on.
    QQuickItem* focused = window.contentItem();
    // Follows the focus that each scope remembers, from the window's content down to the innermost
    // item.
    while (focused->isFocusScope() && focused->scopedFocusItem())
        focused = focused->scopedFocusItem();
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focused, &event);
}

// What `drawShown`, `pauseDrawing` and `drawing` share about the period since the window was
// shown.
struct DrawnFrames {
    bool shown = false;
    int swapped = 0;
    std::int64_t firstFrame = 0;
    QMetaObject::Connection counter;
};

DrawnFrames& drawnFrames() {
    static DrawnFrames frames;
    return frames;
}

std::string className(const auto& object) {
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be released with free. Should
    // demangling fail, the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(object).name();
}

std::string apiName(QSGRendererInterface::GraphicsApi api) {
    using enum QSGRendererInterface::GraphicsApi;
    switch (api) {
    case OpenGL:
        return "OpenGL";
    case Software:
        return "Software";
    case OpenVG:
        return "OpenVG";
    case Direct3D11:
        return "Direct3D11";
    case Vulkan:
        return "Vulkan";
    case Metal:
        return "Metal";
    case Null:
        return "Null";
    default:
        return "API " + std::to_string(static_cast<int>(api));
    }
}

/// The moments of one draw of the window, as Qt's basic loop goes through it on the main thread.
class DrawTimer final : public QObject {
public:
    void watch(QQuickWindow& window) {
        // Connecting again to the same window would run the handlers twice for one frame.
        if (m_window == &window)
            return;
        if (m_window)
            m_window->removeEventFilter(this);
        disconnect();
        m_window = &window;
        window.installEventFilter(this);
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, this, [this] {
            // A draw that no update request began (a show or a grab) is timed from here.
            if (!m_began)
                m_began = Moment::now();
            m_synchronising = Moment::now();
        });
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, this, [this] { m_synchronised = Moment::now(); });
        QObject::connect(&window, &QQuickWindow::afterRendering, this, [this] { m_rendered = Moment::now(); });
        QObject::connect(&window, &QQuickWindow::frameSwapped, this, [this] { swapped(); });
    }

    bool on = false;
    DrawCost cost;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (on && event->type() == QEvent::UpdateRequest)
            m_began = Moment::now();
        // False lets the event go on to the window; true would swallow the request and nothing
        // would be drawn.
        return false;
    }

private:
    // One point in time on two clocks: the processor time of the calling thread in milliseconds,
    // and the wall clock. Their difference over a part shows how long the thread waited.
    struct Moment {
        double processor = 0;
        std::chrono::steady_clock::time_point wall;

        static Moment now() {
            timespec spent{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
            return {static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6,
                    std::chrono::steady_clock::now()};
        }
    };

    /// Adds the part from `from` to `to` to both clocks; nothing where a moment is missing.
    static void add(const std::optional<Moment>& from, const std::optional<Moment>& to, double& processor,
                    double& wall) {
        if (!from || !to)
            return;
        processor += std::max(0.0, to->processor - from->processor);
        wall += std::max(0.0, std::chrono::duration<double, std::milli>(to->wall - from->wall).count());
    }

    void swapped() {
        const std::optional<Moment> end = Moment::now();
        // `draws` is raised last in the condition, so a draw that is not timed is not counted
        // either. The first draw finds 0 and has its parts added; the second finds 1 and is merely
        // counted.
        if (on && m_began && m_synchronising && cost.draws++ == 0) {
            add(m_began, m_synchronising, cost.processor.beforeSync, cost.wall.beforeSync);
            add(m_synchronising, m_synchronised, cost.processor.sync, cost.wall.sync);
            add(m_synchronised, m_rendered, cost.processor.render, cost.wall.render);
            add(m_rendered, end, cost.processor.swap, cost.wall.swap);
        }
        // Cleared even when timing is off, so that the next draw cannot start from a moment of
        // this one.
        m_began = m_synchronising = m_synchronised = m_rendered = std::nullopt;
    }

    QPointer<QQuickWindow> m_window;
    std::optional<Moment> m_began;
    std::optional<Moment> m_synchronising;
    std::optional<Moment> m_synchronised;
    std::optional<Moment> m_rendered;
};

DrawTimer& drawTimer() {
    // Not deleted, so no destructor of it runs among the statics when the program exits.
    static DrawTimer* timer = new DrawTimer;
    return *timer;
}

} // namespace

void timeDrawing(bool on) {
    DrawTimer& timer = drawTimer();
    timer.watch(QtHost::get().window());
    timer.on = on;
    // Turning the timing off clears the cost as well, so it has to be taken before that.
    timer.cost = {};
}

DrawCost takeDrawCost() {
    // Leaves zeroes behind, and with `draws` at 0 the next draw is timed in full again.
    return std::exchange(drawTimer().cost, {});
}

void drawShown(bool shown) {
    QQuickWindow& window = QtHost::get().window();
    DrawnFrames& frames = drawnFrames();
    // Thrown before anything is changed, so the recorded state still fits the window.
    if (shown && QGuiApplication::platformName() == "offscreen")
        throw Failure("nothing is drawn without pictures");
    if (shown && !frames.shown) {
        // Qt draws a window that asks for it some milliseconds later, which a stepped run might never wait for. Read
        // when the first window first asks, which a hidden one does not.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        frames.swapped = 0;
        frames.firstFrame = Clock::frameCount();
        // Connected before the window is shown, so that its first swap counts. The handle is kept
        // because the connection has no receiver to end it.
        frames.counter = QObject::connect(&window, &QQuickWindow::frameSwapped, [] { ++drawnFrames().swapped; });
        window.show();
    } else if (!shown && frames.shown) {
        QObject::disconnect(frames.counter);
        window.hide();
    }
    frames.shown = shown;
    QtHost::processEvents();
}

bool pauseDrawing(bool paused) {
    // `shown` stays true during a pause, and the counter stays connected. That is how the second
    // call finds the window still counted as drawn.
    if (!drawnFrames().shown)
        return false;
    QQuickWindow& window = QtHost::get().window();
    if (paused)
        window.hide();
    else
        window.show();
    QtHost::processEvents();
    return true;
}

Drawing drawing() {
    QQuickWindow& window = QtHost::get().window();
    // Frames are a difference: shown at frame 600 and asked at 640, the window has had 40 frames.
    Drawing drawn{.frames = Clock::frameCount() - drawnFrames().firstFrame, .framesSwapped = drawnFrames().swapped};
    if (QSGRendererInterface* renderer = window.rendererInterface()) {
        drawn.api = apiName(renderer->graphicsApi());
        drawn.throughRhi = QSGRendererInterface::isApiRhiBased(renderer->graphicsApi());
        void* resource = renderer->getResource(&window, QSGRendererInterface::OpenGLContextResource);
        // The basic loop draws on this thread, and leaves the window's context current.
        if (auto* context = static_cast<QOpenGLContext*>(resource); context && context->makeCurrent(&window)) {
            // The driver may return null here, and then the name stays empty.
            if (const auto* name = context->functions()->glGetString(GL_RENDERER))
                drawn.renderer = reinterpret_cast<const char*>(name);
        }
    }
    drawn.mipmapWorker = mipmapWorkerRuns();
    if (const QSGRenderLoop* loop = QSGRenderLoop::instance())
        drawn.renderLoop = className(*loop);
    return drawn;
}

void isolate() {
    QtHost::get().window().setFlags(Qt::Window | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
}

std::vector<Element> drawnElements() {
    QQuickItem& canvas = QtHost::get().canvas();
    // Has to come before the walk, which would otherwise read the places from before the last
    // change.
    arrangePositioners(canvas);
    std::vector<Element> elements;
    const QQuickItemPrivate& placed = *QQuickItemPrivate::get(&canvas);
    Walk walk{placed.windowToItemTransform(), elements};
    // Starts above the canvas, because `collect` adds the canvas's own transform; starting from
    // the canvas would apply it twice.
    const QTransform aboveCanvas =
        canvas.parentItem() ? QQuickItemPrivate::get(canvas.parentItem())->itemToWindowTransform() : QTransform();
    collect(canvas, aboveCanvas, {{}, toVec2({canvas.width(), canvas.height()})}, 1, walk);
    return elements;
}

void collectGarbage() {
    QtHost::get().collector().collect();
}

int collections() {
    return QtHost::get().collector().collections();
}

std::size_t itemCount() {
    std::size_t count = 0;
    // A stack of items still to visit takes the place of recursion. The canvas itself is counted,
    // and visibility is not asked.
    std::vector<const QQuickItem*> open{&QtHost::get().canvas()};
    while (!open.empty()) {
        const QQuickItem* item = open.back();
        open.pop_back();
        ++count;
        for (const QQuickItem* child : item->childItems())
            open.push_back(child);
    }
    return count;
}

Vec2 toScreen(Vec2 point) {
    const QPointF inWindow = toWindow(point);
    // Turns y over: in a window 600 high, a point 100 below the top becomes 500.
    return toVec2({inWindow.x(), QtHost::get().window().height() - inWindow.y()});
}

void sendMouse(Mouse action, Vec2 point) {
    // In the order of `Mouse`, whose value is the index; the two have to change together.
    constexpr std::array types{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    const QPointF at = toWindow(point);
    send(QMouseEvent(types.at(static_cast<std::size_t>(action)), at, at,
                     action == Mouse::Move ? Qt::NoButton : Qt::LeftButton,
                     action == Mouse::Press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

float pixelsPerCanvasUnit() {
    return static_cast<float>(QtHost::get().canvas().scale());
}

void sendWheel(Vec2 point, float notches) {
    const QPointF at = toWindow(point);
    // Qt counts 120 to a notch, so 1.5 notches become 180. Fractions are rounded to whole steps of
    // that scale.
    const QPoint turn(0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep}));
    send(QWheelEvent(at, at, {}, turn, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

bool sendKey(const std::string& name, bool down) {
    const QKeySequence keys = QKeySequence::fromString(QString::fromStdString(name));
    // Refuses an empty name and a sequence such as "A, B", which holds two keys.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        return false;
    // Space types a character, so it carries its text; the other keys go without one.
    sendKeyEvent(down, keys[0].key(), name == "Space" ? " " : "");
    return true;
}

void sendText(const std::string& text) {
    // Taken as UTF-32, so that a character beyond 16 bits stays one letter. Qt's codes for Latin
    // letters are those of the capitals: `a` is sent with key 0x41 and the text "a", pressed and
    // then released.
    for (const char32_t letter : QString::fromStdString(text).toStdU32String())
        for (const bool down : {true, false})
            sendKeyEvent(down, static_cast<int>(QChar::toUpper(letter)), QString::fromUcs4(&letter, 1));
}

} // namespace drive::window
