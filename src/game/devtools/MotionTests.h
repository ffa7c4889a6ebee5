// Test scripts of motion: three small pool balls, one of them turning, and a movement in two arcs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quorvel {

class MiniVisualPoolBall;
class RankUpStarTransition;

namespace velmisktestscene {

/// Makes three small balls each time it is enabled, and turns the second a fifth of a turn a second.
class VelmiskTestSceneScript : public Component {
protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onUpdate() override;

private:
    Ref<SceneObject> m_cBallRoot1;
    Ref<SceneObject> m_cBallRoot2;
    Ref<SceneObject> m_cBallRoot3;
    Ref<MiniVisualPoolBall> m_cBall1;
    Ref<MiniVisualPoolBall> m_cBall2;
    Ref<MiniVisualPoolBall> m_cBall3;
};

} // namespace velmisktestscene

/// Moves an object in an arc to one point and in a second arc on to another.
class SlerpTest : public Component {
public:
    /// Between `from` and `to` around `centre`, at `t` from 0 to 1.
    static Vec2 arcPoint(Vec2 from, Vec2 to, Vec2 centre, float t);

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    void Arch3();

    Ref<SceneObject> m_toMove;
    Ref<SceneObject> m_pointA;
    Ref<SceneObject> m_pointB;
    float duration = 2;
    Vec2 m_source;
    float m_elapsed = 0;
    int m_mode = 0;
    bool m_moving = false;
};

/// Flies the rank-up dialog's star onto a small star of the scene.
class TestMoveStar : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<RankUpStarTransition> starTransition;
    Ref<SceneObject> m_smallStar;
};

} // namespace quorvel
