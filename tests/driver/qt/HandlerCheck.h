#pragma once

#include "engine/scene/SceneObject.h"

namespace drive {

/// Reads the files that a tree was made from, and describes each `script.call("Name")` that has no handler.
std::vector<std::string> findUnhandledCalls(const tindral::SceneObject& root);

} // namespace drive
