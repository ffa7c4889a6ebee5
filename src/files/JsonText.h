// The one way to parse a JSON text that comes from outside the program: a file, a text that a file keeps inside one
// of its strings, the command line, a link or a message. Nothing it gives back nests deep enough that a copy, a dump
// or a walk of it could run out of stack.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string_view>

namespace tindral::files {

/// How deep a text may nest its objects and arrays: far above what either program writes, and far below what a
/// recursive copy or dump of the value can bear.
inline constexpr int JsonDepthLimit = 64;

/// Why a text was refused, in one line that says where: "not JSON: ...", "/a/b nests deeper than 64 levels",
/// "/guestToken is given twice".
class JsonRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `text`, or throws JsonRefused when it is not JSON, nests deeper than `depthLimit`, or gives a key twice in
/// one object (only one of them could be read, so which one the writer meant is unknown). Pass a smaller limit for a
/// text whose value is kept inside another that counts towards the same depth.
/// Defined for nlohmann::json and nlohmann::ordered_json.
template <class JsonType>
JsonType parseJson(std::string_view text, int depthLimit = JsonDepthLimit);

/// The same, with a discarded value (`is_discarded()`) in place of the throw, for a caller that treats every refused
/// text alike.
template <class JsonType>
JsonType parseJsonOrDiscarded(std::string_view text, int depthLimit = JsonDepthLimit) noexcept;

} // namespace tindral::files
