/*
 * Chooses a ball's face and hands the state of the ball to its shader. The struct is a plain value
 * that can be compared, so a caller can tell whether anything has changed before it writes.
 */
#include "game/match/table/BallMaterial.h"

namespace quorvel {

Sprite BallMaterial::faceOf(int ballNumber) {
    constexpr int highestNumber = 15;
    // 15 keeps its own face, while 16 and -1 both fall back to face 0.
    const int face = ballNumber >= 1 && ballNumber <= highestNumber ? ballNumber : 0;
    return Sprite::named("ball_face_" + std::to_string(face));
}

void BallMaterial::writeTo(Image& ball) const {
    // X, Y and Z take the matrix entries that begin with A, B and C, in that order; swapping two
    // would turn the ball wrongly. The names are plain strings, so the compiler does not notice a
    // misspelt one.
    const std::pair<const char*, double> inputs[] = {{"_vMulX1", orientation.m_nAA},
                                                     {"_vMulX2", orientation.m_nAB},
                                                     {"_vMulX3", orientation.m_nAC},
                                                     {"_vMulY1", orientation.m_nBA},
                                                     {"_vMulY2", orientation.m_nBB},
                                                     {"_vMulY3", orientation.m_nBC},
                                                     {"_vMulZ1", orientation.m_nCA},
                                                     {"_vMulZ2", orientation.m_nCB},
                                                     {"_vMulZ3", orientation.m_nCC},
                                                     {"_vDiameter", diameter},
                                                     {"_vENVMapRotation", environmentRotation},
                                                     {"_vShadingDistanceX", shadingDistance.x},
                                                     {"_vShadingDistanceY", shadingDistance.y},
                                                     {"_vFade", fade}};
    for (const auto& [name, value] : inputs)
        ball.setMaterial(name, value);
}

} // namespace quorvel
