/*
 * Keeps one log for the process of the places that looks at the screen have found. `note` counts
 * them at each look but prints only a change, and `glimpse` passes on to it only when the places
 * differ from `m_last`.
 */
#include "driver/Places.h"

#include "engine/app/Beacon.h"

#include <fmt/ranges.h>

namespace drive {

PlaceLog& PlaceLog::get() {
    static PlaceLog log;
    return log;
}

std::set<std::string> PlaceLog::note(const Sight& sight) {
    m_watching = true;
    std::set<std::string> shown = placesIn(sight);
    for (const std::string& name : shown)
        ++m_met[name];
    if (shown != m_last)
        fmt::print("places now: {}\n", fmt::join(shown, " "));
    m_last = shown;
    return shown;
}

void PlaceLog::glimpse() {
    // Set by the first `note`, so a run that does not ask for places gets no such output.
    if (!m_watching)
        return;
    if (const Sight sight; placesIn(sight) != m_last)
        note(sight);
}

std::set<std::string> placesIn(const Sight& sight) {
    std::set<std::string> shown;
    for (const Element& element : sight.elements())
        if (tindral::beacon::isPlaceName(element.name))
            shown.insert(element.name);
    return shown;
}

} // namespace drive
