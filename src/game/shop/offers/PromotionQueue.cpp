/*
 * Turns the list of waiting promotions into JSON text and back, so that readPromotionQueue can
 * restore what writePromotionQueue produced. The two share only the member names, so a name
 * changed in one must be changed in the other, or the field comes back empty or 0.
 */
#include "game/shop/offers/PromotionQueue.h"

#include "files/JsonText.h"
#include "game/model/tools/JsonNumbers.h"

#include <nlohmann/json.hpp>

namespace quorvel {
std::string writePromotionQueue(const std::vector<PromotionMovementData>& queue) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : queue) {
        nlohmann::ordered_json item;
        item["PlayerDivisionId"] = entry.PlayerDivisionId;
        item["OldPlayerDivisionId"] = entry.OldPlayerDivisionId;
        item["Iteration"] = entry.Iteration;
        item["DidShow"] = entry.DidShow;
        item["RoomIdMax"] = entry.RoomIdMax;
        item["MaxWager"] = entry.MaxWager;
        item["Key"] = entry.Key;
        item["PromotionCache"] = entry.PromotionCache;
        list.push_back(std::move(item));
    }
    return list.dump();
}

std::optional<std::vector<PromotionMovementData>> readPromotionQueue(std::string_view text) {
    const auto json = tindral::files::parseJsonOrDiscarded<nlohmann::json>(text);
    if (!json.is_array())
        return std::nullopt;
    std::vector<PromotionMovementData> queue;
    for (const auto& item : json) {
        if (!item.is_object())
            continue;
        PromotionMovementData entry;
        // T comes from the field, so the same number can fit one member and not another:
        // 5000000000 is kept in RoomIdMax, which has 64 bits, but gives 0 in PlayerDivisionId.
        const auto number = [&]<class T>(const char* key, T& field) {
            const auto found = item.find(key);
            field = found != item.end() ? wholeIn<T>(*found).value_or(T{}) : T{};
        };
        number("PlayerDivisionId", entry.PlayerDivisionId);
        number("OldPlayerDivisionId", entry.OldPlayerDivisionId);
        number("Iteration", entry.Iteration);
        number("DidShow", entry.DidShow);
        number("RoomIdMax", entry.RoomIdMax);
        number("MaxWager", entry.MaxWager);
        if (const auto key = item.find("Key"); key != item.end() && key->is_string())
            entry.Key = key->get<std::string>();
        if (const auto cache = item.find("PromotionCache"); cache != item.end() && cache->is_array()) {
            for (const auto& value : *cache) {
                // A value that is no int is dropped and the later ones move up, so a cache of
                // three with a bad second value is read as two.
                if (const auto id = wholeIn<int>(value))
                    entry.PromotionCache.push_back(*id);
            }
        }
        queue.push_back(std::move(entry));
    }
    return queue;
}

} // namespace quorvel
