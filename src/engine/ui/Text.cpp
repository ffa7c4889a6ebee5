#include "engine/ui/Text.h"

#include "base/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Binder.h"

#include <QFont>
#include <QQuickItem>

namespace tindral {

REGISTER_COMPONENT(Text);

namespace {

// The label's own line of text. Work on it is done here rather than by functions declared in the label's QML, which
// the script engine would make anew for every label and keep for as long as the label lives.
QQuickItem& lineOf(const SceneObject& label) {
    for (QQuickItem* child : label.visual().item().childItems())
        if (child->inherits("QQuickText"))
            return *child;
    throw std::runtime_error(fmt::format("{} has no line of text", label.path()));
}

} // namespace

void Text::bind(Binder& scene) {
    scene.handler("refresh", &Text::refresh);
    Localization::LanguageChanged.add(this, &Text::languageChanged);
    if (const SceneValue term = object()->get("term"); !term.text().empty() && !Localization::hasTerm(term.text()))
        throw std::runtime_error(fmt::format("there is no term \"{}\"", term.text()));
    refresh();
}

void Text::onEnable() {
    if (m_shownStale)
        show();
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
    m_text = currentText();
    show();
}

// A label out of sight has the new language's words at once, and shows them when it comes into sight: laying out
// every label of every screen anew took most of a frame.
void Text::languageChanged() {
    if (isActiveInHierarchy()) {
        refresh();
        return;
    }
    m_text = currentText();
    m_shownStale = true;
}

std::string Text::currentText() const {
    const SceneValue term = object()->get("term");
    return term.text().empty() ? object()->get("text").text() : Localization::translate(term.text());
}

void Text::show() const {
    m_shownStale = false;
    const auto styled = richText::toStyled(m_text, object()->get("fontSize").real() * 0.9F);
    // Emptied in between, so that plain text is never read as markup.
    if (styled.has_value() != object()->get("styled").flag()) {
        object()->set("shownText", "");
        object()->set("styled", styled.has_value());
    }
    object()->set("shownText", styled ? *styled : richText::plain(m_text));
}

Vec2 Text::preferredSize() const {
    if (m_shownStale)
        show();
    const QQuickItem& line = lineOf(*object());
    return {static_cast<float>(line.implicitWidth()), static_cast<float>(line.implicitHeight())};
}

std::string Text::linkAt(Vec2 worldPosition) const {
    const Vec2 point = object()->worldToLocal(worldPosition) - object()->localBounds().min;
    QQuickItem& line = lineOf(*object());
    const QPointF inLine = object()->visual().item().mapToItem(&line, QPointF(point.x, object()->height() - point.y));
    QString link;
    QMetaObject::invokeMethod(&line, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, inLine.x()),
                              Q_ARG(qreal, inLine.y()));
    return strings::percentDecode(link.toStdString());
}

void Text::setFontFamily(std::string_view family) {
    // The label hands its font to its line.
    QQuickItem& label = object()->visual().item();
    QFont font = label.property("font").value<QFont>();
    font.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    label.setProperty("font", font);
}

void Text::centerLetters() {
    // Text.AlignHCenter and Text.AlignVCenter.
    object()->set("horizontalAlignment", 4);
    object()->set("verticalAlignment", 128);
}

} // namespace tindral
