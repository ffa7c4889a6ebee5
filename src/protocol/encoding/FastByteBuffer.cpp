/*
 * Implements the growth and raw writes of the buffer, where m_nDataIndex separates written bytes
 * from spare storage.
 */
#include "protocol/encoding/FastByteBuffer.h"

namespace network::util {

FastByteBuffer::FastByteBuffer(std::size_t a_nInitialCapacity, std::size_t a_nCapacityIncrement)
    : m_anData(a_nInitialCapacity), m_nCapacityIncrement(a_nCapacityIncrement) {}

void FastByteBuffer::ensureCapacity(std::size_t size) {
    // Grows by at least the increment, or more for a large request: with 64 bytes full and an
    // increment of 64, 10 more bytes give 128, and 100 more give 164.
    if (m_nDataIndex + size >= m_anData.size())
        m_anData.resize(std::max(m_nDataIndex + size, m_anData.size() + m_nCapacityIncrement));
}

void FastByteBuffer::addBlankData(std::size_t size) {
    ensureCapacity(size);
    m_nDataIndex += size;
}

void FastByteBuffer::unconditionalIntWrite(std::size_t index, std::int32_t value) {
    const auto bytes = swapToBigEndian(std::bit_cast<std::array<std::uint8_t, sizeof value>>(value));
    // A write that does not fit inside the storage is dropped silently. Subtracting the index
    // avoids an overflow in index + 4.
    if (index <= m_anData.size() && bytes.size() <= m_anData.size() - index)
        std::copy(bytes.begin(), bytes.end(), m_anData.data() + index);
}

void FastByteBuffer::append(ByteView bytes) {
    if (m_nDataIndex + bytes.size() > m_anData.size())
        ensureCapacity(bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_anData.data() + m_nDataIndex);
    m_nDataIndex += bytes.size();
}

} // namespace network::util
