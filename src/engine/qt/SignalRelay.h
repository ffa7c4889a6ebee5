#pragma once

#include "engine/scene/Component.h"

#include <QObject>
#include <QVariant>

namespace tindral {

/// Takes a signal that was declared in QML to a C++ callable. It is a child of the sender and dies with it.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    using Receiver = Action<const QString&, const QVariant&>;

    /// `signal` is written with `SIGNAL()`, and has no arguments or a text and a value.
    SignalRelay(QObject& sender, const char* signal, Receiver receiver);

    /// For a `Script`: the component that it stands for.
    Ref<Component> component;

private slots:
    void relay(const QString& name = {}, const QVariant& value = {});

private:
    Receiver m_receiver;
};

} // namespace tindral
