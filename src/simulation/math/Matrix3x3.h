#pragma once

#include "simulation/math/Vector3.h"

namespace pool::fixedpoint {

/// The orientation of a ball, by rows A, B and C.
struct Matrix3x3 {
    double m_nAA = 0, m_nAB = 0, m_nAC = 0;
    double m_nBA = 0, m_nBB = 0, m_nBC = 0;
    double m_nCA = 0, m_nCB = 0, m_nCC = 0;

    void loadIdentity() { *this = {1, 0, 0, 0, 1, 0, 0, 0, 1}; }
    void loadMatrix(const Matrix3x3& other) { *this = other; }
    /// The axis must have unit length.
    void loadRotation(const Vector3& axis, double radians);
    /// this = this * other
    void multiply(const Matrix3x3& other);
    /// vector = this * vector
    void multiplyVector(Vector3& vector) const;

    bool operator==(const Matrix3x3&) const = default;
};

} // namespace pool::fixedpoint

namespace pool::logic {
using fixedpoint::Matrix3x3;
}
