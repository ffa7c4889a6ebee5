/*
 * Drives a `Text` declared inside the label, and a second one made for its shadow. Setters store a
 * value and run the steps it affects: style() writes fonts, colours and modes, showText() the
 * string, and arrange() the geometry, ending each round with arrangeShadow(). Those steps wait for
 * componentComplete(), which finds the line and runs them all. The text and the term are not
 * written to the line here: they make refresh() call the script component, and what is drawn is
 * the shown text.
 */
#include "engine/qt/LabelItem.h"

#include "engine/qt/PropertyChange.h"
#include "engine/qt/ScriptObject.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace tindral {

namespace {

// Qt's `Text` has no public C++ class: its own properties are reached through its meta-object, looked up once.
struct TextProperties {
    QMetaProperty text, textFormat, color, linkColor, font, fontSizeMode, minimumPixelSize, wrapMode,
        horizontalAlignment, verticalAlignment, lineHeight, lineCount;

    // The lookups are made on the first line given and serve later ones too. This holds as long as
    // the objects passed are `Text` items, whose own properties keep their places in derived
    // types.
    static const TextProperties& of(const QObject& line) {
        static const TextProperties properties(*line.metaObject());
        return properties;
    }

private:
    explicit TextProperties(const QMetaObject& type)
        : text(find(type, "text")),
          textFormat(find(type, "textFormat")),
          color(find(type, "color")),
          linkColor(find(type, "linkColor")),
          font(find(type, "font")),
          fontSizeMode(find(type, "fontSizeMode")),
          minimumPixelSize(find(type, "minimumPixelSize")),
          wrapMode(find(type, "wrapMode")),
          horizontalAlignment(find(type, "horizontalAlignment")),
          verticalAlignment(find(type, "verticalAlignment")),
          lineHeight(find(type, "lineHeight")),
          lineCount(find(type, "lineCount")) {}

    static QMetaProperty find(const QMetaObject& type, const char* name) {
        return type.property(type.indexOfProperty(name));
    }
};

// Text's enumerations by their numbers.
constexpr int plainText = 0;
constexpr int styledText = 4;
constexpr int fixedSize = 0;
constexpr int fit = 3;
constexpr int noWrap = 0;
constexpr int wrapAtWordsOrAnywhere = 4;

// A plain `Text` for the shadows, compiled once for each engine.
QQuickItem* makeShadowLine(QQmlEngine& engine) {
    // The component is a child of the engine and is found by its name, so it goes when the engine
    // does and another engine compiles its own.
    auto* component = engine.findChild<QQmlComponent*>(QStringLiteral("LabelShadowLine"), Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&engine, &engine);
        component->setObjectName(QStringLiteral("LabelShadowLine"));
        component->setData("import QtQuick\nText { textFormat: Text.PlainText; minimumPixelSize: 14 }", QUrl());
    }
    // The item has no parent yet, so the caller must take it over. It is null when creation fails.
    return qobject_cast<QQuickItem*>(component->create());
}

} // namespace

QFont LabelItem::defaultFont() {
    QFont font;
    font.setFamily(QStringLiteral("Lato"));
    return font;
}

void LabelItem::registerType() {
    qmlRegisterType<LabelItem>("Tindral", 1, 0, "LabelItem");
}

void LabelItem::setText(const QString& text) {
    if (changeProperty(*this, m_text, text, &LabelItem::textChanged))
        refresh();
}

void LabelItem::setTerm(const QString& term) {
    if (changeProperty(*this, m_term, term, &LabelItem::termChanged))
        refresh();
}

void LabelItem::setFontSize(qreal size) {
    if (!changeProperty(*this, m_fontSize, size, &LabelItem::fontSizeChanged))
        return;
    // font() takes its pixel size from the font size, so its value changes as well.
    emit fontChanged();
    style();
    arrange();
    refresh();
}

void LabelItem::setColor(const QColor& color) {
    if (changeProperty(*this, m_color, color, &LabelItem::colorChanged)) {
        style();
        // The shadow's opacity is the colour's alpha, so it must follow.
        arrangeShadow();
    }
}

void LabelItem::setShadowColor(const QColor& color) {
    if (changeProperty(*this, m_shadowColor, color, &LabelItem::shadowColorChanged))
        styleShadow();
}

void LabelItem::setHorizontalAlignment(int alignment) {
    if (changeProperty(*this, m_horizontalAlignment, alignment, &LabelItem::horizontalAlignmentChanged)) {
        style();
        arrange();
    }
}

void LabelItem::setVerticalAlignment(int alignment) {
    if (changeProperty(*this, m_verticalAlignment, alignment, &LabelItem::verticalAlignmentChanged)) {
        style();
        arrange();
    }
}

void LabelItem::setShownText(const QString& text) {
    if (changeProperty(*this, m_shownText, text, &LabelItem::shownTextChanged)) {
        showText();
        arrange();
    }
}

QFont LabelItem::font() const {
    QFont font = m_font;
    // The size held in the stored font is ignored. QFont takes no pixel size below 1, so a font
    // size of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, qRound(m_fontSize)));
    return font;
}

