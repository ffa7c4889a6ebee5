/*
 * Reads a held value as the kind asked for, or throws an error that names that kind. Of these
 * readers only color accepts a second kind, a text.
 */
#include "engine/scene/SceneValue.h"

#include "engine/qt/Conversions.h"

namespace tindral {

namespace {
template <class T>
const T& expect(const SceneValue::Variant& value, const char* kind) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw std::runtime_error(fmt::format("expected {}", kind));
}
} // namespace

bool SceneValue::flag() const {
    return expect<bool>(m_value, "true or false");
}

double SceneValue::number() const {
    return expect<double>(m_value, "a number");
}

const std::string& SceneValue::text() const {
    return expect<std::string>(m_value, "a text");
}

Vec2 SceneValue::point() const {
    return expect<Vec2>(m_value, "a point");
}

Color SceneValue::color() const {
    // A text that Qt cannot parse falls through to expect, which throws because a text is no
    // Color.
    if (const auto* name = std::get_if<std::string>(&m_value))
        if (const QColor parsed(QString::fromStdString(*name)); parsed.isValid())
            return fromQt(parsed);
    return expect<Color>(m_value, "a colour");
}

const SceneValue::List& SceneValue::list() const {
    return expect<List>(m_value, "a list");
}

const SceneValue& SceneValue::member(std::string_view name) const {
    // Static, because the caller gets a reference that must outlive the call. Only a missing name
    // gives null; a value that is no object throws, and of repeated keys the first counts.
    static const SceneValue null;
    for (const auto& [key, value] : expect<Record>(m_value, "an object"))
        if (key == name)
            return value;
    return null;
}

} // namespace tindral
