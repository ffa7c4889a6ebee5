#include "engine/qt/Visual.h"

#include "engine/app/Screen.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/NodeItem.h"
#include "engine/qt/QtHost.h"
#include "engine/scene/SceneObject.h"

#include <QMatrix4x4>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QScopedValueRollback>
#include <QtQuick/private/qquickloader_p.h>
#if TINDRAL_QML_INTERNALS
#include <QtQml/private/qqmlconnections_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickanimation_p.h>
#endif

#include <ranges>

namespace tindral {

namespace {

constexpr Vec2 middle{0.5F, 0.5F};

std::unordered_map<const QQuickItem*, Visual*>& visuals() {
    static std::unordered_map<const QQuickItem*, Visual*> all;
    return all;
}

Vec2 sizeOf(const QQuickItem& item) {
    return {static_cast<float>(item.width()), static_cast<float>(item.height())};
}

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

/// Qt turns and scales an item evenly, about one of nine points; this adds any pivot and uneven scales.
class PivotTransform : public QQuickTransform {
public:
    explicit PivotTransform(QQuickItem& item) : QQuickTransform(&item), m_item(item) { appendToItem(&item); }

    void applyTo(QMatrix4x4* matrix) const override {
        const QPointF point(pivot.x * m_item.width(), (1 - pivot.y) * m_item.height());
        const QPointF arm = point - m_item.transformOriginPoint();
        const QPointF shift = arm - QTransform().rotate(m_item.rotation()).map(arm) * m_item.scale();
        QTransform extra = QTransform::fromTranslate(point.x(), point.y());
        extra.rotate(m_item.rotation()).scale(stretch.x, stretch.y).rotate(-m_item.rotation());
        extra.translate(shift.x() - point.x(), shift.y() - point.y());
        *matrix *= QMatrix4x4(extra);
    }
    using QQuickTransform::update;

