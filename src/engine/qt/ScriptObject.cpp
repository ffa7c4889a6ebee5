/*
 * Finds a script object among an item's children and passes calls on to it as a signal.
 */
#include "engine/qt/ScriptObject.h"

#include <QQmlEngine>

namespace tindral {

void ScriptObject::registerType() {
    qmlRegisterType<ScriptObject>("Tindral", 1, 0, "ScriptObject");
}

// Searches direct children only; the first of that type wins, and null means none.
ScriptObject* ScriptObject::of(const QObject& item, QLatin1String type) {
    for (QObject* child : item.children())
        if (auto* script = qobject_cast<ScriptObject*>(child); script && script->type() == type)
            return script;
    return nullptr;
}

void ScriptObject::call(const QString& handler, const QVariant& value) {
    emit called(handler, value);
}

} // namespace tindral
