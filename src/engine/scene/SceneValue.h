#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tindral {

class Component;
class SceneObject;

/// A value on its way between QML and the code. The typed readers throw when it is of another kind.
class SceneValue {
public:
    using List = std::vector<SceneValue>;
    using Record = std::vector<std::pair<std::string, SceneValue>>;
    using Variant =
        std::variant<std::monostate, bool, double, std::string, Vec2, Color, SceneObject*, Component*, List, Record>;

    SceneValue() = default;
    SceneValue(bool flag) : m_value(flag) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> SceneValue(Number number)
        : m_value(static_cast<double>(number)) {}
    SceneValue(const char* text) : m_value(std::string(text)) {}
    SceneValue(std::string_view text) : m_value(std::string(text)) {}
    SceneValue(std::string text) : m_value(std::move(text)) {}
    SceneValue(Vec2 point) : m_value(point) {}
    SceneValue(Color color) : m_value(color) {}
    SceneValue(SceneObject* object) : m_value(object) {}
    SceneValue(Component* component) : m_value(component) {}
    SceneValue(List list) : m_value(std::move(list)) {}
    SceneValue(Record record) : m_value(std::move(record)) {}

    bool isNull() const { return m_value.index() == 0; }
    bool flag() const;
    double number() const;
    float real() const { return static_cast<float>(number()); }
    const std::string& text() const;
    Vec2 point() const;
    /// Also from a text such as "#ffc940".
    Color color() const;
    const List& list() const;
    /// A member of a JavaScript object; null when it has none of that name.
    const SceneValue& member(std::string_view name) const;

    const Variant& variant() const { return m_value; }

private:
    Variant m_value;
};

} // namespace tindral
