/*
 * Each instance made by `instanceOf` leaves a deleting function here, and the list is run from its
 * back.
 */
#include "base/Instances.h"

#include "base/Scheduler.h"

#include <vector>

namespace tindral {

namespace {
std::vector<void (*)()>& releases() {
    static std::vector<void (*)()> list;
    return list;
}
} // namespace

void detail::atInstanceReset(void (*release)()) {
    releases().push_back(release);
}

void resetInstances() {
    Scheduler::clear();
    while (!releases().empty()) {
        const auto release = releases().back();
        // Removed before the call, since a destructor may create an instance and so append to the
        // list.
        releases().pop_back();
        release();
    }
    Scheduler::clear();
}

} // namespace tindral
