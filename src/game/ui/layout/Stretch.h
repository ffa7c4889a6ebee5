#pragma once

// Components that pin a rectangle to its parent or to the screen.

#include "engine/scene/Component.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Makes `offsetView` fill its parent but for a margin above and below: at the start, or in every frame.
class StretchHorizontalByPercent : public Component {
public:
    void SetDimensions();

protected:
    void bind(Binder& scene) override;
    void onStart() override { SetDimensions(); }
    void onUpdate() override;

    bool AtStartOnly = true;

private:
    Ref<SceneObject> offsetView;
    float topOffset = 200;
    float bottomOffset = 100;
};

/// The same in every frame.
class StretchVerticalByPercent : public StretchHorizontalByPercent {
public:
    StretchVerticalByPercent() { AtStartOnly = false; }
};

/// Makes its object fill its parent.
class StretchToParent : public Component {
protected:
    void onStart() override;
};

/// Keeps its object at a share of its parent's size.
class StretchToParentByPercent : public Component {
public:
    void AdjustChildSize();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override { AdjustChildSize(); }

private:
    float m_horizontalMax = 1;
    float m_verticalMax = 1;
};

/// Widens its object to its parent, and takes it back to how it started.
class StretchToScreenHelper : public Component {
public:
    void StretchToFullWidth();
    void RevertToOriginal();

protected:
    void onStart() override;

private:
    Vec2 originalAnchoredPosition;
    Vec2 originalSizeDelta;
    Vec2 originalAnchorMin;
    Vec2 originalAnchorMax;
};

/// Makes an image as large as fits on the screen, once it has a sprite.
class StretchImageProportionallyAtFullscreen : public Component {
public:
    void StretchToScreen();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<Image> targetImage;
    bool isStretched = false;
};

/// Gives `gameObjectB` all of its parent below `gameObjectA`.
class VerticalGroup : public Component {
public:
    void AdjustLayout();

protected:
    void bind(Binder& scene) override;
    void onStart() override { AdjustLayout(); }

private:
    Ref<SceneObject> gameObjectA;
    Ref<SceneObject> gameObjectB;
};

} // namespace quorvel
