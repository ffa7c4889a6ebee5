/*
 * Decodes tagged values from a borrowed view, moving m_nIndex forward as it goes. A scalar read
 * checks the full size, then the tag, then takes the bytes; an array read takes the tag, then a
 * count, then the elements. Sizes are checked before bytes are touched, and each failure ends in a
 * BinaryMessageRebuilderException.
 */
#include "protocol/encoding/BinaryMessageRebuilder.h"

#include "base/Strings.h"
#include "protocol/encoding/FastByteBuffer.h"

namespace network::util {
namespace {

// Indexed by tag value, so the order must match TypeTag: 0 is "byte" and 15 is "String array". A
// new tag needs its name at the same position.
constexpr std::array<std::string_view, 16> typeNames{"byte",       "short",       "char",         "int",
                                                     "long",       "float",       "double",       "String",
                                                     "byte array", "short array", "char array",   "int array",
                                                     "long array", "float array", "double array", "String array"};

std::string nameOf(std::uint8_t tag) {
    return std::string(BinaryMessageRebuilder::getTypeAsString(tag));
}

[[noreturn]] void failNotEnough(TypeTag kind) {
    throw BinaryMessageRebuilderException("Not enough data in buffer to read the next " + nameOf(kind) + "!");
}

} // namespace

void BinaryMessageRebuilder::setData(ByteView data) {
    m_anData = data;
    m_nIndex = 0;
}

std::size_t BinaryMessageRebuilder::remaining() const {
    if (!m_anData)
        throw BinaryMessageRebuilderException("No data set to work on!");
    // Cannot wrap around, because m_nIndex moves only over bytes that were checked to be there and
    // so never passes the size.
    return m_anData->size() - m_nIndex;
}

// Leaves the position alone, so the value can still be read afterwards. WireReader::nextIs relies
// on this to test for an optional field.
std::uint8_t BinaryMessageRebuilder::peekNextMessageType() const {
    if (!hasMoreData())
        throw BinaryMessageRebuilderException("Not enough data in buffer to peek the next type!");
    return (*m_anData)[m_nIndex];
}

std::string_view BinaryMessageRebuilder::getTypeAsString(std::uint8_t tag) {
    // The tag may come straight from the message, so values of 16 and up get a fixed name instead
    // of an index past the table.
    return tag < typeNames.size() ? typeNames[tag] : "unknown";
}

void BinaryMessageRebuilder::requireBytes(std::size_t size, TypeTag kind) const {
    if (remaining() < size)
        failNotEnough(kind);
}

void BinaryMessageRebuilder::takeTag(TypeTag kind) {
    requireBytes(1, kind);
    // The position moves only once the tag matches; after a mismatch it still points at the tag,
    // and the value can be read as its real type.
    if (const std::uint8_t found = peekNextMessageType(); found != kind) {
        const std::string article = kind == nARG_TYPE_INT || kind == nARG_TYPE_INT_ARRAY ? "an " : "a ";
        throw BinaryMessageRebuilderException("Next data in buffer isn't " + article + nameOf(kind) + " but a " +
                                              nameOf(found));
    }
    ++m_nIndex;
}

// The caller has made sure that the bytes are there.
template <class Number>
Number BinaryMessageRebuilder::take() {
    std::array<std::uint8_t, sizeof(Number)> bytes{};
    // Copies into a local array because a number can start at any offset in the message, aligned
    // or not.
    std::copy_n(m_anData->data() + m_nIndex, bytes.size(), bytes.begin());
    m_nIndex += bytes.size();
    // Reversing is its own inverse, so the function that writes wire order also undoes it: 00 00
    // 01 2C becomes 300.
    return std::bit_cast<Number>(swapToBigEndian(bytes));
}

std::size_t BinaryMessageRebuilder::takeCount(TypeTag kind) {
    requireBytes(sizeof(std::int32_t), kind);
    const auto count = take<std::int32_t>();
    // Must come before the cast, which would turn -1 into an enormous unsigned count.
    if (count < 0)
        throw BinaryMessageRebuilderException("Negative length of the next " + nameOf(kind) + "!");
    return static_cast<std::size_t>(count);
}

template <class Number>
std::vector<Number> BinaryMessageRebuilder::takeElements(TypeTag kind) {
    const std::size_t count = takeCount(kind);
    // Checks the count before the vector is sized by it, and divides so that no product can
    // overflow. With 10 bytes left, an int array may claim 2 elements but not 3.
    if (count > remaining() / sizeof(Number))
        failNotEnough(kind);
    std::vector<Number> values(count);
    for (Number& value : values)
        value = take<Number>();
    return values;
}

// Reads a count and UTF-16 units without a tag, which lets single strings and the entries of a
// string array share it.
std::string BinaryMessageRebuilder::takeText() {
    const auto units = takeElements<char16_t>(nARG_TYPE_STRING);
    return tindral::strings::fromUtf16({units.data(), units.size()});
}

template <class Number>
Number BinaryMessageRebuilder::readScalar(TypeTag kind) {
    // Covers tag and value together, so a truncated scalar throws before the position moves. It
    // also means that getNextLong on a lone two-byte byte value reports missing data, not a wrong
    // type.
    requireBytes(1 + sizeof(Number), kind);
    takeTag(kind);
    return take<Number>();
}

template <class Number>
std::vector<Number> BinaryMessageRebuilder::readArray(TypeTag kind) {
    // Unlike a scalar, an array that fails after this point leaves the position behind its tag, so
    // the read cannot simply be repeated.
    takeTag(kind);
    return takeElements<Number>(kind);
}

std::uint8_t BinaryMessageRebuilder::getNextByte() {
    return readScalar<std::uint8_t>(nARG_TYPE_BYTE);
}

std::int16_t BinaryMessageRebuilder::getNextShort() {
    return readScalar<std::int16_t>(nARG_TYPE_SHORT);
}

char16_t BinaryMessageRebuilder::getNextChar() {
    return readScalar<char16_t>(nARG_TYPE_CHAR);
}

std::int32_t BinaryMessageRebuilder::getNextInt() {
    return readScalar<std::int32_t>(nARG_TYPE_INT);
}

std::int64_t BinaryMessageRebuilder::getNextLong() {
    return readScalar<std::int64_t>(nARG_TYPE_LONG);
}

float BinaryMessageRebuilder::getNextFloat() {
    return readScalar<float>(nARG_TYPE_FLOAT);
}

double BinaryMessageRebuilder::getNextDouble() {
    return readScalar<double>(nARG_TYPE_DOUBLE);
}

std::string BinaryMessageRebuilder::getNextString() {
    takeTag(nARG_TYPE_STRING);
    return takeText();
}

std::vector<std::uint8_t> BinaryMessageRebuilder::getNextByteArray() {
    return readArray<std::uint8_t>(nARG_TYPE_BYTE_ARRAY);
}

std::vector<std::int16_t> BinaryMessageRebuilder::getNextShortArray() {
    return readArray<std::int16_t>(nARG_TYPE_SHORT_ARRAY);
}

std::vector<char16_t> BinaryMessageRebuilder::getNextCharArray() {
    return readArray<char16_t>(nARG_TYPE_CHAR_ARRAY);
}

std::vector<std::int32_t> BinaryMessageRebuilder::getNextIntArray() {
    return readArray<std::int32_t>(nARG_TYPE_INT_ARRAY);
}

std::vector<std::int64_t> BinaryMessageRebuilder::getNextLongArray() {
    return readArray<std::int64_t>(nARG_TYPE_LONG_ARRAY);
}

std::vector<float> BinaryMessageRebuilder::getNextFloatArray() {
    return readArray<float>(nARG_TYPE_FLOAT_ARRAY);
}

std::vector<double> BinaryMessageRebuilder::getNextDoubleArray() {
    return readArray<double>(nARG_TYPE_DOUBLE_ARRAY);
}

std::vector<std::string> BinaryMessageRebuilder::getNextStringArray() {
    takeTag(nARG_TYPE_STRING_ARRAY);
    // Grown as the strings arrive, so that a false count reserves nothing.
    std::vector<std::string> texts;
    for (std::size_t count = takeCount(nARG_TYPE_STRING_ARRAY); count > 0; --count) {
        // Every entry needs at least its four-byte count, even an empty string. Checking here
        // names the array in the error, where takeText would name a single string.
        requireBytes(sizeof(std::int32_t), nARG_TYPE_STRING_ARRAY);
        texts.push_back(takeText());
    }
    return texts;
}

} // namespace network::util
