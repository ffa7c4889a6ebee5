#pragma once

#include "base/Saturating.h"

namespace quorvel {

// The same helpers as the stand-in's, so that a total built from the server's numbers stops where the server's does.
using tindral::addSaturating;
using tindral::saturatingCast;

} // namespace quorvel
