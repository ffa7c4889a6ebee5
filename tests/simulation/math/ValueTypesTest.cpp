/*
 * Pins down the edge cases of the fixed-point helpers, the order in which rotations combine, and
 * the conversion between logical and visual coordinates. Division by zero yields Fixed::largest
 * whatever the sign of the dividend, and this carries through to normalize and the unit converter.
 */
#include "simulation/math/Matrix3x3.h"
#include "simulation/math/UnitConverter.h"
#include "simulation/math/Vector2.h"

#include <gtest/gtest.h>

namespace pool::logic {
namespace {

TEST(Fixed, DiffersFromTheBuiltInOperationsAsPeersExpect) {
    EXPECT_EQ(Fixed::div(0, 0), Fixed::largest);
    EXPECT_EQ(Fixed::div(-5, -0.0), Fixed::largest);
    EXPECT_FALSE(std::signbit(Fixed::abs(-0.0)));
    EXPECT_TRUE(std::isnan(Fixed::min(1, NAN)));
    EXPECT_EQ(Fixed::max(NAN, 1), 1);
    EXPECT_EQ(Fixed::fixedToInt(-2.9), -2);
    EXPECT_EQ(Fixed::fixedToInt(NAN), 0);

    Vector2 zero;
    zero.normalize();
    EXPECT_EQ(zero, Vector2(Fixed::largest, Fixed::largest));
}

TEST(Matrix3x3, AppliesTheRightHandFactorFirst) {
    Matrix3x3 aboutZ;
    Matrix3x3 aboutX;
    aboutZ.loadRotation({0, 0, 1}, Fixed::nPI_DIV_2);
    aboutX.loadRotation({1, 0, 0}, Fixed::nPI_DIV_2);
    // The quarter turn about x takes (1, 2, 3) to (1, -3, 2), and the one about z then gives (3,
    // 1, 2).
    aboutZ.multiply(aboutX);

    Vector3 point{1, 2, 3};
    aboutZ.multiplyVector(point);
    EXPECT_NEAR(point.m_nX, 3, 1e-14);
    EXPECT_NEAR(point.m_nY, 1, 1e-14);
    EXPECT_NEAR(point.m_nZ, 2, 1e-14);
}

TEST(UnitConverter, ConvertsBothWaysAndReportsChanges) {
    UnitConverter units(10, 20, 2);
    // Offset plus scale times coordinate: 10 + 2 * 1 = 12 and 20 + 2 * -3 = 14.
    EXPECT_EQ(units.getVisualPoint({1, -3}), Point2D(12, 14));
    EXPECT_EQ(units.getLogicalPoint({12, 14}), Point2D(1, -3));
    EXPECT_FALSE(units.reinit(10, 20, 2));
    EXPECT_TRUE(units.reinit(10, 20, 0));
    EXPECT_EQ(units.getLogicalXPosition(5), Fixed::largest);
}

} // namespace
} // namespace pool::logic
