/*
 * Builds rotation matrices and applies them to vectors or other matrices. A product is formed by
 * sending the columns of the right-hand matrix through multiplyVector.
 */
#include "simulation/math/Matrix3x3.h"

namespace pool::fixedpoint {

void Matrix3x3::loadRotation(const Vector3& axis, double radians) {
    const auto [s, c] = FastMath::sinCos(radians);
    const auto [x, y, z] = axis;
    // For the z axis and a quarter turn, s = 1 and c = 0, so (1, 0, 0) goes to (0, 1, 0).
    const double t = 1 - c;
    *this = {c + t * (x * x),     t * (x * y) - s * z, s * y + t * (x * z), //
             t * (x * y) + s * z, c + t * (y * y),     t * (y * z) - s * x, //
             t * (x * z) - s * y, s * x + t * (y * z), c + t * (z * z)};
}

void Matrix3x3::multiply(const Matrix3x3& other) {
    // The columns are copied out before this matrix is overwritten, so other may be this same
    // matrix.
    Vector3 a{other.m_nAA, other.m_nBA, other.m_nCA};
    Vector3 b{other.m_nAB, other.m_nBB, other.m_nCB};
    Vector3 c{other.m_nAC, other.m_nBC, other.m_nCC};
    multiplyVector(a);
    multiplyVector(b);
    multiplyVector(c);
    *this = {a.m_nX, b.m_nX, c.m_nX, a.m_nY, b.m_nY, c.m_nY, a.m_nZ, b.m_nZ, c.m_nZ};
}

void Matrix3x3::multiplyVector(Vector3& vector) const {
    vector = {vector.dot({m_nAA, m_nAB, m_nAC}), vector.dot({m_nBA, m_nBB, m_nBC}), vector.dot({m_nCA, m_nCB, m_nCC})};
}

} // namespace pool::fixedpoint
