#pragma once

#include "base/Tracked.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOShopCardDataV2.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace quorvel {

class ApplicationModel;
class IIAPService;
struct ShopOffer;

/// The reel column and the index in it of the featured card that sells a cue case.
struct FeaturedPackage {
    int index = 0;
    int column = 0;
};

/// Turns the server's shop offers into the cards of the shop, its reels and the interstitial offer.
class ShopLocalService : public Tracked {
public:
    ShopLocalService();
    static ShopLocalService& Instance();

    /// Rebuilds every card from the shop manager's offers and publishes them; `callback` runs before this returns.
    void GetAllShopItems(const std::function<void()>& callback = {});
    const RecordList<vOShopCardDataV2>& GetAllShopData() const { return AllShopData; }
    /// The reel column whose shown card sells cue case `id`, among the cards that the player's division sees.
    std::optional<FeaturedPackage> CheckIfPackageIsFeatured2(int id);
    /// Creates and starts the store purchase service, once.
    void InitializeIAPService();
    void SetPlatform(std::string platform) { m_platform = std::move(platform); }
    void SetApplicationModel(ApplicationModel* model) { m_applicationModel = model; }

    /// One card, for tests and the tools.
    vOShopCardDataV2 ParseShopOffer(const ShopOffer& offer);

    RecordList<vOShopCardDataV2> ShopDataList;
    RecordList<vOShopCardDataV2> ShopDataReelList;
    RecordList<vOShopCardDataV2> AllShopData;
    std::map<int, RecordList<vOShopCardDataV2>> ReelListDictionary;

private:
    ApplicationModel* m_applicationModel = nullptr;
    std::string m_debugString;
    std::string m_goldString;
    std::string m_platform;
};

} // namespace quorvel
