#pragma once

#include <QMetaObject>
#include <QtQuick/private/qquickborderimage_p.h>

namespace tindral {

/// The base of the kit's `Shadow`: a soft shadow under its parent, `reach` beyond its edges and `drop` lower. This
/// item follows its parent's size, which bindings did before, at some six live script objects a shadow. Unless QML
/// gives a source, it shows `Theme.shadowSprite`, read once.
class ShadowItem : public QQuickBorderImage {
    Q_OBJECT
    Q_PROPERTY(qreal drop READ drop WRITE setDrop NOTIFY dropChanged)
    Q_PROPERTY(qreal reach READ reach CONSTANT)

public:
    explicit ShadowItem(QQuickItem* parent = nullptr);

    /// Makes the type known to QML as `ShadowItem` of the module `Tindral`.
    static void registerType();

    qreal drop() const { return m_drop; }
    void setDrop(qreal drop);
    static constexpr qreal reach() { return 34; }

signals:
    void dropChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow();
    void arrange();

    qreal m_drop = 8;
    QMetaObject::Connection m_width;
    QMetaObject::Connection m_height;
};

} // namespace tindral
