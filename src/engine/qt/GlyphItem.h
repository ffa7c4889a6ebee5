#pragma once

#include "engine/qt/ImageItem.h"

#include <QString>

namespace tindral {

/// The base of the kit's `Glyph`: one of the white symbols, `name`d without the sprites' prefix, `size` wide and high
/// unless QML gives it a width or a height of its own. Bindings did it before, which cost every glyph a script context.
class GlyphItem : public ImageItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)

public:
    using ImageItem::ImageItem;

    /// Makes the type known to QML as `GlyphItem` of the module `Tindral`.
    static void registerType();

    QString name() const { return m_name; }
    void setName(const QString& name);
    qreal size() const { return m_size; }
    void setSize(qreal size);

signals:
    void nameChanged();
    void sizeChanged();

protected:
    void componentComplete() override;

private:
    void follow();

    QString m_name;
    qreal m_size = 48;
    // Whether the size decides the width and the height: where QML gives neither, nor anchors that do.
    bool m_ownsWidth = false;
    bool m_ownsHeight = false;
};

} // namespace tindral
