/*
 * Fills a component's fields from the properties of its `Script`, and keeps the table that makes
 * components by class name. `Binder::read` claims a property by name and hands its value to the
 * `readField` overload for the member's type. An overload throws on a name or reference it cannot
 * resolve, and `read` turns that into a report, so one bad field does not stop those after it.
 */
#include "engine/scene/Binder.h"

#include "engine/qt/Conversions.h"
#include "engine/qt/TreeBuilder.h"

namespace tindral {

namespace {

// Built on first use, because registrations run while other source files initialise their statics,
// in no fixed order. The keys are views, so the names must outlive the table, as the literals of
// `REGISTER_COMPONENT` do.
std::map<std::string_view, detail::ComponentFactory>& factories() {
    static std::map<std::string_view, detail::ComponentFactory> all;
    return all;
}

/// An empty name stands for no asset.
template <class Asset>
Asset findAsset(const std::string& name, const char* kind) {
    Asset asset = Asset::find(name);
    // Thrown before the caller assigns, so a field with a wrong name keeps its former value.
    if (!asset && !name.empty())
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return asset;
}

} // namespace

void readField(const SceneValue& value, bool& field) {
    field = value.flag();
}

void readField(const SceneValue& value, std::string& field) {
    field = value.text();
}

void readField(const SceneValue& value, Vec2& field) {
    field = value.point();
}

void readField(const SceneValue& value, Color& field) {
    field = value.color();
}

void readField(const SceneValue& value, Sprite& field) {
    field = findAsset<Sprite>(value.text(), "sprite");
}

void readField(const SceneValue& value, AudioClip& field) {
    field = findAsset<AudioClip>(value.text(), "sound");
}

void readField(const SceneValue& value, Template& field) {
    field = Template(value.text());
    if (field && !field.exists())
        throw std::runtime_error(fmt::format("there is no template \"{}\"", field.name()));
}

void readField(const SceneValue& value, Ref<SceneObject>& field) {
    if (const auto* object = std::get_if<SceneObject*>(&value.variant()))
        field = *object;
    else if (const auto* component = std::get_if<Component*>(&value.variant()))
        field = (*component)->object();
    else if (value.isNull())
        field = nullptr;
    else
        throw std::runtime_error("expected a Node or a Script");
}

void Binder::read(const char* name, void* member, Reader reader, bool required) {
    try {
        const QMetaProperty property = m_peer.claim(name);
        // An undeclared property reads as null, just like one left unset: an optional field keeps
        // its default, while a required one named "target" reports "field target: it is not set".
        const SceneValue value = property.isValid() ? readProperty(m_peer.script, property) : SceneValue();
        if (!value.isNull())
            reader(value, member);
        else if (required)
            throw std::runtime_error("it is not set");
    } catch (const std::exception& error) {
        m_peer.report(fmt::format("field {}: {}", name, error.what()));
    }
}

void Binder::addHandler(const char* name, Action<const SceneValue&> call) {
    m_component.m_handlers.emplace_back(name, std::move(call));
}

bool detail::registerComponent(std::string_view type, ComponentFactory factory) {
    // The first class under a name stays; a second is not entered and gives false.
    return factories().emplace(type, factory).second;
}

std::unique_ptr<Component> detail::makeComponent(std::string_view type) {
    const auto factory = factories().find(type);
    // Null for a name that was never registered.
    return factory == factories().end() ? nullptr : factory->second();
}

} // namespace tindral
