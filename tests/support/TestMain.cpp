/*
 * Runs the tests with headless graphics and sound, and fails a test that leaves a logged fault
 * untaken. A log listener gathers faults, and FreshWorld resets shared state around each test.
 */
#include "support/Faults.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Log.h"
#include "base/Random.h"

#include <gmock/gmock.h>

namespace tindral {

namespace {

std::vector<std::string> faults;

/// Gives each test the same time and dice, and instances of its own.
class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        constexpr std::int64_t newYear2027 = 1'798'761'600'000;
        Clock::useSteppedTime(newYear2027);
        Random::shared().seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Goes before the check, so that faults logged during the teardown count against this
        // test.
        resetInstances();
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
    }
};

} // namespace

std::vector<std::string> takeFaults() {
    return std::exchange(faults, {});
}

} // namespace tindral

int main(int argc, char** argv) {
    using namespace tindral;
    // The environment is set before any test runs, since libraries read it when they start up.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleMock(&argc, argv);
    Log::setConsoleLevel(LogLevel::Fault);
    Log::written.add([](LogLevel level, const std::string& message) {
        if (level == LogLevel::Fault)
            faults.push_back(message);
    });
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return RUN_ALL_TESTS();
}
