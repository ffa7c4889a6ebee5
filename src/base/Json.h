#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tindral {

/// JSON that keeps its key order. A source file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

} // namespace tindral
