#include "engine/qt/QtHost.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/MipmapWorker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteImageProvider.h"
#include "engine/input/Input.h"
#include "engine/qt/ButtonFaceItem.h"
#include "engine/qt/ColourRamp.h"
#include "engine/qt/ControlItem.h"
#include "engine/qt/FillBarItem.h"
#include "engine/qt/GlyphItem.h"
#include "engine/qt/ImageItem.h"
#include "engine/qt/LabelItem.h"
#include "engine/qt/NodeItem.h"
#include "engine/qt/PortraitItem.h"
#include "engine/qt/ScriptCollector.h"
#include "engine/qt/ScriptObject.h"
#include "engine/qt/ShadowItem.h"
#include "engine/qt/StandingsRowItem.h"
#include "engine/qt/SurfaceItem.h"
#include "engine/qt/TappableItem.h"
#include "engine/qt/WellItem.h"
#include "platform/LaunchOptions.h"

#include <QAnimationDriver>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QVariantAnimation>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tindral {

/// Runs every QML animation and timer on the game's clock.
class SteppedAnimationDriver : public QAnimationDriver {
public:
    SteppedAnimationDriver() {
        install();
        // Whenever only pauses are running Qt would stop the driver and wait on the wall clock instead.
        m_heartbeat.setStartValue(0);
        m_heartbeat.setEndValue(0);
        m_heartbeat.setLoopCount(-1);
        m_heartbeat.start();
    }

    qint64 elapsed() const override { return std::llround((Clock::time() - m_origin) * 1000); }

protected:
    void start() override {
        m_origin = Clock::time();
        QAnimationDriver::start();
    }

private:
    QVariantAnimation m_heartbeat;
    double m_origin = 0;
};

namespace {

constexpr QSize firstWindowSize{1280, 720};

QtHost* host = nullptr;
QGuiApplication* ownApplication = nullptr;

QUrl templateUrl(const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString(Resources::root() / QtHost::templateFolder / (name + ".qml")));
}

void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = message.contains(".qml") || QLatin1String(context.file).endsWith(QLatin1String(".qml"));
    const LogLevel level = type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info
                           : fromQml                               ? LogLevel::Fault
                                                                   : LogLevel::Warning;
    if (type == QtFatalMsg)
        fmt::print(stderr, "{}\n", message.toStdString());
    else if (qApp && QThread::currentThread() != qApp->thread())
        Scheduler::post([level, text = message.toStdString()] { Log::write(level, text); });
    else
        Log::write(level, message.toStdString());
}

// Qt keeps each QML file's compiled form in a disk cache, which it trusts while that file is older than its entry. A
// file compiled against a base type that has changed since would then keep the old type's properties and fail to load.
// The cache is kept in a folder of its own for each state of the module's files (their names, sizes and times), so
// that any change to one of them starts a new cache.
void keyQmlDiskCache() {
    if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH"))
        return;
    const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cacheRoot.isEmpty())
        return;
    QCryptographicHash state(QCryptographicHash::Sha1);
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::root() / QtHost::templateFolder, error))
        files.push_back(entry.path());
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const auto size = std::filesystem::file_size(file, error);
        const auto time = std::filesystem::last_write_time(file, error).time_since_epoch().count();
        state.addData(QByteArray::fromStdString(fmt::format("{}:{}:{}\n", file.filename().string(), size, time)));
    }
    const QString key = QString::fromLatin1(state.result().toHex().left(16));
    QDir folder(cacheRoot + "/qml");
    if (!folder.exists(key)) {
        // Several builds may share the cache (checkouts, an update and its predecessor): the newest few stay.
        constexpr qsizetype kept = 8;
        const QStringList states = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
        for (qsizetype index = kept - 1; index < states.size(); ++index)
            QDir(folder.filePath(states[index])).removeRecursively();
        // Where the cache was kept before it had a key.
        QDir(cacheRoot + "/qmlcache").removeRecursively();
    }
    qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(folder.filePath(key) + "/"));
}

/// Hands the pointer to our own hit testing, and reports keys and the window's state.
class GameWindow : public QQuickWindow {
protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            reportMouse(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Qt then sends the first finger again, as a mouse.
            event->ignore();
            return false;
        case QEvent::Wheel: {
            const auto& wheel = *static_cast<QWheelEvent*>(event);
            const auto notches = static_cast<float>(wheel.angleDelta().y() + wheel.angleDelta().x()) / 120;
            Input::report({RawInput::Kind::Wheel, toScreen(wheel.position()), notches});
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            reportKey(*static_cast<QKeyEvent*>(event), typing());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Application::reportFocus(event->type() == QEvent::FocusIn);
            break;
        case QEvent::WindowStateChange:
            Application::reportPause(windowStates().testFlag(Qt::WindowMinimized));
            break;
        default:
            break;
        }
        return QQuickWindow::event(event);
    }

private:
    Vec2 toScreen(QPointF point) const {
        return {static_cast<float>(point.x()), static_cast<float>(height() - point.y())};
    }

    void reportMouse(const QMouseEvent& mouse) const {
        using enum RawInput::Kind;
        if (mouse.type() == QEvent::MouseMove)
            Input::report({Move, toScreen(mouse.position())});
        else if (mouse.button() == Qt::LeftButton)
            Input::report({mouse.type() == QEvent::MouseButtonPress ? Press : Release, toScreen(mouse.position())});
    }

    /// A text field has the keys: the letters typed into a name are not the game's shortcuts.
    bool typing() const {
        const QQuickItem* item = activeFocusItem();
        return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    }

