/*
 * Carries values between the scene's code and QML in both directions. `fromQt` and `toQt` convert
 * single values and call themselves for the elements of lists and records; `readProperty` and
 * `invokeFunction` build on them to read a QML object's property and to call its script functions.
 * Objects cross as references: an item stands for its scene object, and a script object for its
 * component. What cannot be converted, found or called ends in a `std::runtime_error` with a
 * message that says what was wrong.
 */
#include "engine/qt/Conversions.h"

#include "engine/qt/SignalRelay.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Component.h"

#include <QQmlEngine>
#include <QQmlListReference>

namespace tindral {

namespace {

// An item with a visual gives its scene object. Otherwise a relay among the direct children leads
// to the component, and a relay without a component counts as none.
SceneValue fromObject(const QObject* object) {
    if (!object)
        return {};
    if (const auto* visual = Visual::of(qobject_cast<const QQuickItem*>(object)))
        return visual->object();
    if (const auto* relay = object->findChild<SignalRelay*>({}, Qt::FindDirectChildrenOnly); relay && relay->component)
        return relay->component.get();
    throw std::runtime_error("it names something that is neither a Node nor a Script");
}

// Has one overload for each kind of value that a `SceneValue` can hold, so that `std::visit` picks
// the conversion.
struct ToQt {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(Vec2 point) const { return QPointF(point.x, point.y); }
    QVariant operator()(Color color) const {
        // Channels are brought into 0 to 1 first, so a red of 1.4 arrives as 1.
        return QColor::fromRgbF(clamp01(color.r), clamp01(color.g), clamp01(color.b), clamp01(color.a));
    }
    QVariant operator()(const SceneObject* object) const {
        // A missing object still gives a variant of the item pointer type, holding null; `fromQt`
        // turns that back into an empty value through `fromObject`.
        return QVariant::fromValue(object ? &object->visual().item() : nullptr);
    }
    // QML receives the item of the component's object, so sending the result back gives the scene
    // object and not the component.
    QVariant operator()(const Component* component) const {
        return (*this)(component ? component->object().get() : nullptr);
    }
    QVariant operator()(const SceneValue::List& list) const {
        QVariantList result;
        for (const SceneValue& element : list)
            result.append(toQt(element));
        return result;
    }
    QVariant operator()(const SceneValue::Record& record) const {
        QVariantMap result;
        for (const auto& [key, value] : record)
            result.insert(QString::fromStdString(key), toQt(value));
        return result;
    }
};

} // namespace

Color fromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

SceneValue fromQt(const QVariant& value) {
    // Exact types come first because the tests further down would take some of them wrongly: a
    // bool or the text "12" can also convert to a double and would lose its kind.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
    case QMetaType::QUrl:
        return value.toString().toStdString();
    case QMetaType::QPointF:
        return Vec2{static_cast<float>(value.toPointF().x()), static_cast<float>(value.toPointF().y())};
    case QMetaType::QColor:
        return fromQt(value.value<QColor>());
    case QMetaType::QVariantMap: {
        SceneValue::Record record;
        const QVariantMap map = value.toMap();
        for (auto member = map.begin(); member != map.end(); ++member)
            record.emplace_back(member.key().toStdString(), fromQt(member.value()));
        return record;
    }
    default:
        break;
    }
    // A script value is only a wrapper, so it is unpacked and the result goes through the same
    // tests from the top.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return fromQt(value.value<QJSValue>().toVariant());
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return fromObject(value.value<QObject*>());
    // Takes the number types together, so the integer 3 arrives as 3.0. Whole numbers beyond 2^53
    // may lose their last digits.
    if (value.canConvert<double>())
        return value.toDouble();
    if (value.canConvert<QVariantList>()) {
        SceneValue::List list;
        for (const QVariant& element : value.value<QVariantList>())
            list.push_back(fromQt(element));
        return list;
    }
    throw std::runtime_error(fmt::format("a {} cannot be passed to the code", value.typeName()));
}

QVariant toQt(const SceneValue& value) {
    return std::visit(ToQt(), value.variant());
}

QMetaProperty propertyOf(const QObject& object, const char* name) {
    const QMetaObject* type = object.metaObject();
    const int index = type->indexOfProperty(name);
    // `indexOfProperty` gives -1 for an unknown name. Throwing here names the type and the object,
    // where an invalid property would only fail later.
    if (index < 0)
        throw std::runtime_error(
            fmt::format("{} \"{}\" has no property {}", type->className(), object.objectName().toStdString(), name));
    return type->property(index);
}

SceneValue readProperty(const QObject& object, const QMetaProperty& property) {
    if (!property.metaType().flags().testFlag(QMetaType::IsQmlList))
        return fromQt(property.read(&object));
    // A QML list property does not read as an ordinary list of values, so its elements are fetched
    // one by one. The reference wants a non-const object, though nothing is changed through it. An
    // element that is neither a node nor a script makes the whole read throw.
    const QQmlListReference objects(const_cast<QObject*>(&object), property.name());
    SceneValue::List list;
    for (qsizetype index = 0; index < objects.count(); ++index)
        list.push_back(fromObject(objects.at(index)));
    return list;
}

// The object must belong to a QML engine, which is needed both to convert the arguments and to
// look up the function by name.
SceneValue invokeFunction(QObject& object, const char* function, const SceneValue::List& arguments) {
    QQmlEngine* engine = qmlEngine(&object);
    QJSValueList values;
    for (const SceneValue& argument : arguments)
        values.append(engine->toScriptValue(toQt(argument)));
    const QJSValue self = engine->toScriptValue(&object);
    const QJSValue callee = self.property(function);
    if (!callee.isCallable())
        throw std::runtime_error(fmt::format("{} has no function {}", object.metaObject()->className(), function));
    // Passing `self` makes the object `this` inside the function.
    const QJSValue result = callee.callWithInstance(self, values);
    // An exception thrown in the script comes back as an error value and not as a C++ exception,
    // so it is turned into one here. A function that returns nothing gives an empty value.
    if (result.isError())
        throw std::runtime_error(result.toString().toStdString());
    return fromQt(result.toVariant());
}

} // namespace tindral
