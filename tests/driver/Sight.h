#pragma once

#include "engine/scene/SceneObject.h"

namespace drive {

/// Something that is drawn. Rectangles and points are canvas units from the top left corner, as in QML.
struct Element {
    std::string name;
    std::string text;
    /// As far as it is not clipped.
    tindral::Bounds area;
    /// Empty for decoration.
    tindral::Ref<tindral::SceneObject> object;
    /// What is inside it follows it in the list, up to this index.
    std::size_t end = 0;
};

/// What a player could see at one moment, in drawing order. An element is known by its index.
class Sight {
public:
    Sight();

    const std::vector<Element>& elements() const { return m_elements; }
    const Element& operator[](std::size_t index) const { return m_elements.at(index); }

    /// In drawing order. A target is a name or a "text", each with an optional `#N`, or several with `/` between.
    std::vector<std::size_t> find(std::string_view target) const;
    /// Its own text and those inside it, with spaces between.
    std::string textOf(std::size_t index) const;

    /// What would take the pointer there instead of the element, or null.
    tindral::Ref<tindral::SceneObject> coverAt(std::size_t index, tindral::Vec2 point) const;
    /// A point of the element that nothing covers; the middle if that is free.
    std::optional<tindral::Vec2> freePoint(std::size_t index) const;
    /// False when it is, or is inside, a control that does not take the pointer.
    bool isEnabled(std::size_t index) const;
    /// A free point of the first match that is enabled.
    std::optional<tindral::Vec2> pressable(std::string_view target) const;

    /// One indented line for each element that has a name or a text; only those in `inside`, if it is given.
    std::string describe(std::optional<std::size_t> inside = {}) const;

private:
    std::vector<std::size_t> findStep(std::string_view step, std::size_t begin, std::size_t end) const;

    std::vector<Element> m_elements;
};

} // namespace drive
