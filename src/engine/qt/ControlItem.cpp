/*
 * Holds the state that controls share and announces its changes. Construction makes the item a hit
 * target, and each setter hands its field, the new value and the matching signal to
 * `changeProperty`, so the looks bound to these properties can follow.
 */
#include "engine/qt/ControlItem.h"

#include "engine/qt/PropertyChange.h"

#include <QQmlEngine>

namespace tindral {

ControlItem::ControlItem(QQuickItem* parent) : NodeItem(parent) {
    setHit(true);
}

void ControlItem::registerType() {
    qmlRegisterType<ControlItem>("Tindral", 1, 0, "ControlItem");
}

void ControlItem::setInteractable(bool interactable) {
    changeProperty(*this, m_interactable, interactable, &ControlItem::interactableChanged);
}

void ControlItem::setSound(const QString& sound) {
    changeProperty(*this, m_sound, sound, &ControlItem::soundChanged);
}

void ControlItem::setPressed(bool pressed) {
    changeProperty(*this, m_pressed, pressed, &ControlItem::pressedChanged);
}

void ControlItem::setHovered(bool hovered) {
    changeProperty(*this, m_hovered, hovered, &ControlItem::hoveredChanged);
}

} // namespace tindral
