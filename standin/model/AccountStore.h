// The accounts, and the file that carries them over a restart or a kill.
#pragma once

#include "standin/model/Account.h"
#include "standin/model/SavedFile.h"

#include <cstddef>
#include <deque>
#include <filesystem>

namespace standin {

/// The largest accounts.json that is read or written: 100,000 accounts take some 180 MiB.
inline constexpr std::size_t accountsFileBound = std::size_t{512} << 20;

class AccountStore {
public:
    /// Keeps nothing on disk when `dataDir` is empty. Throws rather than start afresh over a file it cannot read, or
    /// start with an account that no login could reach.
    explicit AccountStore(const std::filesystem::path& dataDir);

    /// In order of creation, or as the file lists them. References stay valid for the life of the store.
    std::deque<Account>& all() { return m_accounts; }
    const std::deque<Account>& all() const { return m_accounts; }

    Account* find(Id id);
    Account* findByToken(const std::string& tokenHash);
    /// Gives the account the id after the highest so far, and a name if it has none. Null, said once, when that id
    /// would be past the range of accounts' ids: nothing is added, and the file stays as it was.
    Account* add(Account account);

    /// Replaces the file in one step, if anything has changed.
    void save();
    /// Empty when nothing is kept on disk.
    const std::filesystem::path& file() const { return m_file.path(); }

private:
    void read(const nlohmann::json& list);

    SavedFile m_file;
    std::deque<Account> m_accounts;
    Id m_highestId = firstAccountId - 1;
    std::string m_saved;
    /// Whether a new account has been refused for want of an id.
    bool m_full = false;
};

} // namespace standin
