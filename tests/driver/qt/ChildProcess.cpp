/*
 * Starts this same executable again and talks with it in lines. Reading runs the event loop until
 * a line or the child's end arrives, and finishing builds on reading.
 */
#include "driver/qt/ChildProcess.h"

#include <QProcess>

namespace drive {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) : m_process(std::make_unique<QProcess>()) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QCoreApplication::applicationFilePath(), list);
    if (!m_process->waitForStarted())
        throw std::runtime_error("cannot start another client: " + m_process->errorString().toStdString());
}

ChildProcess::~ChildProcess() {
    m_process->kill();
    m_process->waitForFinished();
}

void ChildProcess::writeLine(const std::string& line) {
    m_process->write(QByteArray::fromStdString(line + "\n"));
}

std::optional<std::string> ChildProcess::readLine() {
    // Lines already buffered are handed out before the end is looked at, so the last ones are not
    // lost when the child has exited.
    while (!m_process->canReadLine()) {
        if (m_process->state() == QProcess::NotRunning)
            return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return m_process->readLine().chopped(1).toStdString();
}

bool ChildProcess::finish() {
    m_process->closeWriteChannel();
    // Drops what is left, so that the child cannot block on a full pipe.
    while (readLine()) {
    }
    return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
}

} // namespace drive
