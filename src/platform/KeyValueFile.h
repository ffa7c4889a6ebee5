#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace tindral {

/// A JSON object in a file of the data folder that only its owner can read, and that is replaced atomically.
class KeyValueFile {
public:
    /// Reads the file of that name. A damaged one is set aside and reported, and the object starts empty.
    explicit KeyValueFile(std::string_view name);

    nlohmann::json values = nlohmann::json::object();

    bool exists() const;
    std::string serialized() const;
    /// False, with an error logged, when the file could not be written. Without a data folder it does nothing.
    bool save() const;

private:
    void setAside() const;

    std::optional<std::filesystem::path> m_path;
};

} // namespace tindral
