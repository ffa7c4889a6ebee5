#pragma once

#include "files/KeptFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tindral {

/// A JSON object in a file of the data folder that only its owner can read, and that is replaced atomically.
class KeyValueFile {
public:
    /// Far beyond what the game writes. A larger file is damaged, and no more of it is read, so that a huge or endless
    /// file cannot take all memory; a save that would pass it fails.
    static constexpr std::size_t MaxBytes = 16 << 20;

    /// Whether a save waits until the file is on the disk, for a file whose loss would cost more than its last change.
    enum class Durability { Quick, Synced };

    /// Whether a file that cannot be read is said at each read, or once until it is read again, for a file that is
    /// read afresh at each use.
    enum class Refusal { SaidEachRead, SaidOnce };

    /// Reads the file of that name. A damaged one is set aside and reported, and the object starts empty. One that is
    /// there but cannot be read, or is no regular file, is reported and left alone: the object starts empty, and
    /// nothing is saved over it.
    explicit KeyValueFile(std::string_view name, Durability durability = Durability::Quick,
                          Refusal refusal = Refusal::SaidEachRead);

    nlohmann::json values = nlohmann::json::object();

    bool exists() const;
    /// Where it is kept; none without a data folder.
    const std::filesystem::path* path() const;
    /// Why the file was there and could not be read; empty when it was read or was not there.
    const std::string& refusal() const { return m_refusal; }
    std::string serialized() const;
    /// False when the file could not be written, or was left alone for it could not be read. Each file's failure is
    /// logged once, until a save of it succeeds again. Without a data folder it does nothing.
    bool save() const;
    /// Why the last save failed; empty after one that succeeded.
    std::string saveFailure() const;
    /// Sets a copy of the file aside as damaged, for a file that was read but holds what cannot be used.
    void keepCopyAsDamaged(std::string_view why) const;

private:
    std::string asideName() const;
    void setAside(std::string_view why) const;

    std::optional<files::KeptFile> m_file;
    std::string m_refusal;
};

} // namespace tindral
