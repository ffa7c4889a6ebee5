// The byte containers that every protocol layer passes around.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace network::util {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

} // namespace network::util

namespace quorvel {

using network::util::Bytes;
using network::util::ByteView;

} // namespace quorvel
