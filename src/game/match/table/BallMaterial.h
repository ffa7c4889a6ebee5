#pragma once

#include "engine/ui/Image.h"
#include "simulation/math/Matrix3x3.h"

namespace quorvel {

/// The inputs of the shader that draws a ball as a lit, turned sphere.
struct BallMaterial {
    /// A number outside 1 to 15 has the cue ball's face.
    static Sprite faceOf(int ballNumber);

    void writeTo(Image& ball) const;
    bool operator==(const BallMaterial&) const = default;

    pool::fixedpoint::Matrix3x3 orientation;
    float diameter = 0;
    float environmentRotation = 0;
    Vec2 shadingDistance;
    float fade = 1;
};

} // namespace quorvel
