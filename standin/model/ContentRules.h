// The rules that hold across the entries and the files of the content folder.
#pragma once

#include "standin/model/ContentRanges.h"

#include <set>
#include <stdexcept>
#include <vector>

namespace standin::reading {

/// Each throws std::runtime_error, with one line that names the file, the entry and why, for content that could fail
/// a request later, give something away or name what is not there.
void checkAmounts(const Content& content);
void checkRooms(const Content& content);
void checkCues(const Content& content);
/// The client shows no progress for the default cue and never raises it, so its cards would be a reward of nothing.
void checkDefaultCue(const Content& content);
/// A league prize and a band of level rewards have no field for cards: a cue named in one would pay nothing.
void requireNoCue(std::string_view file, std::string_view entry, const json& reward, std::string_view kind);
void checkDaily(const Content& content);
void checkLevels(const Content& content);
void checkLeague(const Content& content);
void checkRivals(const Content& content);
void checkShop(const Content& content);
void checkPresets(const Content& content);

/// A second entry of an id would never be found, and so never be what its file says.
template <class Entry>
void requireDistinctIds(std::string_view file, std::string_view kind, const std::vector<Entry>& entries) {
    std::set<Id> seen;
    for (const Entry& entry : entries)
        if (!seen.insert(entry.id).second)
            throw std::runtime_error(
                fmt::format("The content is wrong: {} holds {} {} more than once", file, kind, entry.id));
}

} // namespace standin::reading
