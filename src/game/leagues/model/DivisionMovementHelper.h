// Keeps the history of the player's division on the device, and judges each new division against the one before.
#pragma once

#include "base/Event.h"
#include "game/leagues/model/PromotionType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class DivisionMovementHelper {
public:
    struct vODivisionDataMovementHelper {
        /// Milliseconds since 1970.
        std::int64_t dateCreated = 0;
        int divisionId = 0;
        int gold = 0;
        int gem = 0;
        std::int64_t lootcaseId = 0;
        int leagueCycle = 0;
        PromotionType promotionType = PromotionType::None;

        bool operator==(const vODivisionDataMovementHelper&) const = default;
    };
    using Entry = vODivisionDataMovementHelper;

    /// At most one of `promoted`, `demoted` and `stagnant` is set.
    struct vODivisionDataChange {
        /// Promoted into a top division that the history does not hold, or does hold.
        bool firstTimePromoted = false;
        bool succeedingPromotion = false;
        bool promoted = false;
        bool demoted = false;
        bool stagnant = false;
        bool showNewNotification = false;
        bool cycleChanged = false;
        /// Between the calendar dates of the two entries.
        int daysElapsed = 0;
        PromotionType promotionType = PromotionType::None;
        std::optional<Entry> previousUnit;
        Entry currentUnit;
    };
    using Change = vODivisionDataChange;

    /// Keeps a developer's experiments under a key of their own, from the next `Initialize` on.
    void RunAsTest() { isTest = true; }
    /// Loads the history; a damaged one starts afresh. It must come before the first `AddHistory`.
    void Initialize();

    /// Appends and saves an entry, and raises `DataMovement` if `shouldInvoke`. Outside a match `movementType` says
    /// what an entry of an unchanged division means.
    void AddHistory(int divisionId, std::int64_t dateCreated, int leagueCycle, int gold, int gems,
                    std::int64_t cueCaseID, PromotionType movementType, bool inGameMode, bool shouldInvoke);
    /// Judges a division against the last entry, if there is one, and stores nothing.
    std::optional<Change> EvaluateMovement(int divisionId, int leagueCycle) const;

    const std::vector<Entry>& GetHistory() const { return m_divisionHistory; }
    std::optional<Entry> GetLatestHistory() const;
    const std::string& GetRawHistory() const { return m_savedData; }

    /// The history as the preferences keep it, a JSON list of entries.
    static std::string writeHistory(const std::vector<Entry>& history);
    /// The history that `text` keeps; it throws std::exception for a text that is not one, however it is damaged.
    static std::vector<Entry> readHistory(std::string_view text);

    Event<Change> DataMovement;

private:
    Change judgeNewEntry(const Entry& entry, PromotionType movementType, bool inGameMode) const;
    bool hasBeenIn(int divisionId) const;
    void LoadFromPreferences();
    void SaveToPreferences();

    std::string keyUsed;
    std::string m_savedData;
    bool isTest = false;
    std::vector<Entry> m_divisionHistory;
};

} // namespace quorvel
