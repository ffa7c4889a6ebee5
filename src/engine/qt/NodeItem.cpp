#include "engine/qt/NodeItem.h"

#include <QQmlEngine>

namespace tindral {

void NodeItem::registerType() {
    qmlRegisterType<NodeItem>("Tindral", 1, 0, "NodeItem");
}

} // namespace tindral
