/*
 * Pins text conversion and percent coding, above all that malformed input is replaced or kept and
 * never raises an error.
 */
#include "base/Strings.h"

#include <gmock/gmock.h>

namespace tindral::strings {
namespace {

TEST(Strings, ConvertsBetweenEncodingsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf16("aé€🎱"), u"aé€🎱");
    EXPECT_EQ(fromUtf16(u"aé€🎱"), "aé€🎱");
    // The overlong pair and the cut-off sequence at the end each become a single U+FFFD.
    EXPECT_EQ(toUtf16("\xc0\x80z\xe2\x82"), u"\ufffdz\ufffd");
    EXPECT_EQ(fromUtf16(std::u16string{0xd800, u'x'}), "\ufffdx");
    EXPECT_EQ(upper("grün ÷ 1"), "GRÜN ÷ 1");
}

TEST(Strings, PercentCodingSurvivesHostileInput) {
    EXPECT_EQ(percentEncode("a&b=é "), "a%26b%3D%C3%A9%20");
    EXPECT_EQ(percentDecode("%C3%A9%zz%4"), "é%zz%4");
    EXPECT_EQ(percentDecode("%41"), "A");
}

} // namespace
} // namespace tindral::strings
