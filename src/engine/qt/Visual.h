#pragma once

#include "base/Geometry.h"

#include <QPointer>
#include <QQuickItem>

namespace tindral {

class PivotTransform;
class SceneObject;

/// The QML item behind a scene object, and the one place where Qt's axes (y down, from the top left) become ours.
class Visual {
public:
    /// Null for an item that is not an adopted `Node`.
    static Visual* of(const QQuickItem* item);
    static Vec2 canvasToWorld(QPointF point);
    static QPointF worldToCanvas(Vec2 point);

    explicit Visual(QQuickItem& item);
    Visual(const Visual&) = delete;
    ~Visual();

    SceneObject* object() const { return m_object; }
    void setObject(SceneObject& object) { m_object = &object; }
    /// Throws when QML has deleted it, as a `Repeater` does whose model changes.
    QQuickItem& item() const;
    void deleteItem();
    /// For a dead tree whose items are deleted one by one, over frames: nothing of QML, script or this class reaches
    /// it or anything below it any more (no binding, handler, connection or collection), so that deleting one item
    /// sets off none of the others' and the rest waits untouched. Only where `QmlInternals` are in use.
    void stopBindings();

    /// Null makes it a root.
    void attachTo(const Visual* parent);
    /// For a destroyed object, which is buried: hidden for good. One that `lingers` must also outlast its parent's
    /// item.
    void detach(bool lingers);

    Vec2 size() const;
    Vec2 parentSize() const;
    /// The parent's pivot and this rectangle, from the lower left corner of the parent.
    Vec2 parentOrigin() const;
    Bounds frame() const;
    void place(Vec2 corner, Vec2 size);
    void movePivotTo(Vec2 world);

    Vec2 pivot() const { return m_pivot; }
    void setPivot(Vec2 pivot);
    Bounds anchors() const;
    void setAnchors(Bounds anchors);
    Vec2 scale() const;
    void setScale(Vec2 scale);

    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;

    bool isAnchoredToParent() const;
    /// Ends QML's say in the position.
    void takeOver();

private:
    const Visual* parent() const;
    QQuickItem& parentItem() const;
    QPointF pivotPoint() const;
    QObject* qmlAnchors() const;
    PivotTransform& transform();
    void watchSizes();
    void followSizes();

    QPointer<QQuickItem> m_item;
    const QQuickItem* m_key;
    SceneObject* m_object = nullptr;
    PivotTransform* m_transform = nullptr;
    Vec2 m_pivot;
    Bounds m_anchors;

    bool m_placedByCode = false;
    bool m_sizedByCode = false;
    bool m_placing = false;
    Vec2 m_lastSize;
    Vec2 m_lastParentSize;
    std::vector<QMetaObject::Connection> m_watches;
};

} // namespace tindral
