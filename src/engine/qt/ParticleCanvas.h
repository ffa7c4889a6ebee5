#pragma once

#include "base/Color.h"
#include "engine/assets/Sprite.h"

#include <QQuickItem>

namespace tindral {

/// Draws many copies of one sprite, with any of Qt's back ends.
class ParticleCanvas : public QQuickItem {
public:
    /// In Qt's axes.
    struct Speck {
        QPointF center;
        float width;
        float rotation;
        float opacity;
        Color color;
    };

    ParticleCanvas(QQuickItem& parent, Sprite sprite);

    void show(std::vector<Speck> specks);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    Sprite m_sprite;
    std::vector<Speck> m_specks;
};

} // namespace tindral
