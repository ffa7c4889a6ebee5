#include "support/Faults.h"

#include "engine/qt/QtHost.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tindral {
namespace {

/// Qt's picture reader and QML loader may still be at work for the last test when the run ends. The host and Qt's
/// application go before the process does, as they do at the game's own end: each waits for its threads, so that none
/// of them is still reading while the process's exit frees what they read.
/// The process that draws with OpenGL on a display keeps them to its exit: the graphics driver leaves a few blocks at
/// its context's end and is unloaded before the leak check, so that no suppression can name it.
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
