#pragma once

#include "engine/qt/NodeItem.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include <optional>

namespace tindral {

class ScriptObject;

/// The base of `Label`: the item of an object with a `Text` component. Its texts and colours live here rather than as
/// properties declared in QML, where the script engine would keep a string or a value of its own for each of them in
/// every label, make a new one at each change of its text, and make garbage each time a binding read a colour. A change
/// of its text, term or font size asks the label's `Text` component to show it anew.
///
/// The label lays out its line of text (its first child that is a Qt `Text`) and the line's hard shadow itself: one
/// line shrinks to the label's width, a wrapping one fills it, and both stand where the alignments say. Done by
/// bindings in QML this cost every label a dozen live script objects, which each collection of the script engine marks.
class LabelItem : public NodeItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY termChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// The colour's alpha.
    Q_PROPERTY(qreal colorAlpha READ colorAlpha NOTIFY colorChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(
        int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY horizontalAlignmentChanged)
    Q_PROPERTY(int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY verticalAlignmentChanged)
    /// Written by the component, and handed to the label's line of text.
    Q_PROPERTY(QString shownText READ shownText WRITE setShownText NOTIFY shownTextChanged)
    /// Whether the shown text holds a sprite.
    Q_PROPERTY(bool showsPicture READ showsPicture NOTIFY shownTextChanged)
    /// The line's font; its pixel size is always the font size's, rounded.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    /// Whether the text breaks into lines at the label's width.
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY wrapChanged)
    /// Whether the text shrinks to fit: one line to the label's width, a wrapping one to its size (which it then needs
    /// of its own). The opposite of `wrap` unless it is given.
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize NOTIFY autoSizeChanged)
    /// A hard shadow this far below the letters, for plain text.
    Q_PROPERTY(qreal shadow READ shadow WRITE setShadow NOTIFY shadowChanged)
    /// The room that the text wants at its full font size.
    Q_PROPERTY(qreal preferredWidth READ preferredWidth NOTIFY preferredSizeChanged)
    Q_PROPERTY(qreal preferredHeight READ preferredHeight NOTIFY preferredSizeChanged)
    /// Written by the component: whether the shown text is markup.
    Q_PROPERTY(bool styled READ styled WRITE setStyled NOTIFY styledChanged)
    /// Written by the component.
    Q_PROPERTY(bool textShown READ textShown WRITE setTextShown NOTIFY textShownChanged)

public:
    using NodeItem::NodeItem;

    /// Makes the type known to QML as `LabelItem` of the module `Tindral`.
    static void registerType();

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString term() const { return m_term; }
    void setTerm(const QString& term);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal colorAlpha() const { return m_color.alphaF(); }
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    int horizontalAlignment() const { return m_horizontalAlignment; }
    void setHorizontalAlignment(int alignment);
    int verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int alignment);
    QString shownText() const { return m_shownText; }
    void setShownText(const QString& text);
    bool showsPicture() const { return m_shownText.contains(QLatin1String("<img")); }
    QFont font() const;
    void setFont(const QFont& font);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal height);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    bool autoSize() const { return m_autoSize.value_or(!m_wrap); }
    void setAutoSize(bool autoSize);
    qreal shadow() const { return m_shadow; }
    void setShadow(qreal shadow);
    qreal preferredWidth() const { return m_preferredSize.width(); }
    qreal preferredHeight() const { return m_preferredSize.height(); }
    bool styled() const { return m_styled; }
    void setStyled(bool styled);
    bool textShown() const { return m_textShown; }
    void setTextShown(bool shown);

signals:
    void textChanged();
    void termChanged();
    void fontSizeChanged();
    void colorChanged();
    void shadowColorChanged();
    void horizontalAlignmentChanged();
    void verticalAlignmentChanged();
    void shownTextChanged();
    void fontChanged();
    void lineHeightChanged();
    void wrapChanged();
    void autoSizeChanged();
    void shadowChanged();
    void preferredSizeChanged();
    void styledChanged();
    void textShownChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    /// Places the line and the shadow, and takes the label's own implicit size and baseline from the line.
    void arrange();

private:
    void refresh();
    void showText();
    /// Hands the label's looks to its line and its shadow.
    void style();
    void styleShadow();
    void arrangeShadow();
    static QFont defaultFont();
    bool needsShadow() const { return m_shadow > 0 && !m_styled; }

    QString m_text;
    QString m_term;
    qreal m_fontSize = 32;
    QColor m_color{Qt::white};
    QColor m_shadowColor{0, 0, 0, 0x80};
    int m_horizontalAlignment = Qt::AlignHCenter;
    int m_verticalAlignment = Qt::AlignVCenter;
    QString m_shownText;
    QFont m_font = defaultFont();
    qreal m_lineHeight = 1;
    bool m_wrap = false;
    std::optional<bool> m_autoSize;
    qreal m_shadow = 0;
    QSizeF m_preferredSize;
    bool m_styled = false;
    bool m_textShown = true;
    bool m_complete = false;
    bool m_arranging = false;
    bool m_arrangeAgain = false;
    ScriptObject* m_component = nullptr;
    QPointer<QQuickItem> m_line;
    QPointer<QQuickItem> m_shadowLine;
};

} // namespace tindral
