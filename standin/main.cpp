#include "base/Log.h"
#include "base/Random.h"
#include "standin/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <iostream>

namespace {

constexpr int stepIntervalMs = 20;

volatile std::sig_atomic_t stopRequested = 0;

standin::Options readCommandLine(const QCoreApplication& application) {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption port("port", "The port on 127.0.0.1 (8080); 0 for any free one.", "N", "8080");
    const QCommandLineOption dataDir("data-dir", "Where accounts are kept.", "DIR", home + "/tindral/standin");
    const QCommandLineOption preset("account", "What new accounts start as: new, regular or veteran.", "PRESET",
                                    QString::fromStdString(standin::Options().preset));
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Tindral's servers on this machine.");
    parser.addHelpOption();
    parser.addOptions({port, dataDir, preset});
    parser.process(application);

    bool valid = false;
    const std::uint16_t number = parser.value(port).toUShort(&valid);
    if (!valid)
        throw std::runtime_error("The port must be a number from 0 to 65535");
    return {.port = number,
            .dataDir = parser.value(dataDir).toStdString(),
            .preset = parser.value(preset).toStdString(),
            .seed = static_cast<std::uint32_t>(tindral::Random().next())};
}

} // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    standin::StandIn servers(readCommandLine(application));
    std::cout << "Listening on 127.0.0.1:" << servers.port() << std::endl;

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    QTimer timer;
    timer.callOnTimeout([&servers] {
        tindral::runLogged("Stand-in", [&servers] { servers.step(); });
        if (stopRequested != 0)
            QCoreApplication::quit();
    });
    timer.start(stepIntervalMs);
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "tindral-standin: " << error.what() << '\n';
    return 1;
}
