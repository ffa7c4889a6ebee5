#include "platform/Secrets.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "files/JsonText.h"
#include "platform/AppPaths.h"
#include "platform/KeyValueFile.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tindral {
namespace {

/// Long enough to type the keyring's password.
constexpr std::chrono::seconds UnlockLimit{60};
constexpr std::chrono::seconds WriteLimit{5};
/// Far longer than any token that the game makes or the server gives: a longer one would only be carried in a login
/// address that the server refuses, and the player told that the network is down.
constexpr std::size_t LongestSecret = 1024;

/// The guest token is the account, and the server knows an account by the token's exact letters: the game makes it as
/// a SHA-1 in 40 lower-case hex digits, and one with a space, a line break or a NUL about it is another account, never
/// the player's. Nor is the token inside it taken in its place: that may be another player's, and the text as it
/// stands may have an account of its own, made when an earlier version sent it unchecked.
constexpr std::string_view GuestTokenKey = "guestToken";
constexpr std::size_t GuestTokenLength = 40;

bool isGuestToken(std::string_view token) {
    return token.size() == GuestTokenLength &&
           std::ranges::all_of(token, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// All secrets of a data folder are one JSON object, kept in one entry of the secret service or else in one file.
/// Once the file exists it is the truth, so that a keyring that is only sometimes there never swaps accounts.
class SecretStore : public QObject {
public:
    SecretStore() {
        dropWhatIsNoToken();
        keepForThePlayerAlone();
    }

    ~SecretStore() override {
        if (m_unconfirmedWrites > 0)
            m_file.save();
        else
            keepFileWhole();
    }

    /// The tokens in memory are the truth while the game runs: a file emptied, removed or replaced by other text
    /// meanwhile is written again, or the next start would take it for no account and make a new one.
    void keepFileWhole() {
        const std::filesystem::path* path = m_file.path();
        if (m_inService || !path || !m_file.refusal().empty() || m_file.values.empty())
            return;
        // What is no regular file was put there, and is never replaced.
        const files::FileText found = files::readFile(*path, KeyValueFile::MaxBytes);
        if (found.found != files::Found::Absent && found.found != files::Found::Text)
            return;
        if (found.found == files::Found::Text && found.text == m_file.serialized())
            return;
        // A file laid out by hand (on one line, with CRLF or a byte-order mark) holds the same tokens in other text,
        // and is only written again in the game's own.
        const bool sameTokens = found.found == files::Found::Text &&
                                files::parseJsonOrDiscarded<nlohmann::json>(found.text) == m_file.values;
        if (!sameTokens)
            Log::warning(fmt::format("{} was changed while the game ran; it is written again", path->string()));
        m_file.save();
    }

    nlohmann::json& values() { return m_file.values; }

    void connectToService() {
        if (!AppPaths::dataFolder() || m_file.exists() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return;

        auto* job = newJob<QKeychain::ReadPasswordJob>();
        QEventLoop waiting;
        connect(job, &QKeychain::Job::finished, &waiting, [&] {
            const auto stored = files::parseJsonOrDiscarded<nlohmann::json>(job->textData().toStdString());
            if (stored.is_object())
                values() = stored;
            m_inService = stored.is_object() || job->error() == QKeychain::EntryNotFound;
            waiting.quit();
        });
        QTimer::singleShot(UnlockLimit, &waiting, &QEventLoop::quit);
        job->start();
        waiting.exec();
    }

    bool save() {
        if (!m_inService)
            return m_file.save();

        auto* job = newJob<QKeychain::WritePasswordJob>();
        job->setTextData(QString::fromStdString(m_file.serialized()));
        auto* limit = new QTimer(job);
        connect(limit, &QTimer::timeout, this, &SecretStore::fallBackToFile);
        connect(job, &QKeychain::Job::finished, this, [this, job] {
            --m_unconfirmedWrites;
            if (job->error() != QKeychain::NoError)
                fallBackToFile();
        });
        ++m_unconfirmedWrites;
        limit->start(WriteLimit);
        job->start();
        return true;
    }

    /// From the second question on, reads the file again while it is there and cannot be read, so that a player who
    /// has mended it can log in.
    const std::string& refusal() {
        if (!m_file.refusal().empty() && std::exchange(m_asked, true)) {
            m_file = KeyValueFile{fileName, KeyValueFile::Durability::Synced};
            dropWhatIsNoToken();
        }
        return m_file.refusal();
    }

    std::string saveFailure() const { return m_file.saveFailure(); }

private:
    static constexpr std::string_view fileName = "secrets.json";

    /// Every secret is text no longer than a token, and the guest token is of the form that the game makes. Anything
    /// else is damage, which the next save would overwrite, so a copy is kept.
    void dropWhatIsNoToken() {
        std::vector<std::string> odd;
        std::vector<std::string> tooLong;
        std::vector<std::string> misshapen;
        for (const auto& [key, value] : m_file.values.items())
            if (!value.is_string())
                odd.push_back(key);
            else if (value.get_ref<const std::string&>().size() > LongestSecret)
                tooLong.push_back(key);
            else if (key == GuestTokenKey && !isGuestToken(value.get_ref<const std::string&>()))
                misshapen.push_back(key);
        std::vector<std::string> why;
        if (!odd.empty())
            why.push_back(fmt::format("{} {} no text", fmt::join(odd, ", "), odd.size() == 1 ? "is" : "are"));
        if (!tooLong.empty())
            why.push_back(fmt::format("{} {} longer than {} letters", fmt::join(tooLong, ", "),
                                      tooLong.size() == 1 ? "is" : "are", LongestSecret));
        if (!misshapen.empty())
            why.push_back(fmt::format("{} is not {} digits of 0-9 and a-f, as the game makes it", GuestTokenKey,
                                      GuestTokenLength));
        if (why.empty())
            return;
        m_file.keepCopyAsDamaged(fmt::format("{}", fmt::join(why, "; ")));
        for (const auto& keys : {odd, tooLong, misshapen})
            for (const std::string& key : keys)
                m_file.values.erase(key);
        // At once, or the first look at the file would take what it still holds for a change while the game ran.
        m_file.save();
    }

    /// The file is the player's account: one that others can read, or that another user owns, is said once, and
    /// written again at once as the player's alone.
    void keepForThePlayerAlone() {
        const std::filesystem::path* path = m_file.path();
        struct stat status {};
        if (!path || !m_file.refusal().empty() || ::stat(path->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return;
        if (status.st_uid == ::geteuid() && (status.st_mode & 077) == 0)
            return;
        Log::warning(fmt::format("{} could be read by others than the player; it is written again for the player alone",
                                 path->string()));
        m_file.save();
    }

    /// The job deletes itself when it has finished.
    template <class Job>
    static Job* newJob() {
        auto* job = new Job(QStringLiteral("Tindral"));
        job->setKey(QString::fromStdString(AppPaths::dataFolder()->string()));
        return job;
    }

    void fallBackToFile() {
        if (!std::exchange(m_inService, false))
            return;
        Log::warning("The secret service did not take the credentials; they are kept in an owner-only file instead");
        m_file.save();
    }

    KeyValueFile m_file{fileName, KeyValueFile::Durability::Synced};
    bool m_inService = false;
    bool m_asked = false;
    int m_unconfirmedWrites = 0;
};

SecretStore& store() {
    return instanceOf<SecretStore>();
}

} // namespace

void Secrets::useSecretService() {
    store().connectToService();
}

std::optional<std::string> Secrets::unreadable() {
    const std::string& refusal = store().refusal();
    return refusal.empty() ? std::nullopt : std::optional(refusal);
}

std::string Secrets::saveFailure() {
    return store().saveFailure();
}

std::optional<std::string> Secrets::get(std::string_view key) {
    store().keepFileWhole();
    const auto found = store().values().find(key);
    if (found == store().values().end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

bool Secrets::set(std::string_view key, std::string_view value) {
    store().values()[key] = value;
    return store().save();
}

void Secrets::remove(std::string_view key) {
    if (store().values().erase(key) > 0)
        store().save();
}

} // namespace tindral
