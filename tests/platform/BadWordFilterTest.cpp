/*
 * Checks the name filter from both sides: disguised words must be caught, harmless names must
 * pass.
 */
#include "platform/text/BadWordFilter.h"

#include <gmock/gmock.h>

namespace tindral {
namespace {

TEST(BadWordFilter, SeesThroughDisguises) {
    for (const char* text : {"SHIT", "big_sh1t", "shit99", "xXbitchXx", "s h i t", "Scheiße", "cabrón", "ｓｈｉｔ"})
        EXPECT_TRUE(BadWordFilter::contains(text)) << text;
}

// Some of these contain a listed word inside a longer one or across a space, as in "Push it".
TEST(BadWordFilter, LeavesInnocentNamesAlone) {
    for (const char* text : {"", "Scunthorpe", "Classic Bass", "Hancock", "Grape Soda", "Computador", "Push it",
                             "Who Reads", "Guest 4551", "Игрок"})
        EXPECT_FALSE(BadWordFilter::contains(text)) << text;
}

} // namespace
} // namespace tindral
