#pragma once

#include "engine/ui/Image.h"

// Small components that keep the table's pictures matched to its size. Each skips its step without its references.

namespace quorvel {

/// Stretches its object between three anchor objects.
class TableLayoutFitter : public Component {
public:
    void updateSizeAndPosition() const;

protected:
    void bind(Binder& scene) override;
    void onLateUpdate() override { updateSizeAndPosition(); }

private:
    Ref<SceneObject> m_cLeftTopAnchor;
    Ref<SceneObject> m_cLeftBottomAnchor;
    Ref<SceneObject> m_cRightTopAnchor;
};

/// Keeps a pocket's picture at its place on the edge of the table.
class PocketAdjuster : public Component {
public:
    enum class cAlignment { TopLeft, TopMid, TopRight, BottomLeft, BottomMid, BottomRight };

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Vec2 positionIn(Vec2 halfArea) const;

    Ref<SceneObject> m_cParentRectTransform;
    Ref<Image> m_cImage;
    cAlignment m_cAlignment = cAlignment::TopLeft;
};

/// Scales a pocket's picture as the frame's art is scaled.
class PocketScaler : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<SceneObject> m_cParent;
    Ref<SceneObject> m_cImage;
};

/// Scales the floor with the frame.
class FloorScaler : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<SceneObject> m_cFloorContainer;
    Ref<SceneObject> m_cFrameImage;
};

/// Sizes the table's shadow as the frame's art is scaled.
class TableShadowAdjuster : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<Image> m_cShadow;
    Ref<Image> m_cTableFrame;
};

/// Gives four pictures a quarter of their parent each.
class TwoByTwoAligner : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<SceneObject> m_cParent;
    Ref<SceneObject> m_cTopLeft;
    Ref<SceneObject> m_cTopRight;
    Ref<SceneObject> m_cBottomLeft;
    Ref<SceneObject> m_cBottomRight;
};

} // namespace quorvel
