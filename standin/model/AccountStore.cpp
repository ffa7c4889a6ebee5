#include "standin/model/AccountStore.h"

#include "standin/model/SavedFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace standin {

namespace {

// Well clear of 1, which the client keeps for the computer opponent.
constexpr Id firstAccountId = 1001;

} // namespace

AccountStore::AccountStore(const std::filesystem::path& dataDir) {
    if (dataDir.empty())
        return;
    std::filesystem::create_directories(dataDir);
    m_file = dataDir / "accounts.json";
    if (!std::filesystem::exists(m_file))
        return;
    try {
        nlohmann::json::parse(std::ifstream(m_file)).get_to(m_accounts);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", m_file.string(), error.what()));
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

Account& AccountStore::add(Account account) {
    account.id = m_accounts.empty() ? firstAccountId : m_accounts.back().id + 1;
    if (account.name.empty())
        account.name = fmt::format("Player{}", account.id);
    account.books = {.opening = holdingsOf(account)};
    account.rewardedLevel = std::max(account.rewardedLevel, account.level());
    return m_accounts.emplace_back(std::move(account));
}

void AccountStore::save() {
    if (m_file.empty())
        return;
    std::string text = nlohmann::json(m_accounts).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text == m_saved)
        return;

    if (replaceFile(m_file, text))
        m_saved = std::move(text);
}

} // namespace standin
