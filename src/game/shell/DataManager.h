#pragma once

#include "base/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvel {

class InventoryCue;

/// Shorthands on the application model, reached as `CoreManager::Instance().DataManager`.
class DataManager {
public:
    static const std::vector<std::shared_ptr<InventoryCue>>& GetOwnedCues();
    /// Changes the entry fee of the current room, which must have been chosen.
    void SetWager(int wager) const;
    static void ClearSeenShopCase(std::string id);

    Event<int> WagerUpdate;
};

} // namespace quorvel
