#include "engine/qt/Visual.h"

#include "engine/app/Screen.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/QtHost.h"
#include "engine/scene/SceneObject.h"

#include <QMatrix4x4>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QScopedValueRollback>
#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickloader_p.h>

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
    if (!m_item || QQmlData::wasDeleted(m_item))
        return;
    // What Qt does first when it deletes an object that QML made, done here to all below at once: the contexts of the
    // files made there are invalidated, which ends their bindings, and every object is marked as going. The innermost
    // go first, since marking an outer one takes away what an inner one needs for its own.
    std::vector<QObject*> made;
    std::vector<QObject*> below{m_item};
    while (!below.empty()) {
        QObject* object = below.back();
        below.pop_back();
        if (const QQmlData* data = QQmlData::get(object); data && data->ownContext)
            made.push_back(object);
        std::ranges::copy(object->children(), std::back_inserter(below));
    }
    for (QObject* root : made | std::views::reverse)
        QQmlPrivate::qdeclarativeelement_destructor(root);
    QQmlData::markAsDeleted(m_item);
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
