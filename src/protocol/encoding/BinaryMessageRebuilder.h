// Reads the tagged values of a message, which may come from anyone: every failed read throws.
#pragma once

#include "protocol/encoding/Bytes.h"
#include "protocol/encoding/TypeTag.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace network::util {

// Signals a failed read by the class below, which walks through a message it does not own and
// returns its values one by one. Each getNext call expects a certain tag and moves past the value,
// so calls must follow the order of writing; hasMoreData and peekNextMessageType look ahead
// without moving.
class BinaryMessageRebuilderException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryMessageRebuilder {
public:
    BinaryMessageRebuilder() = default;
    /// The bytes are not copied and must outlive the reading.
    explicit BinaryMessageRebuilder(ByteView a_anData) : m_anData(a_anData) {}
    // Rejects a temporary vector at compile time, since the stored view would dangle as soon as
    // the temporary is destroyed.
    explicit BinaryMessageRebuilder(Bytes&&) = delete;

    void setData(ByteView data);
    void setData(Bytes&&) = delete;

    // Throws when no data was set, and hasMoreData and the reads inherit that check.
    std::size_t remaining() const;
    bool hasMoreData() const { return remaining() > 0; }
    std::uint8_t peekNextMessageType() const;

    bool getNextBoolean() { return getNextByte() != 0; }
    std::uint8_t getNextByte();
    std::int16_t getNextShort();
    char16_t getNextChar();
    std::int32_t getNextInt();
    std::int64_t getNextLong();
    float getNextFloat();
    double getNextDouble();
    std::string getNextString();

    std::vector<std::uint8_t> getNextByteArray();
    std::vector<std::int16_t> getNextShortArray();
    std::vector<char16_t> getNextCharArray();
    std::vector<std::int32_t> getNextIntArray();
    std::vector<std::int64_t> getNextLongArray();
    std::vector<float> getNextFloatArray();
    std::vector<double> getNextDoubleArray();
    std::vector<std::string> getNextStringArray();

    static std::string_view getTypeAsString(std::uint8_t tag);

private:
    void requireBytes(std::size_t size, TypeTag kind) const;
    void takeTag(TypeTag kind);
    std::size_t takeCount(TypeTag kind);
    std::string takeText();

    // These templates are defined in the source file, where the getNext methods instantiate them.
    template <class Number>
    Number take();
    template <class Number>
    std::vector<Number> takeElements(TypeTag kind);
    template <class Number>
    Number readScalar(TypeTag kind);
    template <class Number>
    std::vector<Number> readArray(TypeTag kind);

    // Tells "no data set", which throws, from an empty message, which merely has nothing
    // remaining.
    std::optional<ByteView> m_anData;
    std::size_t m_nIndex = 0;
};

} // namespace network::util
