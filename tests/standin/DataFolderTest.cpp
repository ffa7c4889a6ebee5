#include "TestClient.h"

#include "standin/model/AccountStore.h"
#include "support/JsonTails.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <csignal>

#include <sys/resource.h>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DataFolder = StandInTest;

/// While it lives, no file of the process can grow past `bytes`: a write beyond fails as it would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{static_cast<rlim_t>(bytes), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int);
};

std::vector<Id> idsIn(const std::string& accounts) {
    std::vector<Id> ids;
    for (const auto& account : nlohmann::json::parse(accounts))
        ids.push_back(account.at("id").get<Id>());
    return ids;
}

/// A token's hash as the file keeps it, made of one pair of hex digits.
std::string hash(std::string_view pair) {
    std::string hash;
    while (hash.size() < 64)
        hash += pair;
    return hash;
}

std::string account(Id id, std::string_view pair) {
    return fmt::format(R"({{"id": {}, "tokenHash": "{}", "gold": 70}})", id, hash(pair));
}

TEST_F(DataFolder, AHandEditedListInAnyOrderGivesANewAccountTheIdAfterTheHighest) {
    const tindral::TemporaryFolder folder;
    folder.write("accounts.json", "[" + account(1007, "c7") + R"(,
                                  {"id": 1002, "tokenHash": ")" +
                                      hash("c2") + R"(", "division": 4}])");
    StandIn edited({.dataDir = folder.path()});
    TestClient newcomer(edited, "a new token");
    newcomer.logIn();
    edited.step();
    EXPECT_EQ(newcomer.id, 1008);
    EXPECT_THAT(idsIn(folder.read("accounts.json")), ElementsAre(1007, 1002, 1008));
}

TEST(AccountIds, ANewAccountIsNeverGivenAnIdPastTheRangeOfAccountsAndTheFileIsKept) {
    struct Case {
        Id highest;
        std::vector<Id> given;
    };
    const std::vector<Case> table{
        {firstRivalId - 3, {firstRivalId - 2, firstRivalId - 1}},
        {firstRivalId - 1, {}},
    };
    for (const Case& row : table) {
        const tindral::TemporaryFolder folder;
        const std::filesystem::path file = folder.write("accounts.json", "[" + account(row.highest, "ab") + "]");
        tindral::LogCapture log;
        AccountStore store(folder.path());
        std::vector<Id> given;
        for (int attempt = 0; attempt < 4; ++attempt)
            if (const Account* added = store.add({.tokenHash = hash(fmt::format("{:02x}", attempt))}))
                given.push_back(added->id);
        EXPECT_EQ(given, row.given) << row.highest;
        EXPECT_THAT(log.take(), ElementsAre(fmt::format("Cannot make an account: {} holds id {}, the last that an "
                                                        "account may have, and a new one gets the id after the highest",
                                                        file.string(), firstRivalId - 1)));
        store.save();
        std::vector<Id> kept{row.highest};
        kept.insert(kept.end(), row.given.begin(), row.given.end());
        EXPECT_EQ(idsIn(folder.read("accounts.json")), kept);
    }
}

TEST(AccountsFile, TheWholeFileIsReadAndWhatFollowsItsTextStopsTheStart) {
    for (const tindral::JsonTail& row : tindral::jsonTails()) {
        const tindral::TemporaryFolder folder;
        const std::string file = folder.write("accounts.json", "[" + account(1001, "a1") + "]" + row.tail);
        if (row.taken)
            EXPECT_EQ(AccountStore(folder.path()).all().size(), 1) << row.name;
        else
            EXPECT_THAT([&] { AccountStore{folder.path()}; },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read " + file + ": not JSON: ")))
                << row.name;
    }
}

TEST_F(DataFolder, AHandEditedTimeLongBeforeAnyIsTakenAsTheStartOfTime) {
    const tindral::TemporaryFolder folder;
    {
        StandIn first({.dataDir = folder.path()});
        TestClient player(first, "a token");
        player.logIn();
        first.step();
    }
    nlohmann::json accounts = nlohmann::json::parse(folder.read("accounts.json"));
    for (const char* field : {"created", "nextFreeCase", "dailyClaimed"})
        accounts.at(0)[field] = INT64_MIN;
    folder.write("accounts.json", accounts.dump());

    StandIn edited({.dataDir = folder.path()});
    TestClient player(edited, "a token");
    player.logIn();
    const LoginRecord login = player.one(reply::LoungeLoginOK);
    EXPECT_EQ(login.millisUntilFreeCueCase, 0);
    EXPECT_GT(login.secondsSinceCreated, 0);
    // A claim that long ago has missed a day, so the streak begins again and is due at once.
    const auto [day, wait, rewards] = player.take(reply::DailyRewards);
    EXPECT_EQ(day, 0);
    EXPECT_EQ(wait, 0);
}

TEST_F(DataFolder, AFullDiskKeepsTheSavedAccountsAndSaysWhyOnceUntilASaveSucceedsAgain) {
    const tindral::TemporaryFolder folder;
    const std::string file = (folder.path() / "accounts.json").string();
    StandIn kept({.dataDir = folder.path()});
    TestClient first(kept, "first");
    first.logIn();
    kept.step();
    const std::string saved = folder.read("accounts.json");
    ASSERT_THAT(idsIn(saved), ElementsAre(first.id));

    tindral::LogCapture log;
    const auto fullDisk = [&](const char* token) {
        const FileSizeLimit full(saved.size());
        TestClient later(kept, token);
        later.logIn();
        kept.step();
    };
    fullDisk("second");
    fullDisk("third");
    EXPECT_THAT(log.take(), ElementsAre("Cannot save " + file + ": File too large"));
    EXPECT_EQ(folder.read("accounts.json"), saved);
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));

    TestClient fourth(kept, "fourth");
    fourth.logIn();
    kept.step();
    EXPECT_THAT(log.take(), ElementsAre(file + " is saved again"));
    EXPECT_EQ(idsIn(folder.read("accounts.json")).size(), 4);
    fullDisk("fifth");
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("Cannot save " + file)));
}

} // namespace
} // namespace standin
