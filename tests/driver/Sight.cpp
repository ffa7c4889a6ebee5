/*
 * Takes a snapshot of the drawn elements and answers questions about it. The elements lie in
 * drawing order with their tree folded in: what is inside an element follows it directly, up to
 * its `end`, so searching, reading text and describing all walk plain index ranges. The list is
 * fixed when a `Sight` is made, but covers and controls are looked up in the live scene, so a
 * `Sight` should not be kept across frames.
 */
#include "driver/Sight.h"

#include "base/Strings.h"
#include "driver/Arguments.h"
#include "driver/qt/Window.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace drive {

using namespace tindral;

Sight::Sight() : m_elements(window::drawnElements()) {}

std::vector<std::size_t> Sight::findStep(std::string_view step, std::size_t begin, std::size_t end) const {
    // Without a mark this is the step's length, which the test further down relies on. A '#'
    // within quotes belongs to the text.
    const std::size_t mark = findUnquoted(step, '#');
    const std::string wanted = unquote(step.substr(0, mark));
    const bool byText = step.starts_with('"');

    std::vector<std::size_t> found;
    for (std::size_t index = begin; index < end; ++index) {
        const std::string& own = byText ? m_elements[index].text : m_elements[index].name;
        // Text goes through the pattern matcher, while a name does so only if it has a '*' and
        // must otherwise be equal. An element without the name or text does not match even "*".
        if (!own.empty() && (byText || wanted.find('*') != wanted.npos ? matchesPattern(own, wanted) : own == wanted))
            found.push_back(index);
    }
    if (mark == step.size())
        return found;
    const auto ordinal = strings::parse<std::size_t>(step.substr(mark + 1));
    // A missing number, a word and 0 all end up here, since the count starts at 1.
    if (ordinal.value_or(0) == 0)
        throw Failure(fmt::format("in {}, '#' needs a number from 1 up", step));
    // With matches at 4, 9 and 12, "#2" gives 9. "#5" gives nothing rather than an error, so a
    // caller can wait for more to appear.
    return *ordinal <= found.size() ? std::vector{found[*ordinal - 1]} : std::vector<std::size_t>{};
}

// "Shop/Buy" finds each `Shop`, then each `Buy` inside it. An ordinal counts within each outer
// match: "Row/Buy#1" is the first `Buy` of every `Row`.
std::vector<std::size_t> Sight::find(std::string_view target) const {
    std::size_t slash = findUnquoted(target, '/');
    std::vector<std::size_t> found = findStep(target.substr(0, slash), 0, m_elements.size());
    while (slash < target.size()) {
        target.remove_prefix(slash + 1);
        slash = findUnquoted(target, '/');
        // Outer matches can lie within one another and find the same element twice. The set drops
        // the repeat and keeps drawing order.
        std::set<std::size_t> inner;
        for (const std::size_t outer : found) {
            // A label holds its own text.
            const std::size_t begin = target.starts_with('"') ? outer : outer + 1;
            for (const std::size_t index : findStep(target.substr(0, slash), begin, m_elements[outer].end))
                inner.insert(index);
        }
        found.assign(inner.begin(), inner.end());
    }
    return found;
}

std::string Sight::textOf(std::size_t index) const {
    std::string text;
    for (std::size_t inner = index; inner < m_elements.at(index).end; ++inner)
        if (!m_elements[inner].text.empty())
            text += m_elements[inner].text + " ";
    return strings::trim(text);
}

// Null means that nothing is in the way.
Ref<SceneObject> Sight::coverAt(std::size_t index, Vec2 point) const {
    const Ref<SceneObject> hit = Input::hitTest(window::toScreen(point));
    if (!hit)
        return nullptr;
    // What was drawn earlier is behind it. What is not drawn at all may be a transparent blocker.
    const auto ownAndBehind = std::span(m_elements).first(m_elements.at(index).end);
    // For a label on a button the hit may be the button, which was drawn before it, so the label
    // does not count as covered.
    if (std::ranges::any_of(ownAndBehind, [&](const Element& element) { return element.object == hit; }))
        return nullptr;
    const Ref<SceneObject>& object = m_elements[index].object;
    // An object that is not in the list may still belong to the element, which its place in the
    // scene tells.
    return object && hit->isInside(*object) ? nullptr : hit;
}

std::optional<Vec2> Sight::freePoint(std::size_t index) const {
    // Tries 25 points, the centre first and the edges last. In an area of 100 by 40 at the origin,
    // the first two are (50, 20) and (20, 20).
    constexpr std::array shares{0.5F, 0.2F, 0.8F, 0.03F, 0.97F};
    const Bounds area = m_elements.at(index).area;
    for (const float down : shares)
        for (const float across : shares)
            if (const Vec2 point = area.min + area.size() * Vec2{across, down}; !coverAt(index, point))
                return point;
    return std::nullopt;
}

bool Sight::isEnabled(std::size_t index) const {
    // Walks back from the element itself. Those that end after `index` enclose it, and the nearest
    // one with a control decides. The index is unsigned, so it is lowered within the test to stop
    // after 0.
    for (std::size_t outer = index + 1; outer-- > 0;) {
        const Element& element = m_elements.at(outer);
        if (element.end > index && element.object)
            if (const auto control = element.object->component<Control>())
                return control->isEnabled() && control->isInteractable();
    }
    return true;
}

std::optional<Vec2> Sight::pressable(std::string_view target) const {
    for (const std::size_t index : find(target))
        if (const auto point = freePoint(index); point && isEnabled(index))
            return point;
    return std::nullopt;
}

std::string Sight::describe(std::optional<std::size_t> inside) const {
    std::string lines;
    std::vector<std::size_t> openEnds;
    const std::size_t end = inside ? m_elements.at(*inside).end : m_elements.size();
    for (std::size_t index = inside.value_or(0); index < end; ++index) {
        const Element& element = m_elements[index];
        // Its children are still listed, at the depth of the nearest ancestor that has a line.
        if (element.name.empty() && element.text.empty())
            continue;
        // What remains are the ends of the listed ancestors, and their number is the depth. With
        // ends 10 and 5, index 5 drops the second and is indented by two spaces.
        std::erase_if(openEnds, [&](std::size_t openEnd) { return openEnd <= index; });
        const std::string quoted = element.text.empty() ? "" : fmt::format("\"{}\"", element.text);
        const bool isControl = element.object && element.object->component<Control>();
        const char* state = !isControl          ? ""
                            : !isEnabled(index) ? " disabled"
                            : freePoint(index)  ? " control"
                                                : " covered";
        lines += fmt::format("{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", std::string(2 * openEnds.size(), ' '),
                             strings::trim(element.name + " " + quoted), element.area.min.x, element.area.min.y,
                             element.area.size().x, element.area.size().y, state);
        openEnds.push_back(element.end);
    }
    return lines;
}

} // namespace drive
