// What an account holds of worth, and the books that give each change of it a cause.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace standin {

struct Account;

/// Gold, gems, unopened cases and cue cards, as counted together.
struct Holdings {
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t cases = 0;
    std::int64_t cards = 0;

    Holdings& operator+=(const Holdings& other);
    bool operator==(const Holdings&) const = default;
};

/// What the account holds now.
Holdings holdingsOf(const Account& account);

/// What an account held when it was made, and what each cause has added to it since. They are kept beside the change
/// itself, never by looking at it, so that a change that no cause books shows as books that do not balance.
struct Books {
    Holdings opening;
    std::map<std::string, Holdings> causes;

    void book(const std::string& cause, const Holdings& change);
    Holdings expected() const;
    /// Nothing when the books agree with what the account holds, else what differs.
    std::optional<std::string> audit(const Account& account) const;
};

void to_json(nlohmann::json& json, const Holdings& holdings);
void from_json(const nlohmann::json& json, Holdings& holdings);
void to_json(nlohmann::json& json, const Books& books);
void from_json(const nlohmann::json& json, Books& books);

} // namespace standin
