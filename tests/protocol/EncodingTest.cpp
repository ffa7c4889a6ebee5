/*
 * Pins the binary message encoding byte for byte in both directions, along with the wording of its
 * failures, the growth of its buffer and the debug texts. Most values go through a round trip: the
 * builder writes one, the bytes are compared with hex digits, the reader reads them back, and then
 * each shorter prefix has to be refused. Input that can't be read goes through a second helper,
 * which turns the exception into its text. The tests share no state, so they can run in any order.
 */
#include "protocol/MessageText.h"
#include "protocol/encoding/Message.h"
#include "protocol/encoding/StringUtil.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace network::util {
namespace {

using Builder = BinaryMessageBuilder;
using Reader = BinaryMessageRebuilder;
using tindral::hex;

// Value is deduced from the getter alone, since type_identity_t keeps the third parameter out of
// deduction. That lets a call pass 200 or {1, 255} and have it converted to the type that the
// getter returns.
template <class Value, class Add>
void expectWire(Add add, Value (Reader::*get)(), const std::type_identity_t<Value>& value, const std::string& digits) {
    SCOPED_TRACE(digits);
    const Bytes wire = hex(digits);
    Builder builder(0, 1);
    (builder.*add)(value);
    EXPECT_EQ(builder.getDataCopy(), wire);

    // Equal values alone wouldn't show that the getter stopped at the right place; having no data
    // left does.
    Reader reader(wire);
    EXPECT_EQ((reader.*get)(), value);
    EXPECT_FALSE(reader.hasMoreData());

    // Tries each proper prefix, the empty one included: "00 01" is cut to 0 bytes and then to 1.
    // The full length is left out because it would succeed.
    for (std::size_t length = 0; length < wire.size(); ++length) {
        reader.setData(ByteView(wire).first(length));
        EXPECT_THROW((reader.*get)(), BinaryMessageRebuilderException) << length;
    }
}

// Get is a free template parameter so that getters of any return type fit. The text is copied into
// the result before the exception is destroyed, and "no failure" matches none of the expected
// messages, so a read that succeeds fails its test.
template <class Get>
std::string failureOf(Get get, const std::string& digits) {
    const Bytes wire = hex(digits);
    try {
        (Reader(wire).*get)();
    } catch (const BinaryMessageRebuilderException& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(Encoding, EveryKindHasItsBytesAndFailsWhenCutShort) {
    // Each encoding starts with a type byte, and booleans and bytes share type 00. Wider numbers
    // follow with their high byte first.
    expectWire(&Builder::addBoolean, &Reader::getNextBoolean, true, "00 01");
    expectWire(&Builder::addByte, &Reader::getNextByte, 200, "00 C8");
    expectWire(&Builder::addShort, &Reader::getNextShort, -2, "01 FFFE");
    expectWire(&Builder::addChar, &Reader::getNextChar, u'\u20AC', "02 20AC");
    expectWire(&Builder::addInt, &Reader::getNextInt, -4, "03 FFFFFFFC");
    expectWire(&Builder::addLong, &Reader::getNextLong, -5, "04 FFFFFFFFFFFFFFFB");
    expectWire(&Builder::addFloat, &Reader::getNextFloat, 1, "05 3F800000");
    // Negative zero compares equal to zero, so only the comparison of the bytes would notice a
    // lost sign bit.
    expectWire(&Builder::addDouble, &Reader::getNextDouble, -0.0, "06 8000000000000000");
    expectWire(&Builder::addString, &Reader::getNextString, "abc", "07 00000003 0061 0062 0063");
    expectWire(&Builder::addString, &Reader::getNextString, "", "07 00000000");
    // The count is in UTF-16 units, not characters or bytes. U+00E9 takes one unit and U+1F3B1
    // takes the surrogate pair D83C DFB1, which makes 3 for two characters.
    expectWire(&Builder::addString, &Reader::getNextString, "\u00E9\U0001F3B1", "07 00000003 00E9 D83C DFB1");
    expectWire(&Builder::addBytes, &Reader::getNextByteArray, {1, 255}, "08 00000002 01 FF");
    expectWire(&Builder::addShorts, &Reader::getNextShortArray, {1, -1}, "09 00000002 0001 FFFF");
    expectWire(&Builder::addChars, &Reader::getNextCharArray, {u'a'}, "0A 00000001 0061");
    expectWire(&Builder::addInts, &Reader::getNextIntArray, {}, "0B 00000000");
    expectWire(&Builder::addLongs, &Reader::getNextLongArray, {42}, "0C 00000001 000000000000002A");
    expectWire(&Builder::addFloats, &Reader::getNextFloatArray, {2}, "0D 00000001 40000000");
    expectWire(&Builder::addDoubles, &Reader::getNextDoubleArray, {1}, "0E 00000001 3FF0000000000000");
    // The strings inside an array carry their own count but no type byte.
    expectWire(&Builder::addStrings, &Reader::getNextStringArray, {"a", ""}, "0F 00000002 00000001 0061 00000000");
}

TEST(Encoding, FailuresSayWhatWasWrong) {
    EXPECT_EQ(failureOf(&Reader::getNextInt, "01 0001 0000"), "Next data in buffer isn't an int but a short");
    EXPECT_EQ(failureOf(&Reader::getNextString, "C8"), "Next data in buffer isn't a String but a unknown");
    EXPECT_EQ(failureOf(&Reader::getNextInt, "01 000000"), "Not enough data in buffer to read the next int!");
    // 7FFFFFFF longs would need about 17 GB, a size that overflows 32 bits, so the count has to be
    // refused against the single byte that is left.
    EXPECT_EQ(failureOf(&Reader::getNextLongArray, "0C 7FFFFFFF 00"),
              "Not enough data in buffer to read the next long array!");
    // Even empty strings take four bytes each for their count, so the array itself is refused
    // here. In the next case the array's count is plausible, and the blame falls on the string
    // inside, which has one of its two units.
    EXPECT_EQ(failureOf(&Reader::getNextStringArray, "0F 7FFFFFFF 00000000"),
              "Not enough data in buffer to read the next String array!");
    EXPECT_EQ(failureOf(&Reader::getNextStringArray, "0F 00000001 00000002 0061"),
              "Not enough data in buffer to read the next String!");
    EXPECT_EQ(failureOf(&Reader::getNextByteArray, "08 FFFFFFFF"), "Negative length of the next byte array!");
    EXPECT_EQ(failureOf(&Reader::peekNextMessageType, ""), "Not enough data in buffer to peek the next type!");
    EXPECT_THROW(Reader().getNextByte(), BinaryMessageRebuilderException);
}

TEST(Encoding, ReadingGoesOnAfterAWrongType) {
    // A wrong type must leave the reader in front of the type byte: the failed getNextInt consumes
    // nothing, so getNextShort still finds 01 0005 and the int after it is intact.
    const Bytes wire = hex("01 0005 03 00000006");
    Reader reader(wire);
    EXPECT_THROW(reader.getNextInt(), BinaryMessageRebuilderException);
    EXPECT_EQ(reader.getNextShort(), 5);
    EXPECT_EQ(reader.getNextInt(), 6);
}

TEST(Encoding, BufferGrowsByItsStepOrToFit) {
    const auto capacityAfter = [](std::size_t held, std::size_t added) {
        FastByteBuffer buffer;
        buffer.addBlankData(held);
        buffer.ensureCapacity(added);
        return buffer.getData().size();
    };
    // 58 + 5 = 63 fits in 64, but 59 + 5 = 64 already moves on to 128. 10 + 205 = 215 is more than
    // 128, so the buffer takes exactly what is needed.
    EXPECT_EQ(capacityAfter(58, 5), 64);
    EXPECT_EQ(capacityAfter(59, 5), 128);
    EXPECT_EQ(capacityAfter(10, 205), 215);
}

TEST(Encoding, AByteCountIsUnsignedAndNeverWrapsAround) {
    constexpr Message<ByteCountedList<std::int16_t>> message{1};
    // 200 doesn't fit in a signed byte, where it would read back as -56. 256 would wrap to a count
    // of 0, so encoding has to throw instead.
    EXPECT_THAT(std::get<0>(message.decode(message(std::vector<std::int16_t>(200)))), testing::SizeIs(200));
    EXPECT_THROW(message(std::vector<std::int16_t>(256)), std::length_error);
}

TEST(Encoding, DebugTexts) {
    EXPECT_EQ(StringUtil::byteArrayToDelimitedHexString(hex("0A FF")), "[0x000A][0x00FF]");
    EXPECT_EQ(StringUtil::millisToTime(90'061'000), "1 days, 1 hours, 1 minutes, 1 seconds");
    // Units that are zero are left out, and so are the 999 milliseconds short of another second.
    EXPECT_EQ(StringUtil::millisToTime(3'600'999), "1 hours");
    // The two bytes after the first form the number that is looked up: 00C8 is 200. With 04 as the
    // first byte, below, no name is added.
    EXPECT_EQ(quorvel::bytesToString(hex("01 00C8")), "01,00,C8 (200: nS_LOGIN_OK)");
    EXPECT_EQ(quorvel::bytesToString(hex("01 00D9")), "01,00,D9 (217: UNKNOWN FOR ID: 217)");
    EXPECT_EQ(quorvel::bytesToString(hex("04 0000")), "04,00,00");
}

} // namespace
} // namespace network::util
