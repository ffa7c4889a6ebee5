#pragma once

#include "base/Json.h"
#include "base/Tracked.h"
#include "game/model/records/RecordList.h"
#include "game/model/shop/Products.h"

#include <deque>
#include <map>
#include <optional>

namespace quorvel {

struct CueStatsRecord;

/// The server's table of base cues and the products of the built-in catalogue.
class ProductProvider : public Tracked {
public:
    ProductProvider();
    static ProductProvider& getProductProvider();

    /// Reads the products of a catalogue text, skipping entries that lack something; without a text, the built-in one.
    static void init(std::optional<std::string> catalogue);
    /// The built-in catalogue.
    static std::string LoadResourceTextfile();

    /// In order of arrival. A base cue never changes or moves once it is known.
    const std::deque<Cue>& getCues() const { return m_cBaseCueList; }
    /// Null for an id that the server has not sent.
    const Cue* getBaseCue(std::int64_t cueID) const;
    int getBaseCueCount() const { return static_cast<int>(m_cBaseCueList.size()); }

    const RecordList<SoftCurrencyPack>& getSoftCurrencyPacks() const { return m_cSoftCurrencyPackList; }
    const RecordList<HardCurrencyPack>& getHardCurrencyPacks() const { return m_cHardCurrencyPackList; }
    /// By bundle id.
    const std::map<std::int64_t, std::shared_ptr<Product_i>>& getProductMap() const { return m_cProductMap; }

    /// Puts a promoted cue back to its catalogue prices; the prices of packs never change.
    void updateItems(const ProductPromotion& promotion) const;

private:
    struct CuePrices {
        int soft;
        int hard;
    };

    void addCueProduct(const Json& entry);
    void addGoldPack(const Json& entry);
    void addGemPack(const Json& entry);
    void cueStats(const CueStatsRecord& stats);

    RecordList<SoftCurrencyPack> m_cSoftCurrencyPackList;
    RecordList<HardCurrencyPack> m_cHardCurrencyPackList;
    std::deque<Cue> m_cBaseCueList;
    std::map<std::int64_t, std::shared_ptr<Product_i>> m_cProductMap;
    /// By item id.
    std::map<std::int64_t, CuePrices> m_cuePrices;
};

} // namespace quorvel
