#include "engine/qt/LabelItem.h"

#include "engine/qt/ScriptObject.h"

#include <QQmlEngine>

namespace tindral {

namespace {

template <typename T, typename Signal>
bool change(LabelItem& item, T& field, const T& value, Signal changed) {
    if (field == value)
        return false;
    field = value;
    (item.*changed)();
    return true;
}

} // namespace

void LabelItem::registerType() {
    qmlRegisterType<LabelItem>("Tindral", 1, 0, "LabelItem");
}

void LabelItem::setText(const QString& text) {
    if (change(*this, m_text, text, &LabelItem::textChanged))
        refresh();
}

void LabelItem::setTerm(const QString& term) {
    if (change(*this, m_term, term, &LabelItem::termChanged))
        refresh();
}

void LabelItem::setFontSize(qreal size) {
    if (change(*this, m_fontSize, size, &LabelItem::fontSizeChanged))
        refresh();
}

void LabelItem::setColor(const QColor& color) {
    change(*this, m_color, color, &LabelItem::colorChanged);
}

void LabelItem::setShadowColor(const QColor& color) {
    change(*this, m_shadowColor, color, &LabelItem::shadowColorChanged);
}

void LabelItem::setHorizontalAlignment(int alignment) {
    change(*this, m_horizontalAlignment, alignment, &LabelItem::horizontalAlignmentChanged);
}

void LabelItem::setVerticalAlignment(int alignment) {
    change(*this, m_verticalAlignment, alignment, &LabelItem::verticalAlignmentChanged);
}

void LabelItem::setShownText(const QString& text) {
    if (change(*this, m_shownText, text, &LabelItem::shownTextChanged))
        showText();
}

void LabelItem::componentComplete() {
    NodeItem::componentComplete();
    showText();
}

// Written from here rather than by a binding, which would make a string for the script engine at each change.
void LabelItem::showText() {
    if (!m_line)
        for (QQuickItem* child : childItems())
            if (child->inherits("QQuickText")) {
                m_line = child;
                break;
            }
    if (m_line)
        m_line->setProperty("text", m_shownText);
}

void LabelItem::refresh() {
    // The label's own component, once it is there; it shows the text anew when it is bound in any case.
    if (!m_component)
        for (QObject* child : children())
            if (auto* script = qobject_cast<ScriptObject*>(child); script && script->type() == QLatin1String("Text"))
                m_component = script;
    if (m_component)
        m_component->call(QStringLiteral("refresh"));
}

} // namespace tindral
