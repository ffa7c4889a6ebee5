#include "base/Log.h"
#include "base/Random.h"
#include "standin/StandIn.h"
#include "standin/model/SavedFile.h"

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int stepIntervalMs = 20;

volatile std::sig_atomic_t stopRequested = 0;

/// Takes one command of the stand-in's README a line from standard input, and answers "= ANSWER" or "! PROBLEM".
void takeCommands(standin::StandIn& servers, QSocketNotifier& notifier) {
    notifier.connect(&notifier, &QSocketNotifier::activated, [&servers, &notifier, pending = std::string()]() mutable {
        char bytes[4096];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0)
            return notifier.setEnabled(false);
        pending.append(bytes, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            try {
                std::cout << "= " << servers.command(line) << std::endl;
            } catch (const std::exception& error) {
                std::cout << "! " << error.what() << std::endl;
            }
        }
    });
}

bool takesCommands = false;

standin::Options readCommandLine(const QCoreApplication& application) {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption port("port", "The port on 127.0.0.1 (8080); 0 for any free one.", "N", "8080");
    const QCommandLineOption dataDir("data-dir", "Where accounts are kept.", "DIR", home + "/tindral/standin");
    const QCommandLineOption preset("account", "What new accounts start as: new, regular or veteran.", "PRESET",
                                    QString::fromStdString(standin::Options().preset));
    const QCommandLineOption commands("commands", "Take the commands of the README a line from standard input.");
    const QCommandLineOption hostile("hostile", "Harm a share of what is sent, as the command 'hostile' does.",
                                     "\"RATE [seed N] [only KIND,...]\"");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Tindral's servers on this machine.");
    parser.addHelpOption();
    parser.addOptions({port, dataDir, preset, commands, hostile});
    parser.process(application);
    if (const QStringList words = parser.positionalArguments(); !words.isEmpty())
        throw std::runtime_error(fmt::format("Unknown argument '{}' (try --help)", words.front().toStdString()));
    // An empty folder would keep nothing, which only a test that hosts the stand-in may want.
    if (parser.value(dataDir).isEmpty())
        throw std::runtime_error("--data-dir needs a folder");
    takesCommands = parser.isSet(commands);

    bool valid = false;
    const std::uint16_t number = parser.value(port).toUShort(&valid);
    if (!valid)
        throw std::runtime_error("The port must be a number from 0 to 65535");
    return {.port = number,
            .dataDir = parser.value(dataDir).toStdString(),
            .preset = parser.value(preset).toStdString(),
            .seed = static_cast<std::uint32_t>(tindral::Random().next()),
            .hostile = parser.value(hostile).toStdString()};
}

/// Holds the data folder for the life of the process: a second stand-in on it would save its accounts over this
/// one's, and each would lose the accounts that the other made. A folder that cannot be opened is left to the start
/// to refuse, and one that cannot be locked is used unheld.
void holdDataFolder(const std::string& folder) {
    standin::prepareDataFolder(folder);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    int locked = 0;
    while ((locked = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Another stand-in keeps its accounts in {}: stop it first, or give this "
                                             "one a --data-dir of its own",
                                             folder));
    if (locked != 0)
        ::close(descriptor);
}

} // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const standin::Options options = readCommandLine(application);
    holdDataFolder(options.dataDir);
    standin::StandIn servers(options);
    // Before the line that tells a script it may stop the stand-in, so that a stop at once still saves the accounts.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });
    std::cout << "Listening on 127.0.0.1:" << servers.port() << std::endl;
    QTimer timer;
    timer.callOnTimeout([&servers] {
        tindral::runLogged("Stand-in", [&servers] { servers.step(); });
        if (stopRequested != 0)
            QCoreApplication::quit();
    });
    timer.start(stepIntervalMs);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(takesCommands);
    if (takesCommands)
        takeCommands(servers, input);
    return QCoreApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "tindral-standin: " << error.what() << '\n';
    return 1;
}
