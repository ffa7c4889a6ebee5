/*
 * Pins how a time in milliseconds since 1970 is written as text and read back, with `nullopt` for
 * text that is not a complete time.
 */
#include "base/DateText.h"

#include <gmock/gmock.h>

namespace tindral {
namespace {

constexpr std::int64_t newYear2027 = 1'798'761'600'000;

TEST(DateText, WritesOnlyTheFractionThatIsThere) {
    EXPECT_EQ(dateText::utc(newYear2027), "2027-01-01T00:00:00Z");
    EXPECT_EQ(dateText::utc(newYear2027 + 10'250), "2027-01-01T00:00:10.25Z");
    EXPECT_EQ(dateText::utc(newYear2027 + 7), "2027-01-01T00:00:00.007Z");
}

TEST(DateText, ReadsZonesAndLongFractions) {
    EXPECT_EQ(dateText::parse("2027-01-01T00:00:00.1234567Z"), newYear2027 + 123);
    EXPECT_EQ(dateText::parse("2027-01-01T05:30:00+05:30"), newYear2027);
    // The offset is subtracted: 19:00 at five hours behind UTC is midnight of the next day, and
    // `.5` means 500 ms.
    EXPECT_EQ(dateText::parse("2026-12-31T19:00:00.5-05:00"), newYear2027 + 500);
    EXPECT_EQ(dateText::parse(dateText::local(newYear2027 + 40)), newYear2027 + 40);
    for (const char* text : {"", "tomorrow", "2027-13-01", "2027-01-01T10:00", "2027-01-01T00:00:00Zulu"})
        EXPECT_EQ(dateText::parse(text), std::nullopt) << text;
}

} // namespace
} // namespace tindral