    static void reportKey(const QKeyEvent& key, bool typing) {
        using enum RawInput::Kind;
        if (key.isAutoRepeat())
            return;
        // Escape still goes back while a field is being typed in.
        if (typing && key.type() == QEvent::KeyPress && key.key() != Qt::Key_Escape)
            return;
        const QString name = key.key() == Qt::Key_Escape ? "Escape" : QKeySequence(key.key()).toString();
        Input::report({key.type() == QEvent::KeyPress ? KeyDown : KeyUp, {}, 0, name.toStdString()});
    }
};

} // namespace

QtHost& QtHost::get() {
    if (!host) {
        ensureApplication();
        host = new QtHost;
        host->fitCanvas();
        processEvents();
    }
    return *host;
}

void QtHost::ensureApplication() {
    if (QCoreApplication::instance())
        return;
    // The threaded loop would run animations on a clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Software OpenGL (Mesa's llvmpipe) compiles code with LLVM on the main thread for each new shader and state that
    // it draws, and keeps only part of it in its disk cache: some 0.1 s of the start. Code for four pixels at a time
    // compiles faster than for eight and draws the home screen at the same cost. Other drivers do not read it; a
    // player's own setting stays.
    if (!qEnvironmentVariableIsSet("LP_NATIVE_VECTOR_WIDTH"))
        qputenv("LP_NATIVE_VECTOR_WIDTH", "128");
#ifdef __GLIBC__
    // Pictures are decoded on Qt's reader thread and freed on the main thread once their textures have them. Left to
    // itself, malloc raises the size above which it maps a block of its own each time such a block is freed, and later
    // pictures then stay, freed, in the reader thread's heap: some 20 MiB at home. A fixed bound gives them back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Qt Quick's OpenGL contexts share their textures with the application's, in which the mipmapped textures that
    // outlive their window are deleted.
    if (qgetenv("QT_QUICK_BACKEND") != "software")
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    static int argumentCount = 1;
    static std::string programName = "tindral";
    static std::array<char*, 2> arguments{programName.data(), nullptr};
    ownApplication = new QGuiApplication(argumentCount, arguments.data());
    QGuiApplication::setApplicationName("tindral");
    keyQmlDiskCache();
    // Qt adopts the user's locale, under which the C library would read and print numbers with other signs.
    std::setlocale(LC_NUMERIC, "C");
}

void QtHost::shutDown() {
    if (host)
        processEvents();
    delete std::exchange(host, nullptr);
    stopMipmapWorker();
    delete std::exchange(ownApplication, nullptr);
}

QSize QtHost::firstWindowPixels() {
    ensureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const QSize size = launchOptions().fullscreen && screen ? screen->size() : firstWindowSize;
    return (QSizeF(size) * ratio).toSize();
}

QtHost::QtHost()
    : m_animations(std::make_unique<SteppedAnimationDriver>()),
      m_qml(std::make_unique<QQmlEngine>()),
      m_collector(std::make_unique<ScriptCollector>(*m_qml)),
      m_window(std::make_unique<GameWindow>()),
      m_canvas(new QQuickItem(m_window->contentItem())) {
    qInstallMessageHandler(logQtMessage);
    NodeItem::registerType();
    ImageItem::registerType();
    LabelItem::registerType();
    ColourRamp::registerType();
    ButtonFaceItem::registerType();
    PortraitItem::registerType();
    StandingsRowItem::registerType();
    FillBarItem::registerType();
    ControlItem::registerType();
    TappableItem::registerType();
    WellItem::registerType();
    SurfaceItem::registerType();
    ShadowItem::registerType();
    GlyphItem::registerType();
    ScriptObject::registerType();
    m_qml->addImportPath(QString::fromStdString(Resources::root() / "qml"));
    installSpriteImageProvider(*m_qml);
    startMipmapWorker();

    m_window->setTitle("Tindral");
    m_window->setColor(QColor(0x07, 0x0b, 0x18));
    m_window->setMinimumSize({480, 270});
    m_window->resize(firstWindowSize);
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
}

QtHost::~QtHost() = default;

void QtHost::fitCanvas() {
    const QSizeF window = m_window->size().expandedTo({1, 1});
    const qreal scale = std::min(window.width() / Screen::designSize.x, window.height() / Screen::designSize.y);
    if (m_canvas->scale() == scale && m_canvas->size() == window / scale)
        return;
    m_canvas->setScale(scale);
    m_canvas->setSize(window / scale);
    runLogged("resize", Screen::resized);
}

bool QtHost::hasTemplate(const std::string& name) const {
    return m_templates.contains(name) || std::filesystem::exists(templateUrl(name).toLocalFile().toStdString());
}

QQmlComponent& QtHost::compiled(const std::string& name) {
    auto& component = m_templates[name];
    // One compiled ahead that is still on its way is made anew at once: Qt then finishes it, sharing what it has done.
    if (!component || component->isLoading()) {
        component = std::make_unique<QQmlComponent>(m_qml.get(), templateUrl(name));
    }
    if (!component->isReady()) {
        const std::string errors = component->errorString().toStdString();
        m_templates.erase(name);
        throw std::runtime_error(fmt::format("template \"{}\": {}", name, errors));
    }
    return *component;
}

void QtHost::compileAhead(const std::string& name) {
    auto& component = m_templates[name];
    if (!component)
        component = std::make_unique<QQmlComponent>(m_qml.get(), templateUrl(name), QQmlComponent::Asynchronous);
}

void QtHost::define(const std::string& name, std::string_view qml) {
    auto component = std::make_unique<QQmlComponent>(m_qml.get());
    component->setData("import QtQuick; import Tindral; " + QByteArray(qml.data(), std::ssize(qml)), templateUrl(name));
    m_templates[name] = std::move(component);
}

void QtHost::processEvents() {
    QCoreApplication::processEvents();
    // A started animation takes two queued calls to reach the driver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtHost::advanceAnimations() {
    m_animations->advance();
}

} // namespace tindral
