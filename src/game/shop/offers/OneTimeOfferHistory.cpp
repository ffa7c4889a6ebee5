/*
 * Turns the offer history into JSON text and back, so that it can outlive a run. Reading is
 * lenient inside an object, where an unusable field falls back to its default, but strict about
 * the whole, where anything else than an object gives no history.
 */
#include "game/shop/offers/OneTimeOfferHistory.h"

#include "files/JsonText.h"
#include "game/model/tools/JsonNumbers.h"

namespace quorvel {

// The keys here must match those in FromJson, or a field would silently return to its default on
// the next load. ordered_json writes them in the order of these lines.
nlohmann::ordered_json OneTimeOfferHistory::ToJson() const {
    nlohmann::ordered_json json;
    json["MinGlobalWager"] = MinGlobalWager;
    json["MaxGlobalWager"] = MaxGlobalWager;
    json["CeilingDone"] = CeilingDone;
    json["FloorDone"] = FloorDone;
    json["PlayerDivisionId"] = PlayerDivisionId;
    json["Iteration"] = Iteration;
    json["DidShow"] = DidShow;
    json["RoomIdMax"] = RoomIdMax;
    // Only the count survives: 3 becomes an array of three empty objects, which FromJson turns
    // back into 3 by its size. No count becomes null, and null reads back as no count.
    if (Wagers)
        json["Wagers"] = std::vector<nlohmann::ordered_json>(*Wagers, nlohmann::ordered_json::object());
    else
        json["Wagers"] = nullptr;
    json["balanceHistory"] = balanceHistory;
    json["HighestGold"] = HighestGold;
    json["GameCooldown"] = GameCooldown;
    return json;
}

std::optional<OneTimeOfferHistory> OneTimeOfferHistory::FromJson(std::string_view text) {
    const auto json = tindral::files::parseJsonOrDiscarded<nlohmann::json>(text);
    if (!json.is_object())
        return std::nullopt;
    OneTimeOfferHistory history;
    // Leaves the field at its default when the key is missing or the value has the wrong type.
    // DidShow is an int, so it takes the number branch and not the boolean one.
    const auto read = [&]<class T>(const char* key, T& field) {
        const auto found = json.find(key);
        if (found == json.end())
            return;
        if constexpr (std::is_same_v<T, bool>) {
            if (found->is_boolean())
                field = found->get<bool>();
        } else if (const auto number = wholeIn<T>(*found)) {
            field = *number;
        }
    };
    read("MinGlobalWager", history.MinGlobalWager);
    read("MaxGlobalWager", history.MaxGlobalWager);
    read("CeilingDone", history.CeilingDone);
    read("FloorDone", history.FloorDone);
    read("PlayerDivisionId", history.PlayerDivisionId);
    read("Iteration", history.Iteration);
    read("DidShow", history.DidShow);
    read("RoomIdMax", history.RoomIdMax);
    if (const auto wagers = json.find("Wagers"); wagers != json.end() && wagers->is_array())
        history.Wagers = wagers->size();
    if (const auto balances = json.find("balanceHistory"); balances != json.end() && balances->is_array()) {
        for (const auto& balance : *balances) {
            // An entry that gives no number is dropped, and the others keep their order.
            if (const auto number = wholeIn<std::int64_t>(balance))
                history.balanceHistory.push_back(*number);
        }
    }
    read("HighestGold", history.HighestGold);
    read("GameCooldown", history.GameCooldown);
    return history;
}

} // namespace quorvel
