// The division history as the preferences keep it: apart from the helper, so that its reader can be tried alone.
#include "base/DateText.h"
#include "base/Json.h"
#include "files/JsonText.h"
#include "game/leagues/model/DivisionMovementHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace quorvel {
namespace {

using Entry = DivisionMovementHelper::Entry;

// These names are the stored format: fromJson reads an absent member as 0, so a renamed one would
// lose its value without an error.
Json toJson(const Entry& entry) {
    return {{"dateCreated", dateText::utc(entry.dateCreated)},
            {"divisionId", entry.divisionId},
            {"gold", entry.gold},
            {"gem", entry.gem},
            {"lootcaseId", entry.lootcaseId},
            {"leagueCycle", entry.leagueCycle},
            {"promotionType", entry.promotionType}};
}

// A member that is missing is 0; one of the wrong kind, or too large for its field, throws.
Entry fromJson(const Json& object) {
    // The second argument only carries the type: int{} makes the limits below those of an int.
    const auto number = [&]<typename T>(const char* name, T /*kind*/) {
        const Json value = object.value(name, Json(0));
        if (!value.is_number_integer())
            throw std::invalid_argument(fmt::format("{} is not an integer", name));
        // Unsigned values are compared as unsigned, because reading a huge one as a signed number
        // first could turn it negative. For an int, 2147483648 throws, while 2147483647 and -1
        // pass.
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<T>::max()}
                                       : !std::in_range<T>(value.get<std::int64_t>()))
            throw std::invalid_argument(fmt::format("{} is out of range", name));
        return value.get<T>();
    };
    const auto integer = [&](const char* name) { return number(name, int{}); };
    const auto date = dateText::parse(object.value("dateCreated", dateText::utc(0)));
    if (!date)
        throw std::invalid_argument("dateCreated is not a date");
    // The values fill Entry by position, so their order must follow its member declarations; two
    // swapped integers would still compile.
    return {*date,
            integer("divisionId"),
            integer("gold"),
            integer("gem"),
            number("lootcaseId", std::int64_t{}),
            integer("leagueCycle"),
            static_cast<PromotionType>(integer("promotionType"))};
}

} // namespace

// Entries keep their order, and an empty history becomes [].
std::string DivisionMovementHelper::writeHistory(const std::vector<Entry>& history) {
    Json entries = Json::array();
    std::ranges::transform(history, std::back_inserter(entries), toJson);
    return entries.dump();
}

// A bad entry anywhere throws out of the loop, so a caller gets the complete list or an exception,
// not the part read so far.
std::vector<Entry> DivisionMovementHelper::readHistory(std::string_view text) {
    const Json list = tindral::files::parseJson<Json>(text);
    if (!list.is_array())
        throw std::invalid_argument("the history is not a list");
    std::vector<Entry> history;
    for (const Json& object : list) {
        if (!object.is_object())
            throw std::invalid_argument("an entry is not an object");
        history.push_back(fromJson(object));
    }
    return history;
}

} // namespace quorvel
