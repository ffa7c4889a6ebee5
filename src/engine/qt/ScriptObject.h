#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace tindral {

/// The base of `Script`: a component on the enclosing Node, whose declared properties are the component's fields.
/// Its `call` is a method of its own in place of a function declared in QML, which the script engine would make anew,
/// with its prototype, for every script in every scene and keep for as long as the script lives.
class ScriptObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString type MEMBER m_type)
    Q_PROPERTY(bool startsEnabled MEMBER m_startsEnabled)

public:
    using QObject::QObject;

    /// Makes the type known to QML as `ScriptObject` of the module `Tindral`.
    static void registerType();

    const QString& type() const { return m_type; }
    /// The script of this type among the children of `item`, its own component, or null.
    static ScriptObject* of(const QObject& item, QLatin1String type);

    Q_INVOKABLE void call(const QString& handler, const QVariant& value = {});

signals:
    void called(QString handler, QVariant value);

private:
    QString m_type;
    bool m_startsEnabled = true;
};

} // namespace tindral
