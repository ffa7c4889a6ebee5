#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tindral {

/// Credentials, kept apart from the preferences: in the desktop's secret service, else in a file that only its owner
/// can read, and without a data folder in memory.
class Secrets {
public:
    /// Prefers the secret service from now on, if the desktop has one that answers. Call it once Qt's application
    /// exists and before the first frame, since it may wait for the player to unlock the keyring.
    static void useSecretService();

    /// Why the file that holds the credentials is there and cannot be read, such as "Permission denied"; empty when
    /// it can. Each later call while it cannot tries it again. Nothing is stored over such a file.
    static std::optional<std::string> unreadable();
    /// Why the credentials could not be stored the last time; empty when they were.
    static std::string saveFailure();

    static std::optional<std::string> get(std::string_view key);
    /// False when the value could not be stored and so lasts for this run only.
    static bool set(std::string_view key, std::string_view value);
    static void remove(std::string_view key);
};

} // namespace tindral
