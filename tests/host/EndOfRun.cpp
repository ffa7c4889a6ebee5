#include "support/Faults.h"

#include "engine/qt/QtHost.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tindral {
namespace {

/// Qt's picture reader and QML loader may still be at work for the last test when the run ends. The host and Qt's
/// application go before the process does, as they do at the game's own end: each waits for its threads, so that none
/// of them is still reading while the process's exit frees what they read.
/// The process that draws with OpenGL on a display keeps them to its exit: the software driver's own compiled code
/// leaves a few blocks at a context's end, which the leak checker cannot trace to the driver.
class EndOfRun : public testing::Environment {
    void TearDown() override {
        if (std::getenv("TINDRAL_TEST_OPENGL") != nullptr)
            return;
        QtHost::shutDown();
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
    }
};

[[maybe_unused]] const testing::Environment* const endOfRun = testing::AddGlobalTestEnvironment(new EndOfRun);

} // namespace
} // namespace tindral
