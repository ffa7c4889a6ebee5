#pragma once

#include "engine/qt/NodeItem.h"

#include <QColor>
#include <QPointer>

#include <array>

namespace tindral {

/// The base of the league standings' `StandingsRowLook`: a row's frame, background and zone mark, and the places and
/// colours of its texts, which follow what kind of row it is. Its QML declares them without bindings, in this order:
/// the own row's frame, the background (a gradient of two stops), the zone mark, the place, the portrait, the name,
/// the level's star, the level and the score; this item sizes, shows and colours them. Children after those are left
/// as they are. Bindings did it before, which cost every row some twenty-five live script objects more.
///
/// The theme's colours come from the QML; the own row is lit, so its texts turn dark.
class StandingsRowItem : public NodeItem {
    Q_OBJECT
    /// 0 the first row under a line, 1 any other, 2 the last above one, 3 the player's own.
    Q_PROPERTY(int back READ back WRITE setBack NOTIFY backChanged)
    /// The mark at the left: 0 none, 1 the player's, 2 promotion, 3 demotion.
    Q_PROPERTY(int zone READ zone WRITE setZone NOTIFY zoneChanged)
    /// Whether the row also shows a prize, which leaves the name less room.
    Q_PROPERTY(bool showsPrize READ showsPrize WRITE setShowsPrize NOTIFY showsPrizeChanged)
    Q_PROPERTY(QColor gold READ gold WRITE setGold NOTIFY paletteChanged)
    Q_PROPERTY(QColor green READ green WRITE setGreen NOTIFY paletteChanged)
    Q_PROPERTY(QColor red READ red WRITE setRed NOTIFY paletteChanged)
    Q_PROPERTY(QColor outline READ outline WRITE setOutline NOTIFY paletteChanged)
    Q_PROPERTY(QColor quietText READ quietText WRITE setQuietText NOTIFY paletteChanged)
    /// The corners' radius of all but the plain rows.
    Q_PROPERTY(qreal smallRadius READ smallRadius WRITE setSmallRadius NOTIFY paletteChanged)

public:
    using NodeItem::NodeItem;

    /// Makes the type known to QML as `StandingsRowItem` of the module `Tindral`.
    static void registerType();

    int back() const { return m_back; }
    void setBack(int back);
    int zone() const { return m_zone; }
    void setZone(int zone);
    bool showsPrize() const { return m_showsPrize; }
    void setShowsPrize(bool shows);
    QColor gold() const { return m_gold; }
    void setGold(const QColor& colour);
    QColor green() const { return m_green; }
    void setGreen(const QColor& colour);
    QColor red() const { return m_red; }
    void setRed(const QColor& colour);
    QColor outline() const { return m_outline; }
    void setOutline(const QColor& colour);
    QColor quietText() const { return m_quietText; }
    void setQuietText(const QColor& colour);
    qreal smallRadius() const { return m_smallRadius; }
    void setSmallRadius(qreal radius);

signals:
    void backChanged();
    void zoneChanged();
    void showsPrizeChanged();
    void paletteChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    enum Part : std::size_t {
        framePart,
        backPart,
        zonePart,
        placePart,
        avatarPart,
        namePart,
        starPart,
        levelPart,
        goldPart
    };

    bool own() const { return m_back == 3; }
    bool levelShown() const;
    void setPaletteColour(QColor& field, const QColor& colour);
    void arrange();
    void colour();

    std::array<QPointer<QQuickItem>, goldPart + 1> m_parts;
    std::array<QPointer<QObject>, 2> m_backStops;
    int m_back = 1;
    int m_zone = 0;
    bool m_showsPrize = false;
    QColor m_gold, m_green, m_red, m_outline, m_quietText;
    qreal m_smallRadius = 0;
    bool m_complete = false;
};

} // namespace tindral
