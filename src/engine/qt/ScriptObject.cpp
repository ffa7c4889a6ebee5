#include "engine/qt/ScriptObject.h"

#include <QQmlEngine>

namespace tindral {

void ScriptObject::registerType() {
    qmlRegisterType<ScriptObject>("Tindral", 1, 0, "ScriptObject");
}

void ScriptObject::call(const QString& handler, const QVariant& value) {
    emit called(handler, value);
}

} // namespace tindral
