/*
 * Passes a QML signal on to a stored callable through whichever `relay` slot fits the signal's
 * arguments, with exceptions stopped there.
 */
#include "engine/qt/SignalRelay.h"

#include "base/Log.h"

namespace tindral {

SignalRelay::SignalRelay(QObject& sender, const char* signal, Receiver receiver)
    : QObject(&sender), m_receiver(std::move(receiver)) {
    const bool bare = std::string_view(signal).ends_with("()");
    // The slot without arguments passes on an empty name and value.
    connect(&sender, signal, this, bare ? SLOT(relay()) : SLOT(relay(QString, QVariant)));
}

void SignalRelay::relay(const QString& name, const QVariant& value) {
    // Nothing may be thrown through QML's own frames.
    runLogged("call from QML", [&] { m_receiver(name, value); });
}

} // namespace tindral
