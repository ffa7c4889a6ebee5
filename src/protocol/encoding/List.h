// A vector that travels as a count followed by its entries, rather than as one array value.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace network::util {

template <class Entry, class Count = std::int32_t>
struct List : std::vector<Entry> {
    using std::vector<Entry>::vector;
    List() = default;
    List(std::vector<Entry> entries) : std::vector<Entry>(std::move(entries)) {} // NOLINT(*-explicit-*)
};

template <class Entry>
using ByteCountedList = List<Entry, std::uint8_t>;

} // namespace network::util

namespace quorvel {

using network::util::ByteCountedList;
using network::util::List;

} // namespace quorvel
