// Writes a message as a sequence of tagged big-endian values.
#pragma once

#include "protocol/encoding/FastByteBuffer.h"
#include "protocol/encoding/TypeTag.h"

#include <string>
#include <string_view>

namespace network::util {

// Builds a message by appending values, each as a one-byte TypeTag and then its content in
// big-endian order; arrays put a 32-bit element count in between. The number methods pick the tag,
// the private templates write to the shared buffer, and getDataCopy hands out the result. No
// layout is recorded, so a reader must ask for the same types in the same order.
class BinaryMessageBuilder {
public:
    BinaryMessageBuilder() = default;
    BinaryMessageBuilder(std::size_t initialCapacity, std::size_t capacityIncrement)
        : m_cBuffer(initialCapacity, capacityIncrement) {}

    // Only the write position returns to zero; the storage stays allocated for the next message.
    void reset() { m_cBuffer.reset(); }

    // A bool has no tag of its own: it is written as a byte value, and a reader cannot tell the
    // two apart.
    void addBoolean(bool value) { addByte(value ? 1 : 0); }
    void addByte(std::uint8_t value) { addScalar(nARG_TYPE_BYTE, value); }
    void addShort(std::int16_t value) { addScalar(nARG_TYPE_SHORT, value); }
    void addChar(char16_t value) { addScalar(nARG_TYPE_CHAR, value); }
    void addInt(std::int32_t value) { addScalar(nARG_TYPE_INT, value); }
    void addLong(std::int64_t value) { addScalar(nARG_TYPE_LONG, value); }
    void addFloat(float value) { addScalar(nARG_TYPE_FLOAT, value); }
    void addDouble(double value) { addScalar(nARG_TYPE_DOUBLE, value); }
    void addString(std::string_view text);

    void addBytes(std::span<const std::uint8_t> values) { addArray(nARG_TYPE_BYTE_ARRAY, values); }
    void addShorts(std::span<const std::int16_t> values) { addArray(nARG_TYPE_SHORT_ARRAY, values); }
    void addChars(std::span<const char16_t> values) { addArray(nARG_TYPE_CHAR_ARRAY, values); }
    void addInts(std::span<const std::int32_t> values) { addArray(nARG_TYPE_INT_ARRAY, values); }
    void addLongs(std::span<const std::int64_t> values) { addArray(nARG_TYPE_LONG_ARRAY, values); }
    void addFloats(std::span<const float> values) { addArray(nARG_TYPE_FLOAT_ARRAY, values); }
    void addDoubles(std::span<const double> values) { addArray(nARG_TYPE_DOUBLE_ARRAY, values); }
    void addStrings(std::span<const std::string> texts);

    /// Exactly the bytes written.
    Bytes getDataCopy() const;
    /// The whole storage, which is longer than the message.
    ByteView getData() const { return m_cBuffer.getData(); }
    std::size_t getDataLength() const { return m_cBuffer.getDataLength(); }

private:
    template <class Number>
    void addScalar(std::uint8_t tag, Number value) {
        // Reserves tag and value in one step, so the storage grows at most once. addInt(5) takes 1
        // + 4 bytes: 03 00 00 00 05.
        m_cBuffer.ensureCapacity(sizeof tag + sizeof value);
        m_cBuffer.add(tag);
        m_cBuffer.add(value);
    }

    template <class Number>
    void addArray(std::uint8_t tag, std::span<const Number> values) {
        m_cBuffer.ensureCapacity(sizeof tag + sizeof(std::int32_t) + values.size_bytes());
        m_cBuffer.add(tag);
        addCounted(values);
    }

    template <class Number>
    void addCounted(std::span<const Number> values) {
        // The count is in elements, not bytes: three shorts give 00 00 00 03 and then six bytes.
        m_cBuffer.add(static_cast<std::int32_t>(values.size()));
        for (const Number value : values)
            m_cBuffer.add(value);
    }

    FastByteBuffer m_cBuffer;
};

} // namespace network::util
