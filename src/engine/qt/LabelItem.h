#pragma once

#include "engine/qt/NodeItem.h"

#include <QColor>
#include <QPointer>
#include <QString>

namespace tindral {

class ScriptObject;

/// The base of `Label`: the item of an object with a `Text` component. Its texts and colours live here rather than as
/// properties declared in QML, where the script engine would keep a string or a value of its own for each of them in
/// every label, make a new one at each change of its text, and make garbage each time a binding read a colour. A change
/// of its text, term or font size asks the label's `Text` component to show it anew.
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

signals:
    void textChanged();
    void termChanged();
    void fontSizeChanged();
    void colorChanged();
    void shadowColorChanged();
    void horizontalAlignmentChanged();
    void verticalAlignmentChanged();
    void shownTextChanged();

protected:
    void componentComplete() override;

private:
    void refresh();
    void showText();

    QString m_text;
    QString m_term;
    qreal m_fontSize = 32;
    QColor m_color{Qt::white};
    QColor m_shadowColor{0, 0, 0, 0x80};
    int m_horizontalAlignment = Qt::AlignHCenter;
    int m_verticalAlignment = Qt::AlignVCenter;
    QString m_shownText;
    ScriptObject* m_component = nullptr;
    QPointer<QQuickItem> m_line;
};

} // namespace tindral
