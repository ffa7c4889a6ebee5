#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <vector>

namespace tindral {

/// A colour worked out in C++ from colours given once and a number that may change every frame: `stops` are colours
/// (or other ramps, whose colour it follows), and the colour at `at` (in stops, from 0) is the stop below it tinted
/// with the stop above it at the share `at` has gone past it, as `Qt.tint(below, Qt.alpha(above, share))` works it out.
/// Written to `property` of `target` from C++, it lets a binding that runs every frame, such as a clock's, hand over
/// a plain number, where a binding that read or made colours would make garbage for the script engine each time. The
/// first write comes once the object that holds it is complete, so that it replaces any binding the target's own type
/// gives that property.
class ColourRamp : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList stops READ stops WRITE setStops NOTIFY stopsChanged)
    Q_PROPERTY(qreal at READ at WRITE setAt NOTIFY atChanged)
    Q_PROPERTY(QColor value READ value NOTIFY valueChanged)
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString property READ property WRITE setProperty NOTIFY propertyChanged)

public:
    using QObject::QObject;

    /// Makes the type known to QML as `ColourRamp` of the module `Tindral`.
    static void registerType();

    /// `Qt.tint(base, over)`, to the bit.
    static QColor tint(const QColor& base, const QColor& over);

    QVariantList stops() const { return m_stopsGiven; }
    void setStops(const QVariantList& stops);
    qreal at() const { return m_at; }
    void setAt(qreal at);
    QColor value() const { return m_value; }
    QObject* target() const { return m_target; }
    void setTarget(QObject* target);
    QString property() const { return m_property; }
    void setProperty(const QString& property);

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void stopsChanged();
    void atChanged();
    void valueChanged();
    void targetChanged();
    void propertyChanged();

private:
    void update();
    void write();

    QVariantList m_stopsGiven;
    std::vector<QColor> m_colours;
    std::vector<QPointer<ColourRamp>> m_ramps;
    std::vector<QMetaObject::Connection> m_follows;
    qreal m_at = 0;
    QColor m_value;
    QPointer<QObject> m_target;
    QString m_property;
    bool m_complete = true;
};

} // namespace tindral
