/*
 * Forwards straight to the preference store: these calls compare nothing and raise no
 * SettingsChanged, unlike many setters of the Settings object it hands out.
 */
#pragma once

#include "base/Instances.h"
#include "game/model/player/Settings.h"
#include "platform/Preferences.h"

namespace quorvel {

/// Holds the one `Settings`, and gives features typed access to keys of their own.
struct SettingsManager {
    static Settings& getSettings() { return instanceOf<Settings>(); }

    // The argument's type picks the overload. A bool is stored as an int, not as the text flag
    // Settings uses, and a double is ambiguous, so write 1.5f.
    static void SetPref(std::string_view key, std::string_view value) { Preferences::setString(key, value); }
    static void SetPref(std::string_view key, int value) { Preferences::setInt(key, value); }
    static void SetPref(std::string_view key, float value) { Preferences::setFloat(key, value); }

    static std::string GetPrefString(std::string_view key, std::string_view fallback) {
        return Preferences::getString(key, fallback);
    }
    static int GetPrefInt(std::string_view key, int fallback) { return Preferences::getInt(key, fallback); }
    static float GetPrefFloat(std::string_view key, float fallback) { return Preferences::getFloat(key, fallback); }
};

} // namespace quorvel
