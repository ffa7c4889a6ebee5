#pragma once

#include "game/match/table/Line2D.h"

namespace quorvel {

struct AimPrediction;

/// Draws an aim prediction: the path to the ghost ball, the ghost ball, and the two paths that leave it.
class Guideline : public Component {
public:
    static constexpr Color cLEGAL_LINE_COLOR = Color::white();
    static constexpr Color cILLEGAL_LINE_COLOR = Color::fromBytes(235, 35, 0);

    void show(const AimPrediction& prediction, double ballRadius, bool legal);
    void hide() { setActive(false); }

protected:
    void bind(Binder& scene) override;

private:
    struct OutlinedLine {
        void draw(Vec2 start, Vec2 stop, Color color, bool fadeOff) const;

        Ref<Line2D> line;
        Ref<Line2D> outline;
    };

    OutlinedLine m_approach;
    OutlinedLine m_cueBallPath;
    OutlinedLine m_objectBallPath;
    Ref<Image> m_cGuideLineCircle;
    Ref<Image> m_cGuideLineCircleBlackOutline;
};

} // namespace quorvel
