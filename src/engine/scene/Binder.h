#pragma once

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tindral {

struct ScriptPeer;

// How a QML value becomes a field. A record of your own gets an overload of `readField` beside its declaration.
void readField(const SceneValue& value, bool& field);
void readField(const SceneValue& value, std::string& field);
void readField(const SceneValue& value, Vec2& field);
void readField(const SceneValue& value, Color& field);
void readField(const SceneValue& value, Sprite& field);
void readField(const SceneValue& value, AudioClip& field);
void readField(const SceneValue& value, Template& field);
void readField(const SceneValue& value, Ref<SceneObject>& field);

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void readField(const SceneValue& value, T& field) {
    field = static_cast<T>(value.number());
}

/// From a `Script`, or from a `Node` that carries the component or else has it below.
template <class T>
void readField(const SceneValue& value, Ref<T>& field) {
    Ref<SceneObject> object;
    readField(value, object);
    const auto* script = std::get_if<Component*>(&value.variant());
    field = script ? dynamic_cast<T*>(*script) : nullptr;
    if (!field && object)
        field = object->componentInChildren<T>(Search::All);
    if (!field && object)
        throw std::runtime_error("what it names has no component of the field's class");
}

template <class T>
void readField(const SceneValue& value, std::vector<T>& field) {
    field.clear();
    for (const SceneValue& element : value.list())
        readField(element, field.emplace_back());
}

/// Connects a component to its `Script` in QML. Whatever does not match is a fault that names the file.
class Binder {
public:
    Binder(Component& component, ScriptPeer& peer) : m_component(component), m_peer(peer) {}

    /// A value keeps its default where QML leaves it out.
    template <class T>
    void field(const char* name, T& member) {
        optional(name, member);
    }
    /// A reference must be set.
    template <class T>
    void field(const char* name, Ref<T>& member) {
        read(name, &member, readAs<Ref<T>>, true);
    }
    template <class T>
    void optional(const char* name, T& member) {
        read(name, &member, readAs<T>, false);
    }

    /// Lets `script.call(name)` and clip events reach a method, which takes one argument at most.
    template <class Owner, class Result>
    void handler(const char* name, Result (Owner::*method)()) {
        addHandler(name,
                   [owner = static_cast<Owner*>(&m_component), method](const SceneValue&) { (owner->*method)(); });
    }
    template <class Owner, class Result, class Argument>
    void handler(const char* name, Result (Owner::*method)(Argument)) {
        addHandler(name, [owner = static_cast<Owner*>(&m_component), method](const SceneValue& value) {
            std::remove_cvref_t<Argument> argument{};
            readField(value, argument);
            (owner->*method)(argument);
        });
    }

    /// The engine's own side of the script.
    ScriptPeer& peer() const { return m_peer; }

private:
    using Reader = void (*)(const SceneValue&, void*);

    template <class T>
    static void readAs(const SceneValue& value, void* member) {
        readField(value, *static_cast<T*>(member));
    }
    void read(const char* name, void* member, Reader reader, bool required);
    void addHandler(const char* name, Action<const SceneValue&> call);

    Component& m_component;
    ScriptPeer& m_peer;
};

namespace detail {
using ComponentFactory = std::unique_ptr<Component> (*)();
bool registerComponent(std::string_view type, ComponentFactory factory);
std::unique_ptr<Component> makeComponent(std::string_view type);
} // namespace detail

} // namespace tindral

/// Lets QML name a component class. It stands in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool registered##Class = ::tindral::detail::registerComponent(                       \
        #Class, []() -> std::unique_ptr<::tindral::Component> { return std::make_unique<Class>(); })
