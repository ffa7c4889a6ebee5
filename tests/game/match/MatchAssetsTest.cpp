/*
 * Checks the caches and lookups that supply a match with its assets: which released assets a cache
 * retains, that table skins come whole, that preloading can fail, and how a force becomes a sound
 * tier.
 */
#include "game/match/assets/Preloader.h"
#include "game/match/effects/GameAudioLib.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

/// Every load gives another asset, so a test can tell a retained one from a fresh one.
std::shared_ptr<int> load(int id) {
    return std::make_shared<int>(id);
}

TEST(AssetCache, RetainsOnlyTheAssetsThatWereReleasedLast) {
    AssetCache<int, std::shared_ptr<int>> cache(2);
    // Held to the end, so this asset does not depend on the two places for released ones.
    const auto held = cache.get(0, load);
    std::vector<std::weak_ptr<int>> released;
    for (const int id : {1, 2, 3, 4})
        released.emplace_back(*cache.get(id, load));

    EXPECT_EQ(cache.get(0, load), held);
    EXPECT_TRUE(released[0].expired() && released[1].expired());
    // Fetching 3 again makes it the latest release, so 5 then pushes out 4.
    EXPECT_EQ(*cache.get(3, load), released[2].lock());
    cache.get(5, load);
    EXPECT_FALSE(released[2].expired());
    EXPECT_TRUE(released[3].expired());
}

TEST(TableCache, EveryFamilyHasAWholeSkinWhichMayOutliveTheCache) {
    AddressableTablePtr skin;
    for (int family = 1; family <= 6; ++family) {
        skin = TableCache::getTableCache().getTable(family);
        EXPECT_TRUE(skin->m_cFloorSprite && skin->m_cClothSprite && skin->m_cFrameSprite && skin->m_cPocketSideSprite &&
                    skin->m_cPocketMiddleSprite)
            << family;
    }
    // Drops the cache; the skin lives on through the pointer held here.
    resetInstances();
    EXPECT_EQ(skin->m_nFamilyID, 6);
}

TEST(Preloader, FailsForACueThatIsNotOwned) {
    EXPECT_FALSE(Preloader(404).succeeded());
}

TEST(GameAudioLib, ForceChoosesTheTierAndTheVolumeWithinIt) {
    // In the lowest tier 0.2 is raised to 0.6; above the range, 1.5 is capped at 1.
    const std::tuple<float, std::size_t, float> cases[] = {
        {0.2F, 0, 0.6F}, {0.5F, 1, 0.501F}, {0.9F, 2, 0.9F}, {1.5F, 2, 1}};
    for (const auto& [volume, tier, scale] : cases) {
        EXPECT_EQ(GameAudioLib::tierOf(volume).index, tier);
        EXPECT_NEAR(GameAudioLib::tierOf(volume).volumeScale, scale, 1e-5);
    }
}

} // namespace
} // namespace quorvel
