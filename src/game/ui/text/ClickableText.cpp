/*
 * Turns a click on a link into one of two events. A listed link with another id is only logged.
 */
#include "game/ui/text/ClickableText.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(ClickableText);

void ClickableText::bind(Binder& scene) {
    scene.field("linkTextList", linkTextList);
}

void ClickableText::onClick(const PointerEvent& event) {
    const std::string link = component<Text>()->linkAt(event.worldPosition);
    // Every entry contains the empty string, so a click beside the links would otherwise count as
    // listed.
    if (link.empty())
        return;
    const bool listed =
        std::ranges::any_of(linkTextList, [&](const std::string& entry) { return strings::contains(entry, link); });
    if (listed && link == "tos")
        ClickedTermsOfServices();
    else if (listed && link == "pp")
        ClickedPrivacyPolicy();
    Log::info(fmt::format("Did contain {0} : {1}", link, listed));
}

} // namespace quorvel
