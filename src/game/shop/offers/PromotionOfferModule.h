#pragma once

#include "base/Event.h"
#include "base/Geometry.h"
#include "base/Task.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/shop/ShopManager.h"
#include "game/shop/offers/PromotionQueue.h"
#include "game/shop/offers/ShopBrackets.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// After a promotion into a new division, offers that division's pack of gold, gems and a cue case.
class PromotionOfferModule final : public Tracked, public PeekShopOfferCallback_i, public CueCaseCallback_i {
public:
    static constexpr std::string_view VERSION_VALUE = "1.0";
    static constexpr std::string_view HistoryKey = "promotionOfferHistory1.0";
    /// How long the case's contents may take before the offer is given up.
    static constexpr double peekTimeoutMs = 5000;

    static PromotionOfferModule& Instance();
    PromotionOfferModule();

    /// An assessment ended without a dialog, or the dialog has closed.
    Event<> PromotionOfferDone;
    /// The brackets are built; raised once.
    Event<> DonePromotionOfferPeek;

    std::vector<ShopOffer> PromotionOfferData;

    void Initialize();
    void PromotionException(int divisionId);
    void AssesPromotionOffer(bool asTest, int p_divisionId, bool comingFromCache);
    void OnPromoted(int divisionId);
    /// The first chunk whose range holds that division, its minimum excluded.
    const std::vector<ShopBrackets>* GetBracketList(int id) const;
    void SetPromotionQue(int divisionId);
    void FlushPendingOffers();
    void SaveHistory();
    void PromotionOfferClosed();
    void TestPromotionOffer2();

    void peekShopOfferOK(const ShopOffer& offer) override;
    void peekShopOfferFailed(std::int64_t /*shopOfferID*/) override {}
    void peekCueCaseContentOK(const CueCase& content) override;
    void peekCueCaseContentFailed(std::int64_t cueCaseID) override;

    const std::vector<PromotionMovementData>& Queue() const { return m_promotionOfferHistory; }
    const std::vector<std::vector<ShopBrackets>>& Listing() const { return shopListing; }
    bool IsReady() const { return m_initializationCycleComplete; }

private:
    void setUpVersion();
    void loadQueue();
    void BuildBrackets();
    /// Gives up the offer that waits for its case, if it is still the one `attempt` started.
    Task giveUpAfterTimeout(int attempt);
    void abandonPeek(std::string_view why);

    std::vector<PromotionMovementData> m_promotionOfferHistory;
    std::vector<ShopBrackets> serverOfferBrackets;
    std::vector<std::vector<ShopBrackets>> shopListing;
    Vec2 GlobalWagerMinMax;
    bool m_initialized = false;
    bool m_initializationCycleComplete = false;
    bool m_queueLoaded = false;
    bool m_didListenToLeagueDataManager = false;
    int iterator = 0;
    /// The bracket whose case is being peeked, and the number of that peek.
    std::optional<ShopBrackets> m_waiting;
    int m_attempt = 0;
};

} // namespace quorvel
