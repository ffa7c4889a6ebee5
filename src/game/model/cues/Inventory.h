#pragma once

#include "base/Event.h"
#include "game/model/cues/InventoryCue.h"

#include <vector>

namespace quorvel {

struct CueCardsRecord;
struct CueCase;
struct OwnedCueRecord;

/// The cues that the player owns, as the server reports them, and the one that is equipped.
class Inventory : public Tracked {
public:
    Inventory();
    static Inventory& getInventory();

    /// In order of arrival.
    const std::vector<InventoryCuePtr>& getCuesOwned() const { return m_cCues; }
    int getOwnedCues() const { return static_cast<int>(m_cCues.size()); }
    /// Null, with an error line, for a cue that is not owned.
    InventoryCuePtr getCue(std::int64_t cueID) const;
    /// The same without the error line.
    InventoryCuePtr findCue(std::int64_t cueID) const;
    bool hasCue(const InventoryCuePtr& cue) const;
    /// The id itself when that cue is owned, else the id of a cue to play with instead.
    std::int64_t verifyCue(std::int64_t cueID) const;

    /// Never null: with no cue owned it is a starter cue that belongs to no list.
    InventoryCuePtr getEquippedCue() const;
    void setEquippedCue(const InventoryCuePtr& cue);

    /// Adds cards, and the cue with them if it is new.
    void addCue(std::int64_t cueID, int amount, bool limitedEdition = false);

    Event<InventoryCuePtr> cueSwitched;
    /// A cue's count of cards changed by a gift, a case or a push of the server, with the cue's id: the views that show
    /// the count follow it. A level-up's cards are told by its own answer.
    Event<std::int64_t> cueCardsChanged;

    /// Set this before buying an item to have the answer raise `inventoryUpdated` and reach `guiEvent`.
    bool handleCallback = false;
    Event<> inventoryUpdated;
    Action<bool> guiEvent;

private:
    InventoryCuePtr findOrAddCue(std::int64_t cueID, int level, bool limitedEdition);
    void answerPurchase(bool bought);

    void itemBought() { answerPurchase(true); }
    void buyItemFailed(std::uint8_t reason);
    void cueInventory(const std::vector<OwnedCueRecord>& cues);
    void cueCardInventory(const std::vector<CueCardsRecord>& cards);
    void cueLevelUpOK(const CueLevelUpRecord& reply);
    void openCueCaseOK(const CueCase& opened);

    std::vector<InventoryCuePtr> m_cCues;
};

} // namespace quorvel
