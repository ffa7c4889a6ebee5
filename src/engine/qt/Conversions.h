/*
 * Declares conversions between Qt's colours and variants and the engine's Color and SceneValue,
 * with helpers that read a QObject's property or call its function in those terms.
 */
#pragma once

#include "engine/scene/SceneValue.h"

#include <QColor>
#include <QMetaProperty>
#include <QVariant>

namespace tindral {

Color fromQt(const QColor& color);
SceneValue fromQt(const QVariant& value);
QVariant toQt(const SceneValue& value);

/// Throws when the object has no such property.
QMetaProperty propertyOf(const QObject& object, const char* name);
SceneValue readProperty(const QObject& object, const QMetaProperty& property);
SceneValue invokeFunction(QObject& object, const char* function, const SceneValue::List& arguments);

} // namespace tindral
