// The accounts, and the file that carries them over a restart or a kill.
#pragma once

#include "standin/model/Account.h"

#include <deque>
#include <filesystem>

namespace standin {

class AccountStore {
public:
    /// Keeps nothing on disk when `dataDir` is empty. Throws rather than start afresh over a file it cannot read.
    explicit AccountStore(const std::filesystem::path& dataDir);

    /// In order of creation. References stay valid for the life of the store.
    std::deque<Account>& all() { return m_accounts; }
    const std::deque<Account>& all() const { return m_accounts; }

    Account* find(Id id);
    Account* findByToken(const std::string& tokenHash);
    /// Gives the account its id, and a name if it has none.
    Account& add(Account account);

    /// Replaces the file in one step, if anything has changed.
    void save();

private:
    std::filesystem::path m_file;
    std::deque<Account> m_accounts;
    std::string m_saved;
};

} // namespace standin
