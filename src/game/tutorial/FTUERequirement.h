// The first-time milestones of a new player, each reported to analytics once for an installation.
#pragma once

#include <cstdint>

namespace quorvel {

struct vODivisionData;

class FTUERequirement {
public:
    static FTUERequirement& GetInstance();
    FTUERequirement();

    /// `min` and `max` are the divisions that the offer is made to.
    void SeeFirstTimePromotionOffer(int min, int max);
    void SendAcceptPromotionOfferBuyWithGems(std::int64_t shopOfferId);
    void ClosePromotionOfferWithoutPurchase(std::int64_t shopOfferId);
    void FirstTimeShopVisit();
    void FirstTimeOpenFreeCase();
    void FirstTimeStartSecondGame();
    void FirstTimeCollectionToBronzePromotionOffer(const vODivisionData* divisionData);
};

} // namespace quorvel
