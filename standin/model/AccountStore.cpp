#include "standin/model/AccountStore.h"

#include "base/Log.h"
#include "standin/model/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace standin {

AccountStore::AccountStore(const std::filesystem::path& dataDir) {
    if (dataDir.empty())
        return;
    prepareDataFolder(dataDir);
    m_file = SavedFile(dataDir / "accounts.json", accountsFileBound);
    if (const std::optional<nlohmann::json> list = m_file.read())
        read(*list);
}

namespace {

/// Where an account holds a fraction, or a number beyond 64 bits: no field of an account holds one, and one that is
/// read into a whole number could become any number at all.
std::optional<nlohmann::json::json_pointer> firstFraction(const nlohmann::json& part,
                                                          const nlohmann::json::json_pointer& pointer) {
    if (part.is_number_float() ||
        (part.is_number_unsigned() && part.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<Id>::max()}))
        return pointer;
    if (part.is_structured())
        // The reader has kept the nesting shallow.
        for (const auto& [key, value] : part.items())
            if (auto found = firstFraction(value, pointer / key))
                return found;
    return std::nullopt;
}

/// A login's token is known by its SHA-256 in lowercase hex: no other text can ever be matched.
constexpr std::size_t tokenHashLength = 64;

bool isTokenHash(std::string_view hash) {
    return hash.size() == tokenHashLength &&
           std::ranges::all_of(hash, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

/// A hand-edited file is taken in any order, but an account that a login would never find, or find in place of
/// another, stops the start: it would otherwise cost its player the account without a word.
void AccountStore::read(const nlohmann::json& list) {
    const auto refuse = [&](std::string_view entry, std::string_view why) {
        return std::runtime_error(fmt::format("Cannot read {}: {} {}", m_file.path().string(), entry, why));
    };
    if (!list.is_array())
        throw refuse("the file", "is not a list of accounts");
    std::map<Id, std::string> ids;
    std::map<std::string, std::string, std::less<>> tokens;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string entry = fmt::format("/{}", index);
        const nlohmann::json& fields = list[index];
        if (!fields.is_object())
            throw refuse(entry, "is not an account");
        for (const char* key : {"id", "tokenHash"})
            if (!fields.contains(key))
                throw refuse(entry, fmt::format("has no {}", key));
        if (const auto fraction = firstFraction(fields, nlohmann::json::json_pointer(entry)))
            throw refuse(
                describePointer(fraction->to_string()),
                fmt::format("is {}, and needs to be a whole number within 64 bits", list.at(*fraction).dump()));
        Account account;
        try {
            fields.get_to(account);
        } catch (const nlohmann::json::exception& error) {
            // The error starts with the field's own pointer.
            throw std::runtime_error(
                fmt::format("Cannot read {}: {}{}", m_file.path().string(), entry, jsonReason(error)));
        }
        if (account.id < firstAccountId || account.id >= firstRivalId)
            throw refuse(entry + "/id",
                         fmt::format("is {}, and the ids of accounts run from {} to {}: those below are the "
                                     "computer's, those above the league's rivals",
                                     account.id, firstAccountId, firstRivalId - 1));
        if (account.tokenHash.empty())
            throw refuse(entry + "/tokenHash", "is empty");
        if (!isTokenHash(account.tokenHash))
            throw refuse(
                entry + "/tokenHash",
                fmt::format(
                    "is {}, and needs to be {} digits of 0-9 and a-f, as the hash of a login's token is",
                    nlohmann::json(account.tokenHash).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    tokenHashLength));
        if (const auto [earlier, added] = ids.emplace(account.id, entry); !added)
            throw refuse(entry + "/id", fmt::format("is {}, as {}/id is", account.id, earlier->second));
        if (const auto [earlier, added] = tokens.emplace(account.tokenHash, entry); !added)
            throw refuse(entry + "/tokenHash", fmt::format("is that of {}", earlier->second));
        m_highestId = std::max(m_highestId, account.id);
        m_accounts.push_back(std::move(account));
    }
}

Account* AccountStore::find(Id id) {
    const auto found = std::ranges::find(m_accounts, id, &Account::id);
    return found == m_accounts.end() ? nullptr : &*found;
}

Account* AccountStore::findByToken(const std::string& tokenHash) {
    const auto found = std::ranges::find(m_accounts, tokenHash, &Account::tokenHash);
    return found == m_accounts.end() ? nullptr : &*found;
}

Account* AccountStore::add(Account account) {
    // The ids above are the league's rivals': an account there would be shown as one, and refused at the next start.
    if (m_highestId + 1 >= firstRivalId) {
        if (!std::exchange(m_full, true))
            tindral::Log::error(
                fmt::format("Cannot make an account: {} holds id {}, the last that an account may have, "
                            "and a new one gets the id after the highest",
                            m_file.keeps() ? m_file.path().string() : "the list", m_highestId));
        return nullptr;
    }
    account.id = ++m_highestId;
    if (account.name.empty())
        account.name = fmt::format("Player{}", account.id);
    account.books = {.opening = holdingsOf(account)};
    account.rewardedLevel = std::max(account.rewardedLevel, account.level());
    return &m_accounts.emplace_back(std::move(account));
}

void AccountStore::save() {
    if (!m_file.keeps())
        return;
    std::string text = nlohmann::json(m_accounts).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A file emptied or replaced behind the stand-in's back would otherwise lose every account at the next start.
    if (text == m_saved && !m_file.changedBehind())
        return;
    if (m_file.replace(text))
        m_saved = std::move(text);
}

} // namespace standin