void LabelItem::setFont(const QFont& font) {
    // If the new font changes the line's implicit size, the connections made in
    // componentComplete() call arrange().
    if (changeProperty(*this, m_font, font, &LabelItem::fontChanged))
        style();
}

void LabelItem::setLineHeight(qreal height) {
    if (changeProperty(*this, m_lineHeight, height, &LabelItem::lineHeightChanged))
        style();
}

void LabelItem::setWrap(bool wrap) {
    // The answer of autoSize() may depend on the wrapping, so it is taken before the change and
    // compared after it.
    const bool autoSizeBefore = autoSize();
    if (!changeProperty(*this, m_wrap, wrap, &LabelItem::wrapChanged))
        return;
    if (autoSize() != autoSizeBefore)
        emit autoSizeChanged();
    style();
    arrange();
}

void LabelItem::setAutoSize(bool autoSize) {
    const bool before = this->autoSize();
    // Stored even when the answer stays the same; the signal and the new layout follow a change of
    // the answer alone.
    m_autoSize = autoSize;
    if (autoSize == before)
        return;
    emit autoSizeChanged();
    style();
    arrange();
}

void LabelItem::setShadow(qreal shadow) {
    if (changeProperty(*this, m_shadow, shadow, &LabelItem::shadowChanged))
        arrangeShadow();
}

void LabelItem::setStyled(bool styled) {
    if (changeProperty(*this, m_styled, styled, &LabelItem::styledChanged)) {
        style();
        // The shadow's string depends on this flag too, so the text is written again.
        showText();
        arrange();
    }
}

void LabelItem::setTextShown(bool shown) {
    if (changeProperty(*this, m_textShown, shown, &LabelItem::textShownChanged))
        arrange();
}

void LabelItem::componentComplete() {
    NodeItem::componentComplete();
    m_complete = true;
    for (QQuickItem* child : childItems())
        if (child->inherits("QQuickText")) {
            // The first `Text` among the children is the line, and later ones are left alone.
            m_line = child;
            break;
        }
    if (m_line) {
        connect(m_line, &QQuickItem::implicitWidthChanged, this, &LabelItem::arrange);
        connect(m_line, &QQuickItem::implicitHeightChanged, this, &LabelItem::arrange);
        connect(m_line, &QQuickItem::baselineOffsetChanged, this, &LabelItem::arrange);
        const QMetaProperty lineCount = TextProperties::of(*m_line).lineCount;
        // The signal is known only as a QMetaMethod, so the receiver must be one too. arrange()
        // has to stay a declared slot, or indexOfSlot() would not find it and the connection would
        // fail.
        connect(m_line, lineCount.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("arrange()")));
    }
    style();
    showText();
    arrange();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        arrange();
}

// Written from here rather than by a binding, which would make a string for the script engine at each change.
void LabelItem::showText() {
    if (!m_complete || !m_line)
        return;
    TextProperties::of(*m_line).text.write(m_line, m_shownText);
    // The shadow line is plain text and would show the markup's tags as letters, so it stays empty
    // while the label is styled.
    if (m_shadowLine)
        TextProperties::of(*m_shadowLine).text.write(m_shadowLine, m_styled ? QString() : m_shownText);
}

void LabelItem::style() {
    if (!m_complete || !m_line)
        return;
    const TextProperties& line = TextProperties::of(*m_line);
    line.textFormat.write(m_line, m_styled ? styledText : plainText);
    line.color.write(m_line, m_color);
    line.linkColor.write(m_line, m_color);
    line.font.write(m_line, font());
    // Only wrapped text is fitted by `Text` itself; arrange() shrinks an unwrapped line by its
    // scale.
    line.fontSizeMode.write(m_line, m_wrap && autoSize() ? fit : fixedSize);
    line.wrapMode.write(m_line, m_wrap ? wrapAtWordsOrAnywhere : noWrap);
    line.horizontalAlignment.write(m_line, m_horizontalAlignment);
    line.verticalAlignment.write(m_line, m_verticalAlignment);
    line.lineHeight.write(m_line, m_lineHeight);
    // Comes last, because the shadow reads two of the modes just written back from the line.
    styleShadow();
}

void LabelItem::styleShadow() {
    if (!m_shadowLine || !m_line)
        return;
    const TextProperties& shadow = TextProperties::of(*m_shadowLine);
    const TextProperties& line = TextProperties::of(*m_line);
    shadow.color.write(m_shadowLine, m_shadowColor);
    shadow.font.write(m_shadowLine, font());
    shadow.fontSizeMode.write(m_shadowLine, line.fontSizeMode.read(m_line));
    shadow.lineHeight.write(m_shadowLine, m_lineHeight);
    shadow.wrapMode.write(m_shadowLine, line.wrapMode.read(m_line));
    shadow.horizontalAlignment.write(m_shadowLine, m_horizontalAlignment);
    shadow.verticalAlignment.write(m_shadowLine, m_verticalAlignment);
}