    Vec2 pivot = middle;
    Vec2 stretch{1, 1};

private:
    QQuickItem& m_item;
};

Visual* Visual::of(const QQuickItem* item) {
    const auto found = visuals().find(item);
    return found != visuals().end() && found->second->m_item ? found->second : nullptr;
}

Vec2 Visual::canvasToWorld(QPointF point) {
    const Vec2 half = Screen::canvasSize() / 2;
    return Vec2{static_cast<float>(point.x()) - half.x, half.y - static_cast<float>(point.y())} /
           Screen::canvasUnitsPerWorldUnit;
}

QPointF Visual::worldToCanvas(Vec2 point) {
    const Vec2 half = Screen::canvasSize() / 2;
    point = point * Screen::canvasUnitsPerWorldUnit;
    return {half.x + point.x, half.y - point.y};
}

Visual::Visual(QQuickItem& item)
    : m_item(&item),
      m_key(&item),
      m_pivot(middle),
      m_anchors{fromQt(item.property("anchorMin")).point(), fromQt(item.property("anchorMax")).point()} {
    visuals()[m_key] = this;
    setPivot(fromQt(item.property("pivot")).point());
}

Visual::~Visual() {
    if (const auto entry = visuals().find(m_key); entry != visuals().end() && entry->second == this)
        visuals().erase(entry);
    deleteItem();
}

QQuickItem& Visual::item() const {
    if (!m_item)
        throw std::logic_error("QML has deleted the item of " + m_object->path());
    return *m_item;
}

void Visual::deleteItem() {
    for (const auto& watch : std::exchange(m_watches, {}))
        QObject::disconnect(watch);
    if (!m_item)
        return;
    // A Loader would go on pointing at the item that it made, and reach it again when it is deleted itself.
    if (auto* loader = qobject_cast<QQuickLoader*>(m_item->parent()); loader && loader->item() == m_item)
        loader->setActive(false);
    delete m_item.data();
}

void Visual::stopBindings() {
    for (const auto& watch : std::exchange(m_watches, {}))
        QObject::disconnect(watch);
    if (!m_item)
        return;
#if !TINDRAL_QML_INTERNALS
    throw std::logic_error("a dead tree is freed in parts only on a Qt whose QML internals this was proven on");
#else
    // The script engine's collector deletes an object that it finds without a Qt parent and not owned by C++ when it
    // sweeps its wrapper; this one is deleted here, an object of the tree at a time. (One with a Qt parent it never
    // deletes: it lets go of the wrapper alone.)
    QQmlEngine::setObjectOwnership(m_item, QQmlEngine::CppOwnership);
    if (QQmlData::wasDeleted(m_item))
        return;
    // The objects below, each after all below it. A Repeater's items have no Qt parent, only a parent item.
    std::vector<QObject*> below;
    std::vector<QObject*> open{m_item};
    while (!open.empty()) {
        QObject* object = open.back();
        open.pop_back();
        below.push_back(object);
        std::ranges::copy(object->children(), std::back_inserter(open));
        if (object->isQuickItemType())
            std::ranges::copy_if(static_cast<QQuickItem*>(object)->childItems(), std::back_inserter(open),
                                 [](const QQuickItem* child) { return child->parent() == nullptr; });
    }
    // Frames pass from here until the last of the tree is deleted, an object at a time, and nothing may reach what is
    // left meanwhile. Each object gets now what Qt gives it first when it deletes one, the innermost first, since
    // marking an outer one takes away the context that an inner one needs for its own:
    // - the contexts of the files made there are invalidated, which ends the bindings and handlers written in them;
    // - it is marked as going: a binding of QML's own kind on it, wherever written, no longer evaluates, and script
    //   finds null for it, or undefined in a wrapper that it kept;
    // - every handler and binding that listens to one of its signals is disconnected, those written in a live file too
    //   (a handler on the tree's root, a timer's).
    // Qt leaves four ways in, each closed here too: a Connections in the tree still hears the live object that it
    // names, a binding of x, y, width or height is kept by the property and still evaluates, in a live file's context,
    // whatever the mark, a running animation goes on with its frames (writing what it targets, and running the script
    // of its actions, in a live file's context where written there) until Qt stops it as it deletes it, and this
    // class's watches of sizes are plain connections. The root is buried already, and all below it with it: nothing of
    // the tree is in the scene graph, and Qt frees each item's nodes as it deletes it.
    std::ranges::reverse(below);
    for (QObject* object : below) {
        QQmlPrivate::qdeclarativeelement_destructor(object);
        if (auto* connections = qobject_cast<QQmlConnections*>(object))
            connections->setEnabled(false);
        // An animation of a group stops with the outermost, and a Behavior's only writes the property that it keeps,
        // and goes with its item; one told to run to its end would finish its loop.
        if (auto* animation = qobject_cast<QQuickAbstractAnimation*>(object);
            animation && animation->isRunning() && animation->group() == nullptr && !animation->userControlDisabled()) {
            animation->setAlwaysRunToEnd(false);
            animation->stop();
        }
        // Most items keep no binding of their geometry, nor any other: their storage for them is empty.
        if (!object->isQuickItemType() || object->bindingStorage()->isEmpty())
            continue;
        auto* item = static_cast<QQuickItem*>(object);
        for (QUntypedBindable geometry :
             {QUntypedBindable(item->bindableX()), QUntypedBindable(item->bindableY()),
              QUntypedBindable(item->bindableWidth()), QUntypedBindable(item->bindableHeight())})
            // Asked first: taking one where there is none would make the room for one.
            if (geometry.hasBinding())
                geometry.takeBinding();
    }
#endif
}

const Visual* Visual::parent() const {
    const auto parent = m_object->parent();
    return parent ? &parent->visual() : nullptr;
}

QQuickItem& Visual::parentItem() const {
    return parent() ? parent()->item() : QtHost::get().canvas();
}

void Visual::attachTo(const Visual* parent) {
    QQuickItem* target = parent ? &parent->item() : &QtHost::get().canvas();
    item().setParent(target);
    item().setParentItem(target);
    if (m_placedByCode)
        watchSizes();
}

void Visual::detach(bool lingers) {
    if (!m_item)
        return;
    // Without an owner the script engine's collector would delete it, and all below it, whenever it came by.
    m_item->setParent(nullptr);
    QQmlEngine::setObjectOwnership(m_item, QQmlEngine::CppOwnership);
    // Hidden for good: a binding of `shows` may no longer bring it back, so nothing of the tree is drawn again. It
    // stays under its parent's item, where what its bindings name is still there while they last.
    if (auto* node = qobject_cast<NodeItem*>(m_item.data()))
        node->bury();
    else
        m_item->setVisible(false);
    if (lingers) {
        takeOver();
        m_item->setParentItem(&QtHost::get().canvas());
    }
}

Vec2 Visual::size() const {
    return sizeOf(item());
}

Vec2 Visual::parentSize() const {
    return sizeOf(parentItem());
}

Vec2 Visual::parentOrigin() const {
    return parentSize() * (parent() ? parent()->pivot() : middle);
}

Bounds Visual::frame() const {
    // Plain items may stand between a node and its parent.
    const QQuickItem* top = &parentItem();
    QPointF topLeft;
    for (const QQuickItem* step = &item(); step && step != top; step = step->parentItem())
        topLeft += step->position();
    const Vec2 corner{static_cast<float>(topLeft.x()),
                      static_cast<float>(top->height() - topLeft.y() - item().height())};
    return {corner, corner + size()};
}

void Visual::place(Vec2 corner, Vec2 size) {
    if (!isFinite(corner) || !isFinite(size))
        return;
    takeOver();
    const QScopedValueRollback placing(m_placing, true);
    if (size != this->size()) {
        if (!std::exchange(m_sizedByCode, true))
            for (const char* side : {"width", "height"})
                QQmlProperty::write(m_item, side, m_item->property(side));
        m_item->setSize({size.x, size.y});
    }
    const Vec2 step = corner - frame().min;
    m_item->setPosition(m_item->position() + QPointF(step.x, -step.y));
    m_lastSize = size;
}

void Visual::movePivotTo(Vec2 world) {
    if (!isFinite(world))
        return;
    takeOver();
    m_item->setPosition(m_item->parentItem()->mapFromItem(&QtHost::get().canvas(), worldToCanvas(world)) -
                        pivotPoint());
}

QPointF Visual::pivotPoint() const {
    return {m_pivot.x * item().width(), (1 - m_pivot.y) * item().height()};
}

PivotTransform& Visual::transform() {
    if (!m_transform) {
        m_transform = new PivotTransform(item());
        const auto refresh = [transform = m_transform] { transform->update(); };
        QObject::connect(m_item, &QQuickItem::widthChanged, m_transform, refresh);
        QObject::connect(m_item, &QQuickItem::heightChanged, m_transform, refresh);
    }
    return *m_transform;
}

void Visual::setPivot(Vec2 pivot) {
    if (pivot == m_pivot || !isFinite(pivot))
        return;
    m_pivot = transform().pivot = pivot;
    m_transform->update();
}

QObject* Visual::qmlAnchors() const {
    return item().property("anchors").value<QObject*>();
}

bool Visual::isAnchoredToParent() const {
    const auto isSet = [&](const char* anchor) { return qmlAnchors()->property(anchor).value<QObject*>() != nullptr; };
    return !m_placedByCode && (isSet("fill") || isSet("centerIn"));
}

Bounds Visual::anchors() const {
    const bool fills = !m_placedByCode && qmlAnchors()->property("fill").value<QObject*>() != nullptr;
    return fills ? Bounds{{0, 0}, {1, 1}} : m_anchors;
}

void Visual::setAnchors(Bounds anchors) {
    takeOver();
    m_anchors = anchors;
}

Vec2 Visual::scale() const {
    const auto even = static_cast<float>(item().scale());
    return m_transform ? m_transform->stretch * even : Vec2{even, even};
}

void Visual::setScale(Vec2 scale) {
    if (!isFinite(scale))
        return;
    const bool even = scale.x == scale.y;
    item().setScale(even ? scale.x : 1);
    if (!even || m_transform) {
        transform().stretch = even ? Vec2{1, 1} : scale;
        m_transform->update();
    }
}

Vec2 Visual::localToWorld(Vec2 local) const {
    return canvasToWorld(item().mapToItem(&QtHost::get().canvas(), pivotPoint() + QPointF(local.x, -local.y)));
}

Vec2 Visual::worldToLocal(Vec2 world) const {
    const QPointF point = item().mapFromItem(&QtHost::get().canvas(), worldToCanvas(world)) - pivotPoint();
    return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

void Visual::takeOver() {
    if (m_placedByCode)
        return;
    m_anchors = anchors();
    m_placedByCode = true;

    const QRectF before(item().position(), item().size());
    QObject* anchors = qmlAnchors();
    // Writing through QQmlProperty drops a binding, which would otherwise set the anchor again for a new parent.
    for (const char* anchor : {"fill", "centerIn"})
        QQmlProperty::write(anchors, anchor, QVariant::fromValue<QQuickItem*>(nullptr));
    for (const char* anchor : {"left", "right", "top", "bottom", "horizontalCenter", "verticalCenter"}) {
        const QQmlProperty line(anchors, anchor);
        if (const QVariant value = line.read(); value != QVariant(value.metaType())) {
            line.write(value);
            line.reset();
        }
    }
    QQmlProperty::write(m_item, "x", before.x());
    QQmlProperty::write(m_item, "y", before.y());
    if (m_item->size() != before.size())
        m_item->setSize(before.size());
    watchSizes();
}

void Visual::watchSizes() {
    for (const auto& watch : std::exchange(m_watches, {}))
        QObject::disconnect(watch);
    for (const QQuickItem* watched : {&item(), &parentItem()})
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            m_watches.push_back(QObject::connect(watched, signal, m_item, [this] { followSizes(); }));
    m_lastSize = size();
    m_lastParentSize = parentSize();
}

void Visual::followSizes() {
    if (m_placing || !m_item)
        return;
    const Vec2 growth = parentSize() - m_lastParentSize;
    const Vec2 ownGrowth = size() - m_lastSize;
    m_lastParentSize = parentSize();
    // Qt has kept the top left corner, so first find where the lower left one was.
    const Vec2 corner = frame().min - Vec2{0, growth.y - ownGrowth.y};
    const Vec2 stretch = growth * m_anchors.size();
    place(corner + growth * m_anchors.min - ownGrowth * m_pivot, size() + stretch);
}

} // namespace tindral
