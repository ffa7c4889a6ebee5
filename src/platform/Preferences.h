#pragma once

#include <string>
#include <string_view>

namespace tindral {

/// The player's key-value store. A key holds one value of one kind; reading it as another kind gives the fallback.
/// Every change is saved at once. Without a data folder the values live in memory.
class Preferences {
public:
    static bool hasKey(std::string_view key);
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Tries again to write changes that could not be saved. True when nothing is left unsaved.
    static bool save();
};

} // namespace tindral
