#include "engine/ui/Text.h"

#include "base/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Text);

void Text::bind(Binder& scene) {
    scene.handler("refresh", &Text::refresh);
    Localization::LanguageChanged.add(this, &Text::refresh);
    if (const SceneValue term = object()->get("term"); !term.text().empty() && !Localization::hasTerm(term.text()))
        throw std::runtime_error(fmt::format("there is no term \"{}\"", term.text()));
    refresh();
}

void Text::onEnable() {
    object()->set("textShown", true);
}

void Text::onDisable() {
    object()->set("textShown", isEnabled());
}

void Text::setText(std::string_view text) {
    object()->set("text", text);
    object()->set("term", "");
}

void Text::setTerm(std::string_view term) {
    object()->set("term", term);
}

void Text::refresh() {
    const SceneValue term = object()->get("term");
    m_text = term.text().empty() ? object()->get("text").text() : Localization::translate(term.text());
    const auto styled = richText::toStyled(m_text, object()->get("fontSize").real() * 0.9F);
    // Emptied in between, so that plain text is never read as markup.
    if (styled.has_value() != object()->get("styled").flag()) {
        object()->set("shownText", "");
        object()->set("styled", styled.has_value());
    }
    object()->set("shownText", styled ? *styled : richText::plain(m_text));
}

Vec2 Text::preferredSize() const {
    return object()->get("preferredSize").point();
}

std::string Text::linkAt(Vec2 worldPosition) const {
    const Vec2 point = object()->worldToLocal(worldPosition) - object()->localBounds().min;
    return strings::percentDecode(object()->invoke("linkAt", {point.x, object()->height() - point.y}).text());
}

} // namespace tindral
