/*
 * Finds the link under a click and passes its id to the listeners. The link's position in the
 * markup is worked out for the log alone.
 */
#include "game/ui/text/HyperlinkTMPro.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(HyperlinkTMPro);

namespace {

/// The place of a link among those of the text; -1 for none.
int indexOfLink(std::string_view markup, std::string_view link) {
    constexpr std::string_view opening = "<link=";
    int index = 0;
    for (auto start = markup.find(opening); start != std::string_view::npos; start = markup.find(opening), ++index) {
        // Cutting the view behind each tag lets the next search find the following one. In
        // "<link=a>x</link><link=b>", b gives 1; of two links with the same id, the first counts.
        markup.remove_prefix(start + opening.size());
        std::string_view id = markup.substr(0, markup.find('>'));
        if (id.size() >= 2 && id.front() == '"')
            id = id.substr(1, id.size() - 2);
        if (id == link)
            return index;
    }
    return -1;
}

} // namespace

void HyperlinkTMPro::bind(Binder& scene) {
    scene.field("m_text", m_text);
}

void HyperlinkTMPro::onClick(const PointerEvent& event) {
    const std::string link = m_text->linkAt(event.worldPosition);
    const int index = indexOfLink(m_text->text(), link);
    // Logged before the check for a link, so clicks that hit none appear too.
    Log::info(fmt::format("pointerclick: mousePos:({:.2f}, {:.2f}, 0.00), linkIndex:{}", event.screenPosition.x,
                          event.screenPosition.y, index));
    if (link.empty())
        return;
    Log::info(fmt::format("linkIndex: {} linkID: {}", index, link));
    ClickedHyperLink(link);
}

} // namespace quorvel
