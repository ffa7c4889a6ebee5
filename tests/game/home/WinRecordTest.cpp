/*
 * Checks how the win record is kept in the preferences from one Home tab to the next. setUp keeps
 * a stored 1 as a win and turns other values into -1, while noteWins stores a new count that holds
 * until the next setUp.
 */
#include "game/home/tabs/WinRecord.h"
#include "base/Instances.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

class WinRecordTest : public testing::Test {
protected:
    WinRecordTest() { AppPaths::useFolder(folder.path()); }
    // Runs before the folder member is destroyed, so the shared instances are gone while their
    // files still exist.
    ~WinRecordTest() override { resetInstances(); }

    TemporaryFolder folder;
};

TEST_F(WinRecordTest, EachNewHomeTabReadsTheStoredRecordAgain) {
    struct Case {
        int stored;
        bool hasWin;
        int storedAfter;
    };
    // The cases share one record, so each setUp must also replace what the case before it left in
    // memory.
    for (const auto [stored, hasWin, storedAfter] : {Case{1, true, 1}, {7, false, -1}, {0, false, -1}}) {
        Preferences::setInt("gameWinCounter", stored);
        WinRecord& record = WinRecord::Instance();
        record.setUp();
        EXPECT_EQ(record.hasWin(), hasWin) << stored;
        EXPECT_EQ(Preferences::getInt("gameWinCounter"), storedAfter) << stored;
    }

    WinRecord& record = WinRecord::Instance();
    record.noteWins(7);
    EXPECT_TRUE(record.hasWin());
    EXPECT_EQ(Preferences::getInt("gameWinCounter"), 7);
    record.setUp();
    EXPECT_FALSE(record.hasWin()) << "only a 1 outlasts a new Home tab; the profile gives the count back";
}

} // namespace
} // namespace quorvel
