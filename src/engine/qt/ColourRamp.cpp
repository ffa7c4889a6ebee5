/*
 * Works out one colour from a row of stops and a position, and writes it to a property of another
 * object. Changes of the stops, the position or a followed ramp go through `update`, which
 * calculates the value and passes it on only if it differs. `write` then delivers it, once the
 * object is complete and has a target, a property name and a valid colour. As a ramp can be a stop
 * of another, a change travels along the chain through `valueChanged`.
 */
#include "engine/qt/ColourRamp.h"

#include <QQmlProperty>
#include <QtQml>
#include <algorithm>
#include <cmath>

namespace tindral {

void ColourRamp::registerType() {
    qmlRegisterType<ColourRamp>("Tindral", 1, 0, "ColourRamp");
}

// The opaque and the clear case return early, without mixing. Otherwise white at alpha 0.5 over
// opaque black gives 0.5 in each channel and an alpha of 0.5 + 0.5 * 1 = 1.
QColor ColourRamp::tint(const QColor& base, const QColor& over) {
    const QColor overRgb = over.toRgb();
    if (overRgb.alpha() == 0xff)
        return overRgb;
    if (overRgb.alpha() == 0)
        return base;
    const QColor baseRgb = base.toRgb();
    const qreal a = overRgb.alphaF();
    const qreal inverse = 1 - a;
    return QColor::fromRgbF(
        float(overRgb.redF() * a + baseRgb.redF() * inverse), float(overRgb.greenF() * a + baseRgb.greenF() * inverse),
        float(overRgb.blueF() * a + baseRgb.blueF() * inverse), float(a + inverse * baseRgb.alphaF()));
}

void ColourRamp::setStops(const QVariantList& stops) {
    if (stops == m_stopsGiven)
        return;
    m_stopsGiven = stops;
    // Ramps from the previous list must no longer trigger an update here.
    for (const QMetaObject::Connection& follow : m_follows)
        disconnect(follow);
    m_follows.clear();
    // Both lists are as long as `stops`: at each index either the ramp is set or the colour is
    // used.
    m_colours.assign(stops.size(), QColor());
    m_ramps.assign(stops.size(), nullptr);
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (auto* ramp = qobject_cast<ColourRamp*>(stops[i].value<QObject*>())) {
            m_ramps[i] = ramp;
            m_follows.push_back(connect(ramp, &ColourRamp::valueChanged, this, &ColourRamp::update));
        } else {
            m_colours[i] =
                stops[i].typeId() == QMetaType::QString ? QColor(stops[i].toString()) : stops[i].value<QColor>();
        }
    }
    emit stopsChanged();
    update();
}

void ColourRamp::setAt(qreal at) {
    if (at == m_at)
        return;
    m_at = at;
    emit atChanged();
    update();
}

void ColourRamp::setTarget(QObject* target) {
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
    // Hands the present colour to the new target at once, without waiting for the next change.
    write();
}

void ColourRamp::setProperty(const QString& property) {
    if (property == m_property)
        return;
    m_property = property;
    emit propertyChanged();
    write();
}

// `classBegin` clears the flag and this sets it again. A ramp made outside QML gets neither call
// and may write from the start.
void ColourRamp::componentComplete() {
    m_complete = true;
    write();
}

void ColourRamp::update() {
    const auto stop = [this](std::size_t i) { return m_ramps[i] ? m_ramps[i]->value() : m_colours[i]; };
    QColor value;
    const std::size_t count = m_colours.size();
    if (count == 1) {
        value = stop(0);
    } else if (count > 1) {
        const qreal at = std::clamp(m_at, qreal(0), qreal(count - 1));
        // With three stops, 1.25 lies between stops 1 and 2 at a share of 0.25. At 2 the limit
        // keeps `below` at 1 and the share becomes 1, so stop 2 comes out unmixed and no index
        // passes the end.
        const std::size_t below = std::min(std::size_t(std::floor(at)), count - 2);
        QColor above = stop(below + 1);
        // The share replaces the alpha that the upper stop had of its own.
        above.setAlphaF(float(at - qreal(below)));
        value = tint(stop(below), above);
    }
    if (value == m_value && value.spec() == m_value.spec())
        return;
    m_value = value;
    emit valueChanged();
    write();
}

void ColourRamp::write() {
    // With no stops the value is invalid, and the target keeps the colour it had.
    if (!m_complete || !m_target || m_property.isEmpty() || !m_value.isValid())
        return;
    // A write that changes nothing would still run the bindings that read the property.
    QQmlProperty property(m_target, m_property, qmlContext(this));
    if (property.read().value<QColor>() != m_value)
        property.write(QVariant::fromValue(m_value));
}

} // namespace tindral
