/*
 * Keeps preferences as JSON values in one file held in memory. Getters read through valueOf,
 * changes are written by Store::commit, and a failed write leaves unsaved set until a later commit
 * succeeds.
 */
#include "platform/Preferences.h"

#include "base/Instances.h"
#include "platform/KeyValueFile.h"

namespace tindral {
namespace {

struct Store {
    KeyValueFile file{"preferences.json"};
    bool unsaved = false;

    void commit() { unsaved = !file.save(); }
};

Store& store() {
    return instanceOf<Store>();
}

/// Null when the key is absent.
const nlohmann::json& valueOf(std::string_view key) {
    // Static, because callers receive a reference that must outlive the call.
    static const nlohmann::json absent;
    const auto& values = store().file.values;
    const auto found = values.find(key);
    return found == values.end() ? absent : *found;
}

void assign(std::string_view key, nlohmann::json value) {
    // JSON finds 1 equal to 1.0, but here they are of different kinds.
    const auto& old = valueOf(key);
    // An unchanged value costs no write, unless an earlier one failed: then even setting the same
    // value tries again.
    if (old == value && old.is_number_float() == value.is_number_float() && !store().unsaved)
        return;
    store().file.values[key] = std::move(value);
    store().commit();
}

} // namespace

bool Preferences::hasKey(std::string_view key) {
    return !valueOf(key).is_null();
}

int Preferences::getInt(std::string_view key, int fallback) {
    const auto& value = valueOf(key);
    // Kinds are not converted: after setFloat(key, 2) the stored value is 2.0, and getInt returns
    // the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) {
    const auto& value = valueOf(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const auto& value = valueOf(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    assign(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    assign(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    assign(key, value);
}

void Preferences::deleteKey(std::string_view key) {
    // Deleting an absent key changes nothing and writes nothing.
    if (store().file.values.erase(key) > 0)
        store().commit();
}

void Preferences::deleteAll() {
    store().file.values.clear();
    store().commit();
}

bool Preferences::save() {
    // Writes only after a failure, as every change has already been committed.
    if (store().unsaved)
        store().commit();
    return !store().unsaved;
}

} // namespace tindral
