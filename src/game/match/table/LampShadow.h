#pragma once

#include "base/Geometry.h"

namespace quorvel {

/// How far the lamp over the table's centre throws the shadow of something held above that point.
inline tindral::Vec2 lampShadowOffset(tindral::Vec2 point) {
    return point.normalized() * std::sqrt(point.length());
}

} // namespace quorvel
