#pragma once

#include "engine/qt/NodeItem.h"

#include <QString>

namespace tindral {

/// The base of `ControlNode`: what all controls have. It draws nothing: a look follows `pressed`, `hovered` and
/// `interactable`, which the control's component writes. Its values live here rather than as properties declared in
/// QML, where the script engine would keep a value of its own for them in every button. It stops the pointer.
class ControlItem : public NodeItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    /// The sound a press makes, if any.
    Q_PROPERTY(QString sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)

public:
    explicit ControlItem(QQuickItem* parent = nullptr);

    /// Makes the type known to QML as `ControlItem` of the module `Tindral`.
    static void registerType();

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    QString sound() const { return m_sound; }
    void setSound(const QString& sound);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);

signals:
    void interactableChanged();
    void soundChanged();
    void pressedChanged();
    void hoveredChanged();

private:
    bool m_interactable = true;
    QString m_sound;
    bool m_pressed = false;
    bool m_hovered = false;
};

} // namespace tindral