// Each round sizes the line, scales and places it, then passes the resulting implicit size and
// baseline on to the label.
void LabelItem::arrange() {
    if (!m_complete || !m_line)
        return;
    // Placing the line changes its size and the label's, which come back here: those rounds run once this one ends.
    if (m_arranging) {
        m_arrangeAgain = true;
        return;
    }
    m_arranging = true;
    // Sizes usually settle when no call came in during a round. The limit keeps sizes that go on
    // changing each other from looping for ever.
    for (int round = 0; round < 4; ++round) {
        m_arrangeAgain = false;
        QQuickItem& line = *m_line;
        const bool fits = autoSize();
        // An unwrapped line is as wide as its text and is aligned by its x; a wrapped one takes
        // the label's width and aligns within it.
        line.setWidth(m_wrap ? width() : line.implicitWidth());
        line.setHeight(m_wrap && fits ? height() : line.implicitHeight());
        const qreal lineWidth = line.width();
        const qreal lineHeight = line.height();
        const qreal scale = fits && !m_wrap && lineWidth > width() && width() > 0 ? width() / lineWidth : 1;
        line.setScale(scale);
        // Any alignment other than left or right counts as centred, and likewise below for top and
        // bottom.
        const qreal across = m_horizontalAlignment == Qt::AlignLeft    ? 0
                             : m_horizontalAlignment == Qt::AlignRight ? 1
                                                                       : 0.5;
        const qreal down = m_verticalAlignment == Qt::AlignTop ? 0 : m_verticalAlignment == Qt::AlignBottom ? 1 : 0.5;
        // Qt lowers a whole line by the gap above a sprite in it, and sprites are nine tenths of the font's size.
        const bool sags =
            !m_wrap && m_styled && showsPicture() && TextProperties::of(line).lineCount.read(&line).toInt() == 1;
        // With a line height of 50 and a font size of 40 the sprite is 36 high, so the line is
        // raised by (50 - 36) / 2 = 7 before scaling.
        const qreal sag = sags ? (lineHeight - 0.9 * m_fontSize) / 2 : 0;
        // An item scales about its centre, so its visible left edge lies inside its x. For the
        // line of 200 at 0.5 that is 200 * 0.5 / 2 = 50, and an x of -50 puts the edge at 0.
        line.setX((width() - lineWidth * scale) * across - lineWidth * (1 - scale) / 2);
        line.setY((height() - lineHeight * scale) * down - lineHeight * (1 - scale) / 2 - sag * scale);
        line.setVisible(m_textShown);

        const QSizeF preferred(line.implicitWidth(), line.implicitHeight());
        if (preferred != m_preferredSize) {
            m_preferredSize = preferred;
            emit preferredSizeChanged();
        }
        // A wrapped line takes its width from the label, so offering that width back would make
        // each depend on the other. The height is withheld for the same reason when the text is
        // fitted.
        setImplicitWidth(m_wrap ? 0 : preferred.width());
        setImplicitHeight(m_wrap && fits ? 0 : preferred.height());
        // Where the first line stands, so that another text can stand beside it.
        setBaselineOffset(line.y() + lineHeight * (1 - scale) / 2 + line.baselineOffset() * scale);
        arrangeShadow();
        if (!m_arrangeAgain)
            break;
    }
    m_arranging = false;
}

void LabelItem::arrangeShadow() {
    if (!m_complete || !m_line)
        return;
    if (!m_shadowLine) {
        // The second `Text` is made when a shadow is first needed, and is afterwards hidden rather
        // than destroyed.
        if (!needsShadow())
            return;
        QQmlEngine* engine = qmlEngine(this);
        // Without an engine, or when creation fails, the pointer stays null and the next call
        // tries again.
        m_shadowLine = engine ? makeShadowLine(*engine) : nullptr;
        if (!m_shadowLine)
            return;
        // The QObject parent owns the line, while the parent item makes it drawn. stackBefore()
        // needs both lines to be siblings, so it comes after these.
        m_shadowLine->setParent(this);
        m_shadowLine->setParentItem(this);
        m_shadowLine->stackBefore(m_line);
        // style() and showText() passed over the shadow while it did not exist, so it catches up
        // here.
        styleShadow();
        showText();
    }
    const QQuickItem& line = *m_line;
    m_shadowLine->setVisible(needsShadow() && m_textShown);
    m_shadowLine->setX(line.x());
    // The shadow differs from the line in its y alone; size and scale are copied so that the
    // letters match.
    m_shadowLine->setY(line.y() + m_shadow);
    m_shadowLine->setWidth(line.width());
    m_shadowLine->setHeight(line.height());
    m_shadowLine->setScale(line.scale());
    m_shadowLine->setOpacity(colorAlpha());
}

void LabelItem::refresh() {
    // The label's own component, once it is there; it shows the text anew when it is bound in any case.
    if (!m_component)
        m_component = ScriptObject::of(*this, QLatin1String("Text"));
    // Until the lookup succeeds, each call tries it again and otherwise has no effect.
    if (m_component)
        m_component->call(QStringLiteral("refresh"));
}

} // namespace tindral
