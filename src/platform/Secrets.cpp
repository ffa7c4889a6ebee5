#include "platform/Secrets.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "platform/AppPaths.h"
#include "platform/KeyValueFile.h"
#include "platform/StoredFile.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

namespace tindral {
namespace {

/// Long enough to type the keyring's password.
constexpr std::chrono::seconds UnlockLimit{60};
constexpr std::chrono::seconds WriteLimit{5};

/// All secrets of a data folder are one JSON object, kept in one entry of the secret service or else in one file.
/// Once the file exists it is the truth, so that a keyring that is only sometimes there never swaps accounts.
class SecretStore : public QObject {
public:
    SecretStore() { dropWhatIsNoText(); }

    ~SecretStore() override {
        if (m_unconfirmedWrites > 0)
            m_file.save();
    }

    nlohmann::json& values() { return m_file.values; }

    void connectToService() {
        if (!AppPaths::dataFolder() || m_file.exists() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return;

        auto* job = newJob<QKeychain::ReadPasswordJob>();
        QEventLoop waiting;
        connect(job, &QKeychain::Job::finished, &waiting, [&] {
            const auto stored = parseStoredJson(job->textData().toStdString());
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
            dropWhatIsNoText();
        }
        return m_file.refusal();
    }

    const std::string& saveFailure() const { return m_file.saveFailure(); }

private:
    static constexpr std::string_view fileName = "secrets.json";

    /// Every secret is text. Anything else is damage, which the next save would overwrite, so a copy is kept.
    void dropWhatIsNoText() {
        std::vector<std::string> odd;
        for (const auto& [key, value] : m_file.values.items())
            if (!value.is_string())
                odd.push_back(key);
        if (odd.empty())
            return;
        m_file.keepCopyAsDamaged(fmt::format("{} {} no text", fmt::join(odd, ", "), odd.size() == 1 ? "is" : "are"));
        for (const std::string& key : odd)
            m_file.values.erase(key);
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
