#pragma once

#include "game/match/table/BallMaterial.h"

#include <optional>

namespace pool::logic {
class LogicalBall;
}

namespace quorvel {

/// Draws one ball of the table with its two shadows, and fades it as it drops into a pocket.
class VisualPoolBall : public Component {
public:
    static constexpr float vFADE_ENTER_POCKET_DURECTION = 0.35F;

    /// The parents of the three images; all share the table layer's origin.
    struct Layers {
        Ref<SceneObject> m_cBallsUnderTableAmbientOcclusionContainer;
        Ref<SceneObject> m_cBallsUnderTableContainer;
        Ref<SceneObject> m_cBallsOnTableAmbientOcclusionContainer;
        Ref<SceneObject> m_cBallsOnTableContainer;
        Ref<SceneObject> m_cCueBallOnTableContainer;
    };

    void init(std::shared_ptr<pool::logic::LogicalBall> ball, const Layers& layers);
    /// Destroys the images and the view.
    void cleanup();

    void parseEventsOnLogicalBall();
    void updatePosition();
    void positionOffScreen();
    void setBallOnTable();
    void setBallUnderTable();
    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    void updateTexture(int ballNumber) const { m_cBallImage->setSprite(BallMaterial::faceOf(ballNumber)); }
    void setIsRaycastTarget(bool hit) const { m_cBallImage->object()->setHitTarget(hit); }
    void forceFadingForTesting();

    const pool::logic::LogicalBall& logicalBall() const { return *m_cLogicalBall; }

    Ref<Image> m_cBallImage;

protected:
    void bind(Binder& scene) override;

private:
    std::array<Ref<SceneObject>, 3> parts() const;
    void setShown(bool shown) const;
    void moveToLayers(const Ref<SceneObject>& shadows, const Ref<SceneObject>& ball) const;
    void place(Vec2 centimetres, Vec2 visual) const;

    Ref<Image> m_cAmbientOcclusionImage;
    Ref<Image> m_cShadowImage;
    std::shared_ptr<pool::logic::LogicalBall> m_cLogicalBall;
    Layers m_layers;
    std::optional<double> m_vFadingStartTimestamp;

    // What was drawn last: most balls are at rest, and cost nothing.
    std::optional<Vec2> m_drawnPosition;
    BallMaterial m_drawnMaterial;
};

} // namespace quorvel
