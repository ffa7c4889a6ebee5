// A growable buffer of untagged big-endian values.
#pragma once

#include "protocol/encoding/Bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace network::util {

/// Turns the bytes of a number from the machine's order into the wire's, or back.
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> swapToBigEndian(std::array<std::uint8_t, Size> bytes) {
    if constexpr (std::endian::native == std::endian::little)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

class FastByteBuffer {
public:
    static constexpr std::size_t nDEFAULT_INITIAL_CAPACITY = 64;
    static constexpr std::size_t nDEFAULT_CAPACITY_INCREMENT = 64;

    explicit FastByteBuffer(std::size_t a_nInitialCapacity = nDEFAULT_INITIAL_CAPACITY,
                            std::size_t a_nCapacityIncrement = nDEFAULT_CAPACITY_INCREMENT);

    /// Makes room for `size` more bytes.
    void ensureCapacity(std::size_t size);
    void reset() { m_nDataIndex = 0; }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void add(Number value) { append(swapToBigEndian(std::bit_cast<std::array<std::uint8_t, sizeof value>>(value))); }

    /// Skips bytes, to be filled in later with `unconditionalIntWrite`.
    void addBlankData(std::size_t size);
    void unconditionalIntWrite(std::size_t index, std::int32_t value);

    /// The whole storage, of which `getDataLength()` bytes are written.
    ByteView getData() const { return m_anData; }
    std::size_t getDataLength() const { return m_nDataIndex; }

private:
    void append(ByteView bytes);

    Bytes m_anData;
    std::size_t m_nDataIndex = 0;
    std::size_t m_nCapacityIncrement;
};

} // namespace network::util
