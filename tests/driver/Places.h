#pragma once

#include "driver/Sight.h"

#include <map>
#include <set>

namespace drive {

/// The screens, tabs, dialogs, popups and overlays that a run has met, for its `places` report: each is counted once
/// for every look at the screen (a random action, a step of a route, a scrolling gesture, a press of the pointer on a
/// screen that has changed) that found it there. A long run tells by them where it went.
class PlaceLog {
public:
    static PlaceLog& get();

    /// Counts the places in sight, and prints them whenever they differ from the last look's, so that a log tells where
    /// each step went, also of a run that was cut short.
    std::set<std::string> note(const Sight& sight);
    /// What the pointer meets as it goes down, once a run looks at places: noted where it differs from the last look,
    /// so that a dialog that a step closes as soon as it comes, such as an offer on a way home, counts as met too.
    void glimpse();
    const std::map<std::string, int>& met() const { return m_met; }

private:
    std::map<std::string, int> m_met;
    std::set<std::string> m_last;
    bool m_watching = false;
};

/// The places that are in sight.
std::set<std::string> placesIn(const Sight& sight);

} // namespace drive
